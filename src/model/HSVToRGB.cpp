// HSV into RGB, the six-sector conversion, with every rounding of the
// extended arithmetic: the components come out one below their nominal value
// wherever that value is a whole number, and the roundings alone decide
// which. Everywhere else they are the nominal value truncated, which integer
// arithmetic gives exactly; the exhaustive tests check both against the
// step-by-step computation at native extended precision.

#include "model/ColorConvert.h"
#include "model/ConvertConstants.h"
#include "model/Extended.h"

#include <array>
#include <cstdint>

using convert_detail::kC005;
using convert_detail::kC255;
using convert_detail::kC60;

namespace {

const TExtended k255 = TExtended::FromInt(255);

// A saturation or value of 0..200 half percents on the scale 0..255, stored
// as double: (x × 0.005) × 255.
TExtended Scale(std::int32_t x) { return ((TExtended::FromInt(x) * kC005) * k255).RoundedToDouble(); }

// Scale(x), and 255 − Scale(x) as p uses it, for each of the 201 inputs: a
// cache filled on first use by the arithmetic above, so that a conversion
// looks its two scaled values up instead of computing them.
struct TScaled {
    TExtended Value;      // Scale(x)
    TExtended Remainder;  // 255 − Scale(x)
};

const std::array<TScaled, 201>& ScaledValues() {
    static const std::array<TScaled, 201> cache = [] {
        std::array<TScaled, 201> values;
        for (std::int32_t x = 0; x <= 200; ++x) values[x] = {Scale(x), k255 - Scale(x)};
        return values;
    }();
    return cache;
}

// 255 × v' × (1 − fraction / 255), truncated: ((255 − fraction) × vd) × 1/255,
// from 255 − fraction.
TINTORA_EXTENDED_INLINE std::int32_t Component(const TExtended& remainder, const TExtended& vd) {
    return static_cast<std::int32_t>(((remainder * vd) * kC255).Trunc());
}

// The nominal value numerator / denominator truncated, unless it is a whole
// number: then exact(), the extended arithmetic, decides. The nominal value
// of a component is a fraction with denominator at most 2,400,000, so when
// it is not whole it lies at least 2^-22 from the next whole number, while
// all roundings on the way move it by less than 2^-40.
template <class TExact>
TINTORA_EXTENDED_INLINE std::int32_t Truncated(std::uint32_t numerator, std::uint32_t denominator, TExact exact) {
    const std::uint32_t whole = numerator / denominator;
    if (numerator - whole * denominator == 0) [[unlikely]]
        return exact();
    return static_cast<std::int32_t>(whole);
}

}  // namespace

void HSVToRGB(const THSVValue& in, TRGBValue& out) {
    std::int32_t h = in.H;
    std::int32_t s = in.S;
    std::int32_t v = in.V;
    if (h > 360) h = 360;
    if (s > 200) s = 200;
    if (v > 200) v = 200;
    if (h < 0) h = 0;
    if (s < 0) s = 0;
    if (v < 0) v = 0;

    const auto& scaled = ScaledValues();
    const TExtended& sx = scaled[s].Value;
    const TExtended& vx = scaled[v].Value;
    if (h == 360) h = 0;

    const auto full = static_cast<std::int32_t>(vx.Trunc());
    if (sx.IsZero()) {
        out = {full, full, full};
        return;
    }

    const std::int32_t sector = h / 60;
    const std::int32_t n = h - sector * 60;  // degrees past the sector's start

    // p is the smallest component. Of q (falling across the sector, n
    // degrees in) and t (rising, 60 - n degrees before the end) each sector
    // uses one: t in the even sectors, q in the odd ones. Both are pure
    // functions of their inputs, so only the one used is computed, and the
    // sector only decides where the three values go.
    // Nominally p = 255 × v/200 × (1 − s/200) and the moving one
    // 255 × v/200 × (1 − s/200 × k/60).
    const std::int32_t k = (sector & 1) != 0 ? n : 60 - n;
    const auto scaledV = static_cast<std::uint32_t>(255 * v);
    const std::int32_t p = Truncated(scaledV * static_cast<std::uint32_t>(200 - s), 200 * 200,
                                     [&] { return Component(scaled[s].Remainder, vx); });
    const std::int32_t moving = Truncated(scaledV * static_cast<std::uint32_t>(200 * 60 - s * k), 200 * 200 * 60, [&] {
        const TExtended fraction = (sx * TExtended::FromInt(k)) * kC60;
        return Component(k255 - fraction, vx);
    });

    // Where the three values go (0 full, 1 moving, 2 p), by sector.
    //                                       sector: 0  1  2  3  4  5
    static constexpr std::int8_t kRedFrom[6] = {0, 1, 2, 2, 1, 0};
    static constexpr std::int8_t kGreenFrom[6] = {1, 0, 0, 1, 2, 2};
    static constexpr std::int8_t kBlueFrom[6] = {2, 2, 1, 0, 0, 1};
    // Each value is read back as it was written: combined into a wider read
    // (as a three-element output array would be), the writes would stall on
    // store forwarding.
    const std::int32_t values[3] = {full, moving, p};
    out = {values[kRedFrom[sector]], values[kGreenFrom[sector]], values[kBlueFrom[sector]]};
}
