#pragma once
// The two conversions written out step by step over a native floating-point
// type F, with every intermediate kept for the tests to inspect. With F =
// long double on x86 (the x87 80-bit format, 64-bit significand, rounding to
// nearest) every operation rounds exactly as the conversions must, which makes
// this the independent oracle for the software arithmetic of the model. With
// F = double it is the plain-double way of doing the same steps, whose results
// differ for thousands of inputs.
//
// Each arithmetic operation below is one F operation, rounded by the hardware;
// a value named double is rounded to double where it is assigned.

#include "model/ColorTypes.h"

#include <cstdint>
#include <limits>

namespace reference {

// Whether long double is the x87 extended format, rounding each operation to
// 64 bits: the precision control can be switched to 53 bits by other code.
inline bool NativeExtendedAvailable() {
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        return false;
    } else {
        volatile long double one = 1.0L;
        volatile long double tiny = 0x1p-63L;
        return one + tiny != one;
    }
}

struct TRGBToHSVSteps {
    THSVValue HSV;
    std::int32_t Max = 0;
    std::int32_t Min = 0;
    double S255 = 0;  // saturation as a fraction of 255, stored as double
    double Hue = 0;   // hue in degrees before it is made whole, as double
};

template <class F>
TRGBToHSVSteps RGBToHSVSteps(const TRGBValue& in) {
    std::int32_t r = in.R, g = in.G, b = in.B;
    if (r > 255) r = 255;
    if (g > 255) g = 255;
    if (b > 255) b = 255;
    if (r < 0) r = 0;
    if (g < 0) g = 0;
    if (b < 0) b = 0;

    std::int32_t max = g > r ? g : r;
    if (!(max > b)) max = b;
    std::int32_t min = g > r ? r : g;
    if (!(b > min)) min = b;

    const F c255 = F(1.0 / 255.0);
    double s255 = 0;
    if (max != 0) s255 = double(F((max - min) * 255) / F(max));

    double h = 0;
    if (s255 != 0) {
        const F d = (F(s255) * F(max)) * c255;
        if (r == max) h = double(F((g - b) * 60) / d);
        if (g == max) h = double((F((b - r) * 60) / d) + F(120));
        if (b == max) h = double((F((r - g) * 60) / d) + F(240));
        if (h < 0) h = double(F(h) + F(360));
    }

    TRGBToHSVSteps steps;
    steps.HSV.H = static_cast<std::int32_t>(F(h) + F(0.5));
    steps.HSV.S = static_cast<std::int32_t>(((c255 * F(s255)) * F(200)) + F(0.5));
    steps.HSV.V = static_cast<std::int32_t>(((c255 * F(max)) * F(200)) + F(0.5));
    steps.Max = max;
    steps.Min = min;
    steps.S255 = s255;
    steps.Hue = h;
    return steps;
}

struct THSVToRGBSteps {
    TRGBValue RGB;
    double Sd = 0, Vd = 0;  // saturation and value on the scale 0..255
    std::int32_t N = 0;     // degrees past the sector's start
    std::int32_t Full = 0, P = 0, Q = 0, T = 0;
    bool Grey = false;
};

template <class F>
THSVToRGBSteps HSVToRGBSteps(const THSVValue& in) {
    std::int32_t h = in.H, s = in.S, v = in.V;
    if (h > 360) h = 360;
    if (s > 200) s = 200;
    if (v > 200) v = 200;
    if (h < 0) h = 0;
    if (s < 0) s = 0;
    if (v < 0) v = 0;

    const F c005 = F(0.005);
    const F c255 = F(1.0 / 255.0);
    const F c60 = F(1.0 / 60.0);

    THSVToRGBSteps steps;
    const double sd = double((F(s) * c005) * F(255));
    const double vd = double((F(v) * c005) * F(255));
    steps.Sd = sd;
    steps.Vd = vd;
    if (h == 360) h = 0;
    if (sd == 0) {
        const auto grey = static_cast<std::int32_t>(F(vd));
        steps.RGB = {grey, grey, grey};
        steps.Full = grey;
        steps.Grey = true;
        return steps;
    }
    std::int32_t n = h;
    while (n >= 60) n -= 60;

    const std::int32_t full = static_cast<std::int32_t>(F(vd));
    const std::int32_t p = static_cast<std::int32_t>(((F(255) - F(sd)) * F(vd)) * c255);
    const std::int32_t q = static_cast<std::int32_t>(((F(255) - ((F(n) * F(sd)) * c60)) * F(vd)) * c255);
    const std::int32_t t = static_cast<std::int32_t>(((F(255) - ((F(60 - n) * F(sd)) * c60)) * F(vd)) * c255);

    if (h < 60)
        steps.RGB = {full, t, p};
    else if (h < 120)
        steps.RGB = {q, full, p};
    else if (h < 180)
        steps.RGB = {p, full, t};
    else if (h < 240)
        steps.RGB = {p, q, full};
    else if (h < 300)
        steps.RGB = {t, p, full};
    else
        steps.RGB = {full, p, q};
    steps.N = n;
    steps.Full = full;
    steps.P = p;
    steps.Q = q;
    steps.T = t;
    return steps;
}

template <class F>
THSVValue RGBToHSV(const TRGBValue& in) {
    return RGBToHSVSteps<F>(in).HSV;
}

template <class F>
TRGBValue HSVToRGB(const THSVValue& in) {
    return HSVToRGBSteps<F>(in).RGB;
}

}  // namespace reference
