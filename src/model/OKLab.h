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

// Ottosson's own two steps from linear sRGB (his matrix M1 for linear sRGB
// to cone responses, their cube roots, his M2 to L, a and b), which the
// nearest passing colour searches with: every coefficient of M1 is positive,
// so each cone response grows with each of R, G and B, which bounds a whole
// box of colours at once. They agree with the route through XYZ above to
// about 1e-9; the search compares only values of its own route.
struct TConeRoots {
    double L = 0.0;
    double M = 0.0;
    double S = 0.0;
};

TConeRoots ConeRootsOfLinear(double r, double g, double b);
TOKLab OKLabOfConeRoots(const TConeRoots& cones);
TOKLab OKLabOfLinear(double r, double g, double b);

// An 8-bit sRGB colour (components clamped to 0..255), decoded by the
// contrast's LinearLight, by Ottosson's route.
TOKLab OKLabOfRGB(const TRGBValue& rgb);

// The square of ΔE_OK: (ΔL)² + (Δa)² + (Δb)², summed in this order.
double OKLabDistanceSquared(const TOKLab& x, const TOKLab& y);
