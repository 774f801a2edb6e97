#pragma once
// A colour brought into sRGB by CSS Color 4's gamut mapping: the binary
// search on OKLCH chroma (lightness and hue kept) for the most colourful
// colour whose clipped form lies within a just noticeable difference
// (deltaEOK 0.02) of it; white at OKLab lightness 1 or above, black at 0 or
// below; a colour inside the gamut as it is.

#include "model/OKLab.h"

// Gamma-coded sRGB, each component 0 to 1.
struct TCodedRGB {
    double R = 0;
    double G = 0;
    double B = 0;
};

TCodedRGB GamutMapped(const TLinearRGB& origin);

// The nearest bytes (rounded half up).
TRGBValue BytesOf(const TCodedRGB& coded);
