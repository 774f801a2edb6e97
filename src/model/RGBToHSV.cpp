// RGB into HSV. Saturation and value are computed by the exact integer rules
// that the roundings of the extended arithmetic are equal to on every one of
// the 16,777,216 inputs; so is the hue, except where its exact value ends in
// .5: there the roundings decide which way it goes, and it goes through every
// one of them. The exhaustive tests check all three against the step-by-step
// computation at native extended precision.

#include "model/ColorConvert.h"
#include "model/ConvertConstants.h"
#include "model/Extended.h"

#include <cstdint>

using convert_detail::kC255;

namespace {

// Which formula gives the hue: of the tests red = max, green = max,
// blue = max the last one that holds decides, and the hue is
// (difference × 60) / spread + offset, with an offset of 0, 120 or 240; a
// negative hue (only with red the maximum, the quotient negative exactly
// when the difference is) gets 360 added, which is taken here as an offset
// of 360.
struct THueFormula {
    std::int32_t Difference;
    std::int32_t Offset;  // 0, 120, 240 or 360
    bool Wraps;           // the offset is the 360 of a negative hue
};

// Which test holds last varies from input to input, so masks choose rather
// than branches.
TINTORA_EXTENDED_INLINE THueFormula HueFormula(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t max) {
    const std::int32_t greenMax = -static_cast<std::int32_t>(g == max);  // all ones when it holds
    const std::int32_t blueMax = -static_cast<std::int32_t>(b == max);
    const std::int32_t redMax = ~(greenMax | blueMax);
    std::int32_t difference = ((g - b) & ~greenMax) | ((b - r) & greenMax);
    difference = (difference & ~blueMax) | ((r - g) & blueMax);
    const std::int32_t wraps = redMax & -static_cast<std::int32_t>(difference < 0);
    const std::int32_t offset = (360 & wraps) | (120 & greenMax & ~blueMax) | (240 & blueMax);
    return {difference, offset, wraps != 0};
}

// The hue in whole degrees by the step-by-step arithmetic, from its
// formula, the maximum and the (nonzero) spread.
TINTORA_EXTENDED_INLINE std::int32_t ComputedHue(const THueFormula& formula, std::int32_t max, std::int32_t spread) {
    // The saturation as a fraction of 255, stored as double, and from it the
    // divisor, nominally the spread again: (s255 × max) × 1/255.
    const TExtended s255 = (TExtended::FromInt(std::int64_t{spread} * 255) / TExtended::FromInt(max)).RoundedToDouble();
    const TExtended divisor = (s255 * TExtended::FromInt(max)) * kC255;
    const TExtended quotient = TExtended::FromInt(std::int64_t{formula.Difference} * 60) / divisor;

    // The hue is the quotient plus the offset, stored as double; with red
    // the maximum there is none (an offset of 0 changes nothing), but a
    // negative hue as double gets 360 added, stored as double again. So every
    // case is the offset plus one value, stored as double and then rounded to
    // whole degrees, halves up.
    const TExtended addend = TExtended::Select(formula.Wraps, quotient.RoundedToDouble(), quotient);
    return static_cast<std::int32_t>((TExtended::FromInt(formula.Offset) + addend).RoundedToDouble().RoundHalfUp());
}

// The hue in whole degrees, as ComputedHue gives it, mostly without its
// arithmetic. Its exact value is a fraction with the spread (at most 255) as
// denominator, so unless it ends in .5 it lies at least 1/510 from the
// nearest half, while all roundings on the way move it by less than 2^-40:
// the nearest whole number, halves up, of the exact fraction is then the
// result. Only the halves (1.5 % of the inputs) take the arithmetic.
TINTORA_EXTENDED_INLINE std::int32_t Hue(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t max,
                                         std::int32_t spread) {
    // hue + 1/2 = (2 × offset × spread + 120 × difference + spread) / (2 × spread),
    // a positive fraction.
    const THueFormula formula = HueFormula(r, g, b, max);
    const auto numerator = static_cast<std::uint32_t>(2 * formula.Offset * spread + 120 * formula.Difference + spread);
    const auto denominator = static_cast<std::uint32_t>(2 * spread);
    const std::uint32_t whole = numerator / denominator;
    if (numerator - whole * denominator == 0) [[unlikely]]
        return ComputedHue(formula, max, spread);
    return static_cast<std::int32_t>(whole);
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
