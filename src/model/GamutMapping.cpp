/*
 * Turns linear light into OKLCH and returns early for extreme lightness or a colour already in
 * range. Otherwise it bisects chroma alone, taking each candidate back to coded components, where
 * the gamut test and the clipping difference choose the half to keep. BytesOf separately turns
 * coded components into integers.
 */
#include "model/GamutMapping.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kJND = 0.02;
constexpr double kEpsilon = 0.0001;

TCodedRGB Coded(const TLinearRGB& linear) {
    return {LinearToSRGB(linear.R), LinearToSRGB(linear.G), LinearToSRGB(linear.B)};
}

bool InGamut(const TCodedRGB& c) { return c.R >= 0 && c.R <= 1 && c.G >= 0 && c.G <= 1 && c.B >= 0 && c.B <= 1; }

TCodedRGB Clip(const TCodedRGB& c) {
    return {std::clamp(c.R, 0.0, 1.0), std::clamp(c.G, 0.0, 1.0), std::clamp(c.B, 0.0, 1.0)};
}

TOKLab OKLabOfCoded(const TCodedRGB& c) { return OKLabOf({SRGBToLinear(c.R), SRGBToLinear(c.G), SRGBToLinear(c.B)}); }

TCodedRGB CodedOfLCH(const TOKLCH& lch) { return Coded(LinearRGBOfOKLab(OKLabOfLCH(lch))); }

}  // namespace

// The steps of CSS Color 4's "binary search gamut mapping with local MINDE".
TCodedRGB GamutMapped(const TLinearRGB& origin) {
    const TOKLCH originLCH = OKLCHOf(OKLabOf(origin));
    if (originLCH.L >= 1.0) return {1, 1, 1};
    if (originLCH.L <= 0.0) return {0, 0, 0};
    const TCodedRGB coded = Coded(origin);
    if (InGamut(coded)) return coded;

    TOKLCH current = originLCH;
    TCodedRGB clipped = Clip(coded);
    if (DeltaEOK(OKLabOfCoded(clipped), OKLabOfLCH(current)) < kJND) return clipped;
    double min = 0.0;
    double max = originLCH.C;
    bool minInGamut = true;
    // The interval halves each pass: a starting chroma of 0.3 takes at most 12 passes.
    while (max - min > kEpsilon) {
        const double chroma = (min + max) / 2.0;
        current.C = chroma;
        const TCodedRGB candidate = CodedOfLCH(current);
        // This path leaves clipped untouched, so it still holds the clip of the last candidate
        // that failed this test, or the initial one.
        if (minInGamut && InGamut(candidate)) {
            min = chroma;
            continue;
        }
        clipped = Clip(candidate);
        const double e = DeltaEOK(OKLabOfCoded(clipped), OKLabOfLCH(current));
        if (e < kJND) {
            // Close enough to the limit to stop: e above 0.0199 but below 0.02.
            if (kJND - e < kEpsilon) return clipped;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clipped;
}

TRGBValue BytesOf(const TCodedRGB& c) {
    // Clamping first bounds the result to 0..255; 0.5 gives 127.5 + 0.5, hence 128.
    const auto byte = [](double v) { return static_cast<int>(std::floor(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5)); };
    return {byte(c.R), byte(c.G), byte(c.B)};
}
