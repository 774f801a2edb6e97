#pragma once
// TColorModel: the one colour the program edits, held as RGB and as HSV at
// once. Setting either representation stores the values exactly as given
// (also out of range) and computes the other with RGBToHSV or HSVToRGB; the
// two conversions are not inverse to each other, so the representation set
// last is never recomputed. After every set operation, once all six
// components hold their new values, the one listener is told, also when the
// values did not change.

#include <cstdint>
#include <functional>
#include <string>
#include "model/ColorText.h"
#include "model/ColorTypes.h"
#include "platform/core/Color.h"

class TColorModel {
public:
    // Black in both representations, no listener.
    TColorModel() = default;

    // Replaces the listener, then notifies (so a new listener runs at once).
    // An empty one is not called.
    void SetOnChange(std::function<void()> listener);

    // R, G and B from bytes 0, 1 and 2 of the colour, after a system colour
    // has been resolved to its present RGB value; byte 3 is ignored.
    void SetColor(TColor color);
    void SetRGB(std::int32_t r, std::int32_t g, std::int32_t b);
    void SetHSV(std::int32_t h, std::int32_t s, std::int32_t v);

    // RGBText (ColorText.h) of the colour held.
    std::string GetRGBText() const;

    // 0x00BBGGRR, red in the low byte. A component outside 0 to 255 counts as
    // the nearest end of that range, as the conversions take it, so the
    // result is always a plain RGB colour, never a system colour.
    TColor GetColor() const;

    std::int32_t R() const { return FRGB.R; }
    std::int32_t G() const { return FRGB.G; }
    std::int32_t B() const { return FRGB.B; }
    std::int32_t H() const { return FHSV.H; }
    std::int32_t S() const { return FHSV.S; }
    std::int32_t V() const { return FHSV.V; }

private:
    void NotifyChange() const;

    TRGBValue FRGB;
    THSVValue FHSV;
    std::function<void()> FOnChange;
};
