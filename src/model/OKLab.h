#pragma once
// OKLab (Björn Ottosson, "A perceptual color space for image processing",
// 2020): linear sRGB to cone responses by his matrix M1 for linear sRGB, their
// cube roots, and those to L, a and b by his matrix M2. L runs from 0 (black)
// to 1 (white); the Euclidean distance in it is the colour difference
// ΔE_OK. Every coefficient of M1 is positive, so each cone response grows
// with each of R, G and B.

#include "model/ColorTypes.h"

struct TOKLab {
    double L = 0.0;
    double A = 0.0;
    double B = 0.0;
};

// The cube roots of the three cone responses (l', m', s') of linear sRGB.
struct TConeRoots {
    double L = 0.0;
    double M = 0.0;
    double S = 0.0;
};

// The two steps of the conversion, and the whole of it.
TConeRoots ConeRootsOfLinear(double r, double g, double b);
TOKLab OKLabOfConeRoots(const TConeRoots& cones);
TOKLab OKLabOfLinear(double r, double g, double b);

// An 8-bit sRGB colour (components clamped to 0..255), decoded by LinearLight.
TOKLab OKLabOf(const TRGBValue& rgb);

// The square of ΔE_OK: (ΔL)² + (Δa)² + (Δb)², summed in this order.
double OKLabDistanceSquared(const TOKLab& x, const TOKLab& y);
