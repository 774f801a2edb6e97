// RGB into HSV. The hue goes through every rounding of the extended
// arithmetic: its result depends on them for thousands of inputs. Saturation
// and value are computed by the exact integer rules that those roundings are
// equal to on every one of the 16,777,216 inputs (the exhaustive tests check
// this against the step-by-step computation at native extended precision).

#include "model/ColorConvert.h"
#include "model/ConvertConstants.h"
#include "model/Extended.h"

#include <cstdint>

using convert_detail::kC255;

namespace {

std::int32_t ClampByte(std::int32_t x) {
    if (x > 255) x = 255;
    if (x < 0) x = 0;
    return x;
}

// The integer part of h + 0.5 for h >= 0 (below 2^62). The sum is exact, so
// this is the integer part of h, plus one when the fraction of h is at
// least one half: its 2^-1 bit.
TINTORA_EXTENDED_INLINE std::int32_t RoundHalfUp(const TExtended& h) {
    const std::int64_t shift = -std::int64_t{h.Exponent()};  // bits below the binary point
    if (h.IsZero() || shift > 64) return 0;                    // below one half
    const std::uint64_t whole = shift == 64 ? 0 : h.Significand() >> shift;
    const std::uint64_t half = (h.Significand() >> (shift - 1)) & 1;
    return static_cast<std::int32_t>(whole + half);
}

// The hue in whole degrees from the three components, their maximum and
// their (nonzero) spread.
TINTORA_EXTENDED_INLINE std::int32_t Hue(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t max, std::int32_t spread) {
    // The saturation as a fraction of 255, stored as double, and from it the
    // divisor, nominally the spread again: (s255 × max) × 1/255.
    const TExtended mx = TExtended::FromInt(max);
    const TExtended s255 = (TExtended::FromInt(spread * 255) / mx).RoundedToDouble();
    const TExtended divisor = (s255 * mx) * kC255;

    // Of the tests red = max, green = max, blue = max the last one that holds
    // decides the formula: (difference × 60) / divisor + offset. Adding an
    // offset of 0 changes nothing, so one expression serves all three.
    std::int32_t difference = g - b, offset = 0;
    if (g == max) difference = b - r, offset = 120;
    if (b == max) difference = r - g, offset = 240;
    TExtended hue = TExtended::FromInt(difference * 60) / divisor + TExtended::FromInt(offset);
    hue = hue.RoundedToDouble();
    if (hue.Negative() && !hue.IsZero()) hue = (hue + TExtended::FromInt(360)).RoundedToDouble();

    // Rounded to whole degrees, halves up.
    return RoundHalfUp(hue);
}

}  // namespace

void RGBToHSV(const TRGBValue& in, THSVValue& out) {
    const std::int32_t r = ClampByte(in.R);
    const std::int32_t g = ClampByte(in.G);
    const std::int32_t b = ClampByte(in.B);

    std::int32_t max = g > r ? g : r;
    if (!(max > b)) max = b;
    std::int32_t min = g > r ? r : g;
    if (!(b > min)) min = b;
    const std::int32_t spread = max - min;

    // Greys (black and white included) have no hue.
    out.H = spread == 0 ? 0 : Hue(r, g, b, max, spread);

    // S: 200 × spread / max to the nearest integer, an exact half going down.
    out.S = max == 0 ? 0 : (400 * spread + max - 1) / (2 * max);

    // V: 200 × max / 255 to the nearest integer; it never falls on a half.
    out.V = (400 * max + 255) / 510;
}
