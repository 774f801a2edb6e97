/*
 * Turns two Lab colours into one distance. Chroma and hue are recomputed from a stretched a axis,
 * then the lightness, chroma and hue differences are each divided by a weight taken at the pair's
 * mean, and combined with a chroma-hue cross term.
 */
#include "model/DeltaE2000.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPow25To7 = 6103515625.0;  // 25^7

double Radians(double degrees) { return degrees * kPi / 180.0; }

// The hue angle in degrees, 0 to 360; 0 where a' and b are both zero.
double Hue(double b, double aPrime) {
    if (b == 0 && aPrime == 0) return 0;
    const double h = std::atan2(b, aPrime) * 180.0 / kPi;
    return h < 0 ? h + 360.0 : h;
}

}  // namespace

double DeltaE2000(const TLab& one, const TLab& two) {
    const double cMean = (std::hypot(one.A, one.B) + std::hypot(two.A, two.B)) / 2.0;
    const double c7 = std::pow(cMean, 7.0);
    // Both colours share this stretch: 0.5 at zero chroma, about 0.146 at mean chroma 25, near 0
    // for vivid pairs.
    const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + kPow25To7)));
    const double a1 = (1.0 + g) * one.A, a2 = (1.0 + g) * two.A;
    const double c1 = std::hypot(a1, one.B), c2 = std::hypot(a2, two.B);
    const double h1 = Hue(one.B, a1), h2 = Hue(two.B, a2);

    const double dL = two.L - one.L;
    const double dC = c2 - c1;
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        // Takes the short way round: 350 to 10 gives -340, then 20.
        if (dh > 180.0) dh -= 360.0;
        if (dh < -180.0) dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2.0));

    const double lMean = (one.L + two.L) / 2.0;
    const double cPrimeMean = (c1 + c2) / 2.0;
    // With a grey in the pair the sum stays unhalved: the grey's hue is 0, leaving the other's
    // hue.
    double hMean = h1 + h2;
    if (c1 * c2 != 0) {
        // Hues 10 and 340 sum to 350, become 710 and average 355, not 175.
        if (std::abs(h1 - h2) > 180.0) hMean += hMean < 360.0 ? 360.0 : -360.0;
        hMean /= 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                     0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cp7 = std::pow(cPrimeMean, 7.0);
    const double rC = 2.0 * std::sqrt(cp7 / (cp7 + kPow25To7));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sL = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sC = 1.0 + 0.045 * cPrimeMean;
    const double sH = 1.0 + 0.015 * cPrimeMean * t;
    const double rT = -std::sin(Radians(2.0 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    // The cross term can be negative, but rT stays above -2, so the sum under the root doesn't.
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}
