#pragma once
// Linear-light sRGB, CIE XYZ relative to D65 and OKLab (Ottosson 2020) with
// its polar form OKLCH, in the matrices of CSS Color 4's sample code, so that
// what the colour texts read and write agrees with CSS. No rounding to bytes
// here except in RGBOfLinear.

#include "model/ColorTypes.h"

struct TLinearRGB {
    double R = 0;
    double G = 0;
    double B = 0;
};

struct TXYZ {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

struct TOKLab {
    double L = 0;  // 0 (black) to 1 (white)
    double A = 0;
    double B = 0;
};

struct TOKLCH {
    double L = 0;
    double C = 0;
    double H = 0;  // degrees, 0 to 360
};

// The sRGB transfer function and its inverse on 0..1, extended to negative
// values by symmetry as CSS Color 4 does.
double SRGBToLinear(double coded);
double LinearToSRGB(double linear);

// A colour of 0..255 components (clamped) in linear light.
TLinearRGB LinearRGBOf(const TRGBValue& rgb);
// Each component clamped to 0..1, encoded and rounded half up to a byte.
TRGBValue RGBOfLinear(const TLinearRGB& linear);

TXYZ XYZOf(const TLinearRGB& linear);
TLinearRGB LinearRGBOfXYZ(const TXYZ& xyz);

TOKLab OKLabOfXYZ(const TXYZ& xyz);
TXYZ XYZOfOKLab(const TOKLab& lab);
TOKLab OKLabOf(const TLinearRGB& linear);
TLinearRGB LinearRGBOfOKLab(const TOKLab& lab);

TOKLCH OKLCHOf(const TOKLab& lab);
TOKLab OKLabOfLCH(const TOKLCH& lch);

// The Euclidean distance in OKLab (CSS Color 4's deltaEOK).
double DeltaEOK(const TOKLab& a, const TOKLab& b);
