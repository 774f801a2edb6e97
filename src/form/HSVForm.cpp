// What the window does: sliders drive the colour model, the model's change
// report rewrites the code, the sample and the number fields, and the options
// are applied and saved.

#include "form/HSVForm.h"

#include "form/SampleMenu.h"
#include "model/ColorText.h"
#include "platform/core/SysUtils.h"
#include "platform/desktop/TopLayer.h"
#include "platform/widgets/Palette.h"
#include "settings/SettingsFile.h"

#include <vector>

static_assert(TRecentColors::kCapacity == kRecentColorEntries, "every recent colour has its entry in the file");

TColorModel ColorModel;
THSVForm* HSVForm = nullptr;

namespace {

QString Text(const std::string& ascii) {
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

}  // namespace

THSVForm::THSVForm(QWidget* owner) : TForm(owner) {
    LoadLayout();
    BindEvents();
    FSampleMenu = new TSampleMenu(SampleLinks());
    // Registering the listener refreshes the display once, on the model's
    // present colour.
    ColorModel.SetOnChange(TMethod<>(this, &THSVForm::RefreshDisplay));
    FSyncEnabled = true;
}

THSVForm::~THSVForm() = default;

TSampleLinks THSVForm::SampleLinks() {
    TSampleLinks links;
    links.Window = this;
    links.Background = BackColor;
    links.Text = TextColor;
    links.CopyButton = ButtonCopy;
    links.Colors = [this] {
        return TSampleColors{{ColorModel.R(), ColorModel.G(), ColorModel.B()},
                             TextColor->FontColor(),
                             BackColor->Color(),
                             FColorTarget == kColorTargetBackground,
                             FRGBLowerCase};
    };
    links.Choose = [this](bool background) { ChooseSample(background); };
    links.Apply = [this](TColor color) {
        // The target takes the colour as if it had had it, then is chosen
        // again: the model, the code and the sliders follow.
        const bool background = FColorTarget == kColorTargetBackground;
        if (background)
            BackColor->SetColor(color);
        else
            TextColor->SetFontColor(color);
        ChooseSample(background);
    };
    return links;
}

// A choice made away from the sample takes exactly the path of a click on it.
void THSVForm::ChooseSample(bool background) {
    if (background)
        RaiseEvent([this] { BackColor->OnClick(BackColor); });
    else
        RaiseEvent([this] { TextColor->OnClick(TextColor); });
}

void THSVForm::FormCreate(QObject* /*Sender*/) {
    const TWindowSettings settings = ReadSettings(SettingsLocation());
    FStayOnTop = settings.StayOnTop;
    FRGBHex = settings.RGBHex;
    FRGBLowerCase = settings.RGBLowerCase;
    FSaveWindowPos = settings.SaveWindowPos;
    std::vector<TRGBValue> recent;
    for (std::uint32_t rgb : settings.RecentColors) recent.push_back(UnpackRGB(rgb));
    FSampleMenu->RecentColors().Assign(recent);
    SetLeft(settings.Left);
    SetTop(settings.Top);

    CheckStayOnTop->setChecked(FStayOnTop);
    CheckLowerCase->setChecked(FRGBLowerCase);
    CheckWinPos->setChecked(FSaveWindowPos);
    CheckRGBHex->setChecked(FRGBHex);

    ApplyOptions();

    // The model is not told: it keeps the colour it holds until a target is
    // chosen.
    BackColor->SetColor(clWhite);
    TextColor->SetFontColor(clBlack);
    FSampleMenu->ShowContrast();
}

void THSVForm::FormShow(QObject* Sender) { SelectColorTarget(Sender, kColorTargetText); }

void THSVForm::SetStartTextColor(TColor color) { TextColor->SetFontColor(color); }

void THSVForm::SetStartBackgroundColor(TColor color) { BackColor->SetColor(color); }

QString THSVForm::CodeText(TColor color) const {
    const TColor rgb = ColorToRGB(color);
    return Text(::CodeText({GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)}, FRGBLowerCase));
}

void THSVForm::FormCloseQuery(QObject* /*Sender*/, bool& /*CanClose*/) {
    TWindowSettings settings;
    settings.Left = Left();
    settings.Top = Top();
    settings.StayOnTop = FStayOnTop;
    settings.RGBHex = FRGBHex;
    settings.RGBLowerCase = FRGBLowerCase;
    settings.SaveWindowPos = FSaveWindowPos;
    for (const TRGBValue& rgb : FSampleMenu->RecentColors().Items()) settings.RecentColors.push_back(PackRGB(rgb));
    // A refused write throws; the close then does not happen.
    WriteSettings(SettingsLocation(), settings);
}

void THSVForm::Track_HChange(QObject* /*Sender*/) {
    if (FSyncEnabled) ColorModel.SetHSV(Track_H->value(), Scroll_S->value(), Scroll_V->value());
}

void THSVForm::Scroll_RChange(QObject* /*Sender*/) {
    if (FSyncEnabled) ColorModel.SetRGB(Scroll_R->value(), Scroll_G->value(), Scroll_B->value());
}

void THSVForm::BackColorClick(QObject* Sender) { SelectColorTarget(Sender, kColorTargetBackground); }

void THSVForm::TextColorClick(QObject* Sender) { SelectColorTarget(Sender, kColorTargetText); }

void THSVForm::SelectColorTarget(QObject* sender, std::int32_t target) {
    FColorTarget = target;
    ColorModel.SetColor(target == kColorTargetBackground ? BackColor->Color() : TextColor->FontColor());
    MainPageChange(sender);
}

void THSVForm::MainPageChange(QObject* /*Sender*/) {
    TTabSheet* page = MainPage->ActivePage();
    if (page == OptionTab) {
        // Undo ticks that were never applied.
        CheckStayOnTop->setChecked(FStayOnTop);
        CheckRGBHex->setChecked(FRGBHex);
        CheckLowerCase->setChecked(FRGBLowerCase);
        CheckWinPos->setChecked(FSaveWindowPos);
        return;
    }
    // The sliders of each slider tab, in the order they are moved, and the
    // model's values they take.
    const struct {
        TTabSheet* Tab;
        QAbstractSlider* Sliders[3];
        int Values[3];
    } sliderTabs[] = {
        {HSVTab, {Track_H, Scroll_S, Scroll_V}, {ColorModel.H(), ColorModel.S(), ColorModel.V()}},
        {RGBTab, {Scroll_R, Scroll_G, Scroll_B}, {ColorModel.R(), ColorModel.G(), ColorModel.B()}},
    };
    for (const auto& tab : sliderTabs) {
        if (page != tab.Tab) continue;
        // The sliders' own change reports must not set the model back while
        // they are moved to its values.
        FSyncEnabled = false;
        for (int i = 0; i < 3; ++i) tab.Sliders[i]->setValue(tab.Values[i]);
        RefreshDisplay();
        FSyncEnabled = true;
    }
}

void THSVForm::RefreshDisplay() {
    MaskRGB->SetText(Text(ColorModel.GetRGBText()));

    if (FColorTarget == kColorTargetBackground)
        BackColor->SetColor(ColorModel.GetColor());
    else
        TextColor->SetFontColor(ColorModel.GetColor());

    // The number fields show the sliders of the visible tab; the edit masks
    // align and pad the plain number texts.
    TTabSheet* page = MainPage->ActivePage();
    if (page == HSVTab) {
        MaskH->SetText(Text(IntToStr(Track_H->value())));
        MaskS->SetText(Text(FloatToStr(Scroll_S->value() / 2.0)));
        MaskV->SetText(Text(FloatToStr(Scroll_V->value() / 2.0)));
    } else if (page == RGBTab) {
        const auto component = [this](int position) {
            return Text(FRGBHex ? IntToHex(position, 2) : IntToStr(position));
        };
        MaskR->SetText(component(Scroll_R->value()));
        MaskG->SetText(component(Scroll_G->value()));
        MaskB->SetText(component(Scroll_B->value()));
    }
    FSampleMenu->ShowContrast();
}

void THSVForm::ButtonUpdateClick(QObject* /*Sender*/) {
    FStayOnTop = CheckStayOnTop->isChecked();
    FRGBLowerCase = CheckLowerCase->isChecked();
    FSaveWindowPos = CheckWinPos->isChecked();
    FRGBHex = CheckRGBHex->isChecked();
    ApplyOptions();
}

void THSVForm::ApplyOptions() {
    SetWindowTopmost(this, FStayOnTop);
    MaskRGB->SetCharCase(FRGBLowerCase ? ecLowerCase : ecUpperCase);
}

// The code as the code field shows it; the colour joins the recent ones.
void THSVForm::ButtonCopyClick(QObject* /*Sender*/) { FSampleMenu->CopyCode(); }
