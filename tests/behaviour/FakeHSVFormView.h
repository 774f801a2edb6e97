#pragma once
// A window of plain values for the behaviour's tests: every control is a
// field to set and read, and a slider the program moves reports the move
// back at once, as a real slider does.

#include "form/HSVForm.h"
#include "form/HSVFormView.h"

#include <array>
#include <cstddef>
#include <string>

namespace behaviourtest {

class TFakeHSVFormView : public THSVFormView {
public:
    // The behaviour the sliders report to; none until it is set.
    THSVForm* Form = nullptr;

    std::array<int, 6> Sliders{};                            // by TSlider
    std::array<std::string, 7> Fields{};                     // by TField
    std::array<int, 7> FieldWrites{};                        // how often each field was written
    std::array<TColor, 2> Samples{clBtnFace, clWindowText};  // by TSample
    std::array<bool, 4> Ticks{};                             // by TOption
    TPage Page = TPage::HSV;
    int Left = 343, Top = 204;
    bool Topmost = true;
    bool CodeLowerCase = false;

    int& Slider(TSlider slider) { return Sliders[Index(slider)]; }
    const std::string& Field(TField field) const { return Fields[Index(field)]; }
    int Writes(TField field) const { return FieldWrites[Index(field)]; }
    TColor& Sample(TSample sample) { return Samples[Index(sample)]; }
    bool& Tick(TOption option) { return Ticks[Index(option)]; }

    // What the user does: a slider moved to a position reports it.
    void MoveSlider(TSlider slider, int position) {
        Slider(slider) = position;
        Report(slider);
    }

    int SliderPosition(TSlider slider) const override { return Sliders[Index(slider)]; }
    void SetSliderPosition(TSlider slider, int position) override { MoveSlider(slider, position); }
    void SetFieldText(TField field, const std::string& text) override {
        Fields[Index(field)] = text;
        ++FieldWrites[Index(field)];
    }
    void SetCodeLowerCase(bool lowerCase) override { CodeLowerCase = lowerCase; }
    TColor SampleColor(TSample sample) const override { return Samples[Index(sample)]; }
    void SetSampleColor(TSample sample, TColor color) override { Samples[Index(sample)] = color; }
    bool OptionTicked(TOption option) const override { return Ticks[Index(option)]; }
    void SetOptionTicked(TOption option, bool ticked) override { Ticks[Index(option)] = ticked; }
    TPage ActivePage() const override { return Page; }
    int WindowLeft() const override { return Left; }
    int WindowTop() const override { return Top; }
    void SetWindowPosition(int left, int top) override {
        Left = left;
        Top = top;
    }
    void SetTopmost(bool topmost) override { Topmost = topmost; }

private:
    template <class E>
    static std::size_t Index(E e) {
        return static_cast<std::size_t>(e);
    }

    void Report(TSlider slider) {
        if (!Form) return;
        switch (slider) {
            case TSlider::H:
            case TSlider::S:
            case TSlider::V: Form->Track_HChange(); break;
            case TSlider::R:
            case TSlider::G:
            case TSlider::B: Form->Scroll_RChange(); break;
        }
    }
};

}  // namespace behaviourtest
