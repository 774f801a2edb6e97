/*
 * Converts between linear sRGB and Lab in both directions by way of XYZ. LabOf adapts to D50,
 * divides by the white point and applies F; LinearRGBOfLab takes the same steps backwards. Nothing
 * is clamped here, so values outside the usual ranges pass through the formulas.
 */
#include "model/CIELab.h"

#include <cmath>

namespace {

// The white points from the CIE's four-figure x, y chromaticities.
constexpr double kD50[3] = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// CSS Color 4's sample code: Bradford D65 to D50 and back.
constexpr double kD65ToD50[3][3] = {{1.0479298208405488, 0.022946793341019088, -0.05019222954313557},
                                    {0.029627815688159344, 0.990434484573249, -0.01707382502938514},
                                    {-0.009243058152591178, 0.015055144896577895, 0.7518742899580008}};
constexpr double kD50ToD65[3][3] = {{0.9554734527042182, -0.023098536874261423, 0.0632593086610217},
                                    {-0.028369706963208136, 1.0099954580058226, 0.021041398966943008},
                                    {0.012314001688319899, -0.020507696433477912, 1.3303659366080753}};

// CIE's exact fractions: 6^3/29^3 and 29^3/3^3.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

TXYZ Times(const double (&m)[3][3], const TXYZ& v) {
    return {m[0][0] * v.X + m[0][1] * v.Y + m[0][2] * v.Z, m[1][0] * v.X + m[1][1] * v.Y + m[1][2] * v.Z,
            m[2][0] * v.X + m[2][1] * v.Y + m[2][2] * v.Z};
}

// A cube root above kEpsilon and a straight line below it. Both give 6/29 at the join, so there is
// no step, and the line keeps the slope finite near black.
double F(double t) { return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0; }

}  // namespace

TLab LabOf(const TLinearRGB& linear) {
    const TXYZ d50 = Times(kD65ToD50, XYZOf(linear));
    const double fx = F(d50.X / kD50[0]), fy = F(d50.Y / kD50[1]), fz = F(d50.Z / kD50[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

TLinearRGB LinearRGBOfLab(const TLab& lab) {
    const double fy = (lab.L + 16.0) / 116.0;
    const double fx = lab.A / 500.0 + fy;
    const double fz = fy - lab.B / 200.0;
    const auto inverse = [](double f) { return f * f * f > kEpsilon ? f * f * f : (116.0 * f - 16.0) / kKappa; };
    // kKappa * kEpsilon is 8, the lightness at which F changes branch. Below it Y is linear in L:
    // L = 4 gives 4 / 903.3, about 0.0044.
    const double y = lab.L > kKappa * kEpsilon ? fy * fy * fy : lab.L / kKappa;
    const TXYZ d50{inverse(fx) * kD50[0], y * kD50[1], inverse(fz) * kD50[2]};
    return LinearRGBOfXYZ(Times(kD50ToD65, d50));
}
