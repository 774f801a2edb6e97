#include "model/OKLab.h"

#include "model/Contrast.h"

#include <cmath>

TConeRoots ConeRootsOfLinear(double r, double g, double b) {
    return {std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b),
            std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b),
            std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b)};
}

TOKLab OKLabOfConeRoots(const TConeRoots& c) {
    return {0.2104542553 * c.L + 0.7936177850 * c.M - 0.0040720468 * c.S,
            1.9779984951 * c.L - 2.4285922050 * c.M + 0.4505937099 * c.S,
            0.0259040371 * c.L + 0.7827717662 * c.M - 0.8086757660 * c.S};
}

TOKLab OKLabOfLinear(double r, double g, double b) { return OKLabOfConeRoots(ConeRootsOfLinear(r, g, b)); }

TOKLab OKLabOf(const TRGBValue& rgb) {
    return OKLabOfLinear(LinearLight(rgb.R), LinearLight(rgb.G), LinearLight(rgb.B));
}

double OKLabDistanceSquared(const TOKLab& x, const TOKLab& y) {
    const double dL = x.L - y.L;
    const double dA = x.A - y.A;
    const double dB = x.B - y.B;
    return dL * dL + dA * dA + dB * dB;
}
