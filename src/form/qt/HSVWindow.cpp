// The Qt window's side of the behaviour: its controls read and written as
// plain values, and the sample's menu linked to the panel, the caption and
// the copy button.

#include "form/qt/HSVWindow.h"

#include "form/qt/SampleMenu.h"
#include "platform/qt/desktop/TopLayer.h"

THSVWindow* HSVWindow = nullptr;

namespace {

QString Text(const std::string& ascii) {
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

}  // namespace

THSVWindow::THSVWindow(QWidget* owner) : TForm(owner) {
    LoadLayout();
    FSampleMenu = new TSampleMenu(SampleLinks());
    FSampleMenu->AddWindowKeys(*this);
    FForm = std::make_unique<THSVForm>(static_cast<THSVFormView&>(*this), FSampleMenu->Behaviour());
    HSVForm = FForm.get();
    BindEvents();
}

THSVWindow::~THSVWindow() {
    if (HSVForm == FForm.get()) HSVForm = nullptr;
}

TSampleLinks THSVWindow::SampleLinks() {
    TSampleLinks links;
    links.Window = this;
    links.Background = BackColor;
    links.Text = TextColor;
    links.CopyButton = ButtonCopy;
    links.Clipboard = &FClipboard;
    links.Colors = [this] {
        // The behaviour's first refresh runs while it is being made, in its
        // first state: the caption edited, codes in upper case.
        const bool background = FForm && FForm->ColorTarget() == THSVForm::kColorTargetBackground;
        return TSampleColors{{ColorModel.R(), ColorModel.G(), ColorModel.B()},
                             TextColor->FontColor(),
                             BackColor->Color(),
                             background,
                             FForm && FForm->RGBLowerCase()};
    };
    links.Choose = [this](bool background) { ChooseSample(background); };
    links.Apply = [this](TColor color) {
        // The target takes the colour as if it had had it, then is chosen
        // again: the model, the code and the sliders follow.
        const bool background = FForm->ColorTarget() == THSVForm::kColorTargetBackground;
        if (background)
            BackColor->SetColor(color);
        else
            TextColor->SetFontColor(color);
        ChooseSample(background);
    };
    links.ShowColors = [this](const std::optional<TSampleShownColors>& shown) {
        // Drawn only: the panel's Color and the caption's FontColor, which
        // the behaviour reads back as the sample's colours, stay the real ones.
        const auto color = [](const TRGBValue& rgb) { return RGBToColor(rgb.R, rgb.G, rgb.B); };
        BackColor->SetPreviewColor(shown ? std::optional(color(shown->Background)) : std::nullopt);
        TextColor->SetPreviewFontColor(shown ? std::optional(color(shown->Text)) : std::nullopt);
    };
    return links;
}

// A choice made away from the sample takes exactly the path of a click on it.
void THSVWindow::ChooseSample(bool background) {
    if (background)
        RaiseEvent(BackColor->OnClick);
    else
        RaiseEvent(TextColor->OnClick);
}

QString THSVWindow::CodeText(TColor color) const { return Text(FForm->CodeText(color)); }

QAbstractSlider* THSVWindow::Slider(TSlider slider) const {
    switch (slider) {
        case TSlider::H: return Track_H;
        case TSlider::S: return Scroll_S;
        case TSlider::V: return Scroll_V;
        case TSlider::R: return Scroll_R;
        case TSlider::G: return Scroll_G;
        case TSlider::B: break;
    }
    return Scroll_B;
}

TCheckBox* THSVWindow::OptionBox(TOption option) const {
    switch (option) {
        case TOption::StayOnTop: return CheckStayOnTop;
        case TOption::RGBHex: return CheckRGBHex;
        case TOption::LowerCase: return CheckLowerCase;
        case TOption::SaveWindowPos: break;
    }
    return CheckWinPos;
}

int THSVWindow::SliderPosition(TSlider slider) const { return Slider(slider)->value(); }

void THSVWindow::SetSliderPosition(TSlider slider, int position) { Slider(slider)->setValue(position); }

void THSVWindow::SetFieldText(TField field, const std::string& text) {
    TMaskEdit* edit = MaskRGB;
    switch (field) {
        case TField::H: edit = MaskH; break;
        case TField::S: edit = MaskS; break;
        case TField::V: edit = MaskV; break;
        case TField::R: edit = MaskR; break;
        case TField::G: edit = MaskG; break;
        case TField::B: edit = MaskB; break;
        case TField::Code: break;
    }
    edit->SetText(Text(text));
}

void THSVWindow::SetCodeLowerCase(bool lowerCase) { MaskRGB->SetCharCase(lowerCase ? ecLowerCase : ecUpperCase); }

TColor THSVWindow::SampleColor(TSample sample) const {
    return sample == TSample::Background ? BackColor->Color() : TextColor->FontColor();
}

void THSVWindow::SetSampleColor(TSample sample, TColor color) {
    if (sample == TSample::Background)
        BackColor->SetColor(color);
    else
        TextColor->SetFontColor(color);
}

bool THSVWindow::OptionTicked(TOption option) const { return OptionBox(option)->isChecked(); }

void THSVWindow::SetOptionTicked(TOption option, bool ticked) { OptionBox(option)->setChecked(ticked); }

THSVFormView::TPage THSVWindow::ActivePage() const {
    const TTabSheet* page = MainPage->ActivePage();
    if (page == HSVTab) return TPage::HSV;
    if (page == RGBTab) return TPage::RGB;
    if (page == OptionTab) return TPage::Option;
    return TPage::Info;
}

int THSVWindow::WindowLeft() const { return Left(); }

int THSVWindow::WindowTop() const { return Top(); }

void THSVWindow::SetWindowPosition(int left, int top) {
    SetLeft(left);
    SetTop(top);
}

void THSVWindow::SetTopmost(bool topmost) { SetWindowTopmost(this, topmost); }
