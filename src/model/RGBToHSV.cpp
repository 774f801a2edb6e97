// RGB into HSV. The hue goes through every rounding of the extended
// arithmetic: its result depends on them for thousands of inputs. Saturation
// and value are computed by the exact integer rules that those roundings are
// equal to on every one of the 16,777,216 inputs (the exhaustive tests check
// this against the step-by-step computation at native extended precision).

#include "model/ColorConvert.h"
#include "model/ConvertConstants.h"
#include "model/Extended.h"
#include "model/ExtendedFastPaths.h"

#include <cstdint>

using convert_detail::kC255;

namespace {

// The hue in whole degrees from the three components, their maximum and
// their (nonzero) spread.
TINTORA_EXTENDED_INLINE std::int32_t Hue(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t max, std::int32_t spread) {
    // The saturation as a fraction of 255, stored as double, and from it the
    // divisor, nominally the spread again: (s255 × max) × 1/255.
    const TExtended s255 =
        extended_fast::WholeOverWhole(spread * 255, static_cast<std::uint32_t>(max)).RoundedToDouble();
    const TExtended divisor = extended_fast::TimesWhole(s255, static_cast<std::uint32_t>(max)) * kC255;

    // Of the tests red = max, green = max, blue = max the last one that holds
    // decides the formula: (difference × 60) / divisor + offset, with an
    // offset of 0, 120 or 240, stored as double. Which test that is varies
    // from input to input, so masks choose rather than branches.
    const std::int32_t greenMax = -static_cast<std::int32_t>(g == max);  // all ones when it holds
    const std::int32_t blueMax = -static_cast<std::int32_t>(b == max);
    const std::int32_t redMax = ~(greenMax | blueMax);
    std::int32_t difference = ((g - b) & ~greenMax) | ((b - r) & greenMax);
    difference = (difference & ~blueMax) | ((r - g) & blueMax);
    const TExtended quotient = TExtended::FromInt(difference * 60) / divisor;

    // With red the maximum nothing is added (an offset of 0 changes
    // nothing), but a negative hue as double gets 360 added, stored as double
    // again; the quotient is negative exactly when the difference is. So
    // every case is one whole number (0, 120, 240 or 360) plus one value,
    // stored as double and then rounded to whole degrees, halves up.
    const std::int32_t wraps = redMax & -static_cast<std::int32_t>(difference < 0);
    const auto whole = static_cast<std::uint32_t>((360 & wraps) | (120 & greenMax & ~blueMax) | (240 & blueMax));
    const TExtended addend = TExtended::Select(wraps != 0, quotient.RoundedToDouble(), quotient);
    return static_cast<std::int32_t>(extended_fast::SumToDoubleRoundHalfUp(whole, addend));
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
