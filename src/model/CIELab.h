#pragma once
// CIE Lab relative to D50, as CSS Color 4 defines lab() and lch(): XYZ D65
// adapted to D50 by the linear Bradford transform, in the matrices of CSS
// Color 4's sample code.

#include "model/OKLab.h"

struct TLab {
    double L = 0;  // 0 to 100
    double A = 0;
    double B = 0;
};

TLab LabOf(const TLinearRGB& linear);
TLinearRGB LinearRGBOfLab(const TLab& lab);
