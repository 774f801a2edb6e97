#pragma once
// The program's one window, as behaviour: HSV and RGB sliders over one
// colour, the colour code, the sample panel and the options. It works on any
// window that implements THSVFormView and uses no toolkit of its own; the
// window forwards its controls' events to the handlers below.

#include "form/HSVFormView.h"
#include "form/SampleBehaviour.h"
#include "model/ColorModel.h"

#include <cstdint>
#include <string>

class THSVForm;

// The one colour the program edits, and the behaviour of the one window.
extern TColorModel ColorModel;
extern THSVForm* HSVForm;

class THSVForm {
public:
    // Registers RefreshDisplay as the model's listener, which refreshes the
    // view once on the model's present colour; from then on the sliders'
    // reports reach the model. `sample` is the sample's menu of the same
    // window: its contrast, its recent colours and the copy.
    THSVForm(THSVFormView& view, TSampleBehaviour& sample, TColorModel& model = ColorModel);
    // Takes the listener off the model again.
    ~THSVForm();
    THSVForm(const THSVForm&) = delete;
    THSVForm& operator=(const THSVForm&) = delete;

    // Event handlers, each run by its control's event.
    void Track_HChange();   // Track_H, Scroll_S, Scroll_V
    void Scroll_RChange();  // Scroll_R, Scroll_G, Scroll_B
    void BackColorClick();
    void TextColorClick();
    void MainPageChange();  // after the new page has become the active one
    void FormCreate();
    void FormShow();
    // The write pass; a refused write throws, and the close does not happen.
    void FormCloseQuery();
    void ButtonUpdateClick();
    void ButtonCopyClick();

    // Gives the caption another colour than the black of FormCreate; called
    // after creation and before the window is shown, FormShow then makes it
    // the edited colour. The model is not told here.
    void SetStartTextColor(TColor color);
    // The same for the panel: another background than the white of
    // FormCreate (--background).
    void SetStartBackgroundColor(TColor color);

    // The code of a colour as the code field would show it: RRGGBB in the
    // letter case the options choose.
    std::string CodeText(TColor color) const;

    // What the sliders edit, the value FColorTarget holds.
    static constexpr std::int32_t kColorTargetText = 0;        // the caption's colour
    static constexpr std::int32_t kColorTargetBackground = 1;  // the panel's background

    // Read-only views of the private state, for the window, tests and
    // benchmarks.
    bool StayOnTop() const { return FStayOnTop; }
    bool RGBHex() const { return FRGBHex; }
    bool RGBLowerCase() const { return FRGBLowerCase; }
    bool SaveWindowPos() const { return FSaveWindowPos; }
    std::int32_t ColorTarget() const { return FColorTarget; }

private:
    using TOption = THSVFormView::TOption;
    using TSample = THSVFormView::TSample;

    THSVFormView& FView;
    TSampleBehaviour& FSample;
    TColorModel& FModel;
    bool FStayOnTop = false;
    bool FRGBHex = false;
    bool FRGBLowerCase = false;
    bool FSaveWindowPos = false;
    std::int32_t FColorTarget = kColorTargetText;
    bool FSyncEnabled = false;  // slider reports reach the model only while set

    void ApplyOptions();
    void SelectColorTarget(std::int32_t target);
    void RefreshDisplay();
    // The check boxes take the applied flags.
    void TickOptions();
};
