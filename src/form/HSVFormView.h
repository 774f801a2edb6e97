#pragma once
// What the window's behaviour (THSVForm) reads from its controls and writes
// to them, as plain values. Each toolkit's window implements it; the tests
// of the behaviour implement it with plain fields.

#include "platform/core/Color.h"

#include <string>

class THSVFormView {
public:
    // Track_H, Scroll_S, Scroll_V; Scroll_R, Scroll_G, Scroll_B.
    enum class TSlider { H, S, V, R, G, B };
    // MaskH, MaskS, MaskV; MaskR, MaskG, MaskB; the code field MaskRGB.
    enum class TField { H, S, V, R, G, B, Code };
    // The pages of MainPage.
    enum class TPage { HSV, RGB, Option, Info };
    // CheckStayOnTop, CheckRGBHex, CheckLowerCase, CheckWinPos.
    enum class TOption { StayOnTop, RGBHex, LowerCase, SaveWindowPos };
    // The sample: the panel BackColor's colour, the caption TextColor's.
    enum class TSample { Background, Text };

    // A slider's position; setting one may report a change back to the
    // behaviour at once, as the user's move does.
    virtual int SliderPosition(TSlider slider) const = 0;
    virtual void SetSliderPosition(TSlider slider, int position) = 0;
    // A field's plain text (ASCII), which its edit mask aligns and pads.
    virtual void SetFieldText(TField field, const std::string& text) = 0;
    // The letter case the code field shows and holds its text in.
    virtual void SetCodeLowerCase(bool lowerCase) = 0;
    virtual TColor SampleColor(TSample sample) const = 0;
    virtual void SetSampleColor(TSample sample, TColor color) = 0;
    // The ticks of the option check boxes.
    virtual bool OptionTicked(TOption option) const = 0;
    virtual void SetOptionTicked(TOption option, bool ticked) = 0;
    virtual TPage ActivePage() const = 0;
    // The window's outer frame on the screen.
    virtual int WindowLeft() const = 0;
    virtual int WindowTop() const = 0;
    virtual void SetWindowPosition(int left, int top) = 0;
    // In the top layer above all other windows, or out of it.
    virtual void SetTopmost(bool topmost) = 0;

protected:
    ~THSVFormView() = default;
};
