/*
 * Converts colours between 8-bit sRGB, linear light, XYZ, OKLab and OKLCH with 3×3 matrices, a
 * transfer curve and cube roots, keeping no state. One route to OKLab passes through XYZ and has a
 * way back for each step. The other goes straight from linear light to cone roots and has none.
 * Both end in the same last matrix but reach it with different constants, so their results differ
 * slightly and should not be mixed in exact comparisons.
 */
#include "model/OKLab.h"

#include "model/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

using TMatrix = double[3][3];

struct TVector {
    double A, B, C;
};

TVector Times(const TMatrix& m, const TVector& v) {
    return {m[0][0] * v.A + m[0][1] * v.B + m[0][2] * v.C, m[1][0] * v.A + m[1][1] * v.B + m[1][2] * v.C,
            m[2][0] * v.A + m[2][1] * v.B + m[2][2] * v.C};
}

// CSS Color 4's sample code (conversions.js): linear sRGB to XYZ D65 and back.
constexpr TMatrix kLinearToXYZ{{0.41239079926595934, 0.357584339383878, 0.1804807884018343},
                               {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
                               {0.01933081871559182, 0.11919477979462598, 0.9505321522496607}};
// Each inverse is a rounded constant of its own, so a round trip comes back close but not bit for
// bit; a changed matrix needs its partner changed too.
constexpr TMatrix kXYZToLinear{{3.2409699419045226, -1.537383177570094, -0.4986107602930034},
                               {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
                               {0.05563007969699366, -0.20397695888897652, 1.0569715142428786}};

// The same code's XYZ D65 to OKLab: Ottosson's LMS matrices, recalculated
// there for the white point CSS uses.
constexpr TMatrix kXYZToLMS{{0.8190224432164319, 0.3619062562801221, -0.12887378261216414},
                            {0.0329836671980271, 0.9292868468965546, 0.03614466816999844},
                            {0.048177199566046255, 0.26423952494422764, 0.6335478258136937}};
constexpr TMatrix kLMSToOKLab{{0.2104542553, 0.7936177850, -0.0040720468},
                              {1.9779984951, -2.4285922050, 0.4505937099},
                              {0.0259040371, 0.7827717662, -0.8086757660}};
constexpr TMatrix kLMSToXYZ{{1.2268798733741557, -0.5578149965554813, 0.28139105017721583},
                            {-0.04057576262431372, 1.1122868293970594, -0.07171106666151701},
                            {-0.07637294974672142, -0.4214933239627914, 1.5869240244272418}};
constexpr TMatrix kOKLabToLMS{{0.99999999845051981432, 0.39633779217376785678, 0.21580375806075880339},
                              {1.0000000088817607767, -0.1055613423236563494, -0.063854174771705903402},
                              {1.0000000546724109177, -0.089484182094965759684, -1.2914855378640917399}};

// Clamping comes first, so values outside the gamut end at 0 or 255. Linear 0.5 encodes to about
// 0.7354, times 255 is 187.52, and adding a half before the floor gives 188.
int Byte(double linear) {
    const double coded = LinearToSRGB(std::clamp(linear, 0.0, 1.0));
    return static_cast<int>(std::floor(coded * 255.0 + 0.5));
}

}  // namespace

double SRGBToLinear(double coded) {
    const double a = std::abs(coded);
    // Byte 10 (0.0392) takes this straight part, byte 11 (0.0431) the power curve.
    if (a <= 0.04045) return coded / 12.92;
    // The power is taken of the magnitude and the sign put back, because pow of a negative base
    // with a fractional exponent gives NaN.
    return std::copysign(std::pow((a + 0.055) / 1.055, 2.4), coded);
}

double LinearToSRGB(double linear) {
    const double a = std::abs(linear);
    // This limit is 0.04045 / 12.92, so each branch undoes its counterpart in SRGBToLinear.
    if (a <= 0.0031308) return linear * 12.92;
    return std::copysign(1.055 * std::pow(a, 1.0 / 2.4) - 0.055, linear);
}

TLinearRGB LinearRGBOf(const TRGBValue& rgb) {
    return {SRGBToLinear(ClampByte(rgb.R) / 255.0), SRGBToLinear(ClampByte(rgb.G) / 255.0),
            SRGBToLinear(ClampByte(rgb.B) / 255.0)};
}

TRGBValue RGBOfLinear(const TLinearRGB& linear) { return {Byte(linear.R), Byte(linear.G), Byte(linear.B)}; }

TXYZ XYZOf(const TLinearRGB& linear) {
    const TVector v = Times(kLinearToXYZ, {linear.R, linear.G, linear.B});
    return {v.A, v.B, v.C};
}

TLinearRGB LinearRGBOfXYZ(const TXYZ& xyz) {
    const TVector v = Times(kXYZToLinear, {xyz.X, xyz.Y, xyz.Z});
    return {v.A, v.B, v.C};
}

TOKLab OKLabOfXYZ(const TXYZ& xyz) {
    const TVector lms = Times(kXYZToLMS, {xyz.X, xyz.Y, xyz.Z});
    // cbrt takes negative values, which colours outside the gamut can produce here.
    const TVector lab = Times(kLMSToOKLab, {std::cbrt(lms.A), std::cbrt(lms.B), std::cbrt(lms.C)});
    return {lab.A, lab.B, lab.C};
}

TXYZ XYZOfOKLab(const TOKLab& lab) {
    // The steps of OKLabOfXYZ in reverse; cubing by multiplication keeps the sign.
    const TVector n = Times(kOKLabToLMS, {lab.L, lab.A, lab.B});
    const TVector xyz = Times(kLMSToXYZ, {n.A * n.A * n.A, n.B * n.B * n.B, n.C * n.C * n.C});
    return {xyz.A, xyz.B, xyz.C};
}

TOKLab OKLabOf(const TLinearRGB& linear) { return OKLabOfXYZ(XYZOf(linear)); }

// Nothing is clamped, so an OKLab point outside the sRGB gamut gives components below 0 or above
// 1.
TLinearRGB LinearRGBOfOKLab(const TOKLab& lab) { return LinearRGBOfXYZ(XYZOfOKLab(lab)); }

TOKLCH OKLCHOf(const TOKLab& lab) {
    double h = std::atan2(lab.B, lab.A) * 180.0 / kPi;
    // atan2 gives -180 to 180 degrees; A = 0, B = -0.1 gives -90, which becomes 270.
    if (h < 0) h += 360.0;
    return {lab.L, std::hypot(lab.A, lab.B), h};
}

TOKLab OKLabOfLCH(const TOKLCH& lch) {
    const double h = lch.H * kPi / 180.0;
    return {lch.L, lch.C * std::cos(h), lch.C * std::sin(h)};
}

double DeltaEOK(const TOKLab& a, const TOKLab& b) {
    const double dl = a.L - b.L, da = a.A - b.A, db = a.B - b.B;
    return std::sqrt(dl * dl + da * da + db * db);
}

// Each row sums to 1 within rounding, so a grey gives three nearly equal roots: 0.125 in all
// components gives about 0.5 three times.
TConeRoots ConeRootsOfLinear(double r, double g, double b) {
    return {std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b),
            std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b),
            std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b)};
}

// Each row of this matrix has a negative coefficient, so L, a and b do not all rise with the
// roots.
TOKLab OKLabOfConeRoots(const TConeRoots& c) {
    const TVector lab = Times(kLMSToOKLab, {c.L, c.M, c.S});
    return {lab.A, lab.B, lab.C};
}

TOKLab OKLabOfLinear(double r, double g, double b) { return OKLabOfConeRoots(ConeRootsOfLinear(r, g, b)); }

TOKLab OKLabOfRGB(const TRGBValue& rgb) {
    return OKLabOfLinear(LinearLight(rgb.R), LinearLight(rgb.G), LinearLight(rgb.B));
}

// Leaving out the square root keeps the order of distances, but the result compares only with
// other squares: 0.02 apart gives 0.0004.
double OKLabDistanceSquared(const TOKLab& x, const TOKLab& y) {
    const double dL = x.L - y.L;
    const double dA = x.A - y.A;
    const double dB = x.B - y.B;
    return dL * dL + dA * dA + dB * dB;
}
