// What the window does: sliders drive the colour model, the model's change
// report rewrites the code, the sample and the number fields, and the options
// are applied and saved.

#include "form/HSVForm.h"

#include "model/ColorText.h"
#include "platform/core/SysUtils.h"
#include "settings/SettingsFile.h"

#include <vector>

static_assert(TRecentColors::kCapacity == kRecentColorEntries, "the file keeps every recent colour");

TColorModel ColorModel;
THSVForm* HSVForm = nullptr;

namespace {

using TSlider = THSVFormView::TSlider;
using TField = THSVFormView::TField;
using TPage = THSVFormView::TPage;

}  // namespace

THSVForm::THSVForm(THSVFormView& view, TSampleBehaviour& sample, TColorModel& model)
    : FView(view), FSample(sample), FModel(model) {
    // Registering the listener refreshes the display once, on the model's
    // present colour.
    FModel.SetOnChange([this] { RefreshDisplay(); });
    FSyncEnabled = true;
}

THSVForm::~THSVForm() { FModel.SetOnChange({}); }

void THSVForm::FormCreate() {
    const TWindowSettings settings = ReadSettings(SettingsLocation());
    FStayOnTop = settings.StayOnTop;
    FRGBHex = settings.RGBHex;
    FRGBLowerCase = settings.RGBLowerCase;
    FSaveWindowPos = settings.SaveWindowPos;
    std::vector<TRGBValue> recent;
    for (std::uint32_t rgb : settings.RecentColors) recent.push_back(UnpackRGB(rgb));
    FSample.RecentColors().Assign(recent);
    // Colours still in an earlier version's settings are to be moved.
    FSample.RecentColors().SetSaved(!settings.RecentColorsChanged);
    FView.SetWindowPosition(settings.Left, settings.Top);

    TickOptions();
    ApplyOptions();

    // The model is not told: it keeps the colour it holds until a target is
    // chosen.
    FView.SetSampleColor(TSample::Background, clWhite);
    FView.SetSampleColor(TSample::Text, clBlack);
    FSample.ShowContrast();
}

void THSVForm::FormShow() { SelectColorTarget(kColorTargetText); }

void THSVForm::SetStartTextColor(TColor color) { FView.SetSampleColor(TSample::Text, color); }

void THSVForm::SetStartBackgroundColor(TColor color) { FView.SetSampleColor(TSample::Background, color); }

std::string THSVForm::CodeText(TColor color) const {
    const TColor rgb = ColorToRGB(color);
    return ::CodeText({GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)}, FRGBLowerCase);
}

void THSVForm::FormCloseQuery() {
    TWindowSettings settings;
    settings.Left = FView.WindowLeft();
    settings.Top = FView.WindowTop();
    settings.StayOnTop = FStayOnTop;
    settings.RGBHex = FRGBHex;
    settings.RGBLowerCase = FRGBLowerCase;
    settings.SaveWindowPos = FSaveWindowPos;
    TRecentColors& recent = FSample.RecentColors();
    for (const TRGBValue& rgb : recent.Items()) settings.RecentColors.push_back(PackRGB(rgb));
    settings.RecentColorsChanged = !recent.Saved();
    // A refused write throws; the close then does not happen.
    WriteSettings(SettingsLocation(), settings);
    recent.SetSaved(true);
}

void THSVForm::Track_HChange() {
    if (FSyncEnabled)
        FModel.SetHSV(FView.SliderPosition(TSlider::H), FView.SliderPosition(TSlider::S),
                      FView.SliderPosition(TSlider::V));
}

void THSVForm::Scroll_RChange() {
    if (FSyncEnabled)
        FModel.SetRGB(FView.SliderPosition(TSlider::R), FView.SliderPosition(TSlider::G),
                      FView.SliderPosition(TSlider::B));
}

void THSVForm::BackColorClick() { SelectColorTarget(kColorTargetBackground); }

void THSVForm::TextColorClick() { SelectColorTarget(kColorTargetText); }

void THSVForm::SelectColorTarget(std::int32_t target) {
    FColorTarget = target;
    FModel.SetColor(FView.SampleColor(target == kColorTargetBackground ? TSample::Background : TSample::Text));
    MainPageChange();
}

void THSVForm::MainPageChange() {
    const TPage page = FView.ActivePage();
    if (page == TPage::Option) {
        // Undo ticks that were never applied.
        TickOptions();
        return;
    }
    // The sliders of each slider page, in the order they are moved, and the
    // model's values they take.
    const struct {
        TPage Page;
        TSlider Sliders[3];
        int Values[3];
    } sliderPages[] = {
        {TPage::HSV, {TSlider::H, TSlider::S, TSlider::V}, {FModel.H(), FModel.S(), FModel.V()}},
        {TPage::RGB, {TSlider::R, TSlider::G, TSlider::B}, {FModel.R(), FModel.G(), FModel.B()}},
    };
    for (const auto& sliders : sliderPages) {
        if (page != sliders.Page) continue;
        // The sliders' own change reports must not set the model back while
        // they are moved to its values.
        FSyncEnabled = false;
        for (int i = 0; i < 3; ++i) FView.SetSliderPosition(sliders.Sliders[i], sliders.Values[i]);
        RefreshDisplay();
        FSyncEnabled = true;
    }
}

void THSVForm::TickOptions() {
    FView.SetOptionTicked(TOption::StayOnTop, FStayOnTop);
    FView.SetOptionTicked(TOption::RGBHex, FRGBHex);
    FView.SetOptionTicked(TOption::LowerCase, FRGBLowerCase);
    FView.SetOptionTicked(TOption::SaveWindowPos, FSaveWindowPos);
}

void THSVForm::RefreshDisplay() {
    FView.SetFieldText(TField::Code, FModel.GetRGBText());
    FView.SetSampleColor(FColorTarget == kColorTargetBackground ? TSample::Background : TSample::Text,
                         FModel.GetColor());

    // The number fields show the sliders of the visible page; the edit masks
    // align and pad the plain number texts.
    const TPage page = FView.ActivePage();
    if (page == TPage::HSV) {
        FView.SetFieldText(TField::H, IntToStr(FView.SliderPosition(TSlider::H)));
        FView.SetFieldText(TField::S, FloatToStr(FView.SliderPosition(TSlider::S) / 2.0));
        FView.SetFieldText(TField::V, FloatToStr(FView.SliderPosition(TSlider::V) / 2.0));
    } else if (page == TPage::RGB) {
        const auto component = [this](TSlider slider) {
            const int position = FView.SliderPosition(slider);
            return FRGBHex ? IntToHex(position, 2) : IntToStr(position);
        };
        FView.SetFieldText(TField::R, component(TSlider::R));
        FView.SetFieldText(TField::G, component(TSlider::G));
        FView.SetFieldText(TField::B, component(TSlider::B));
    }
    FSample.ShowContrast();
}

void THSVForm::ButtonUpdateClick() {
    FStayOnTop = FView.OptionTicked(TOption::StayOnTop);
    FRGBLowerCase = FView.OptionTicked(TOption::LowerCase);
    FSaveWindowPos = FView.OptionTicked(TOption::SaveWindowPos);
    FRGBHex = FView.OptionTicked(TOption::RGBHex);
    ApplyOptions();
}

void THSVForm::ApplyOptions() {
    FView.SetTopmost(FStayOnTop);
    FView.SetCodeLowerCase(FRGBLowerCase);
}

// The code as the code field shows it; the colour joins the recent ones.
void THSVForm::ButtonCopyClick() { FSample.CopyCode(); }
