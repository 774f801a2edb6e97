// HSV into RGB, the six-sector conversion, with every rounding of the
// extended arithmetic: the components come out one below their nominal value
// wherever that value is a whole number, and the roundings alone decide
// which.

#include "model/ColorConvert.h"
#include "model/ConvertConstants.h"
#include "model/Extended.h"

#include <cstdint>

using convert_detail::kC005;
using convert_detail::kC255;
using convert_detail::kC60;

namespace {

const TExtended k255 = TExtended::FromInt(255);

// A saturation or value of 0..200 half percents on the scale 0..255, stored
// as double: (x × 0.005) × 255.
double Scale(std::int32_t x) {
    return ((TExtended::FromInt(x) * kC005) * k255).ToDouble();
}

// 255 × v' × (1 − fraction / 255), truncated: ((255 − fraction) × vd) × 1/255.
std::int32_t Component(const TExtended& fraction, const TExtended& vd) {
    return static_cast<std::int32_t>((((k255 - fraction) * vd) * kC255).Trunc());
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

    const double sd = Scale(s);
    const double vd = Scale(v);
    if (h == 360) h = 0;

    // vd is far from 2^31, so the cast truncates exactly.
    const auto full = static_cast<std::int32_t>(vd);
    if (sd == 0) {
        out = {full, full, full};
        return;
    }

    const std::int32_t sector = h / 60;
    const std::int32_t n = h - sector * 60;  // degrees past the sector's start
    const TExtended sx = TExtended::FromDouble(sd);
    const TExtended vx = TExtended::FromDouble(vd);

    // p: the smallest component; q falls across the sector, t rises. Only
    // the three that the sector uses are computed: each is a pure function
    // of its inputs.
    const std::int32_t p = Component(sx, vx);
    switch (sector) {
    case 0: out = {full, Component((TExtended::FromInt(60 - n) * sx) * kC60, vx), p}; break;
    case 1: out = {Component((TExtended::FromInt(n) * sx) * kC60, vx), full, p}; break;
    case 2: out = {p, full, Component((TExtended::FromInt(60 - n) * sx) * kC60, vx)}; break;
    case 3: out = {p, Component((TExtended::FromInt(n) * sx) * kC60, vx), full}; break;
    case 4: out = {Component((TExtended::FromInt(60 - n) * sx) * kC60, vx), p, full}; break;
    default: out = {full, p, Component((TExtended::FromInt(n) * sx) * kC60, vx)}; break;
    }
}
