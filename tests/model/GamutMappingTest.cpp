// CSS Color 4's gamut mapping into sRGB: a colour inside as it is, white and
// black at the ends of lightness, and out-of-gamut colours brought in along
// their OKLCH chroma to within a just noticeable difference of the clipped
// colour, not clipped outright.

#include "model/GamutMapping.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

TLinearRGB LinearOfLCH(double l, double c, double h) { return LinearRGBOfOKLab(OKLabOfLCH({l, c, h})); }

TOKLab OKLabOfCoded(const TCodedRGB& c) { return OKLabOf({SRGBToLinear(c.R), SRGBToLinear(c.G), SRGBToLinear(c.B)}); }

double HueDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

TEST(GamutMapping, KeepsAColourInside) {
    const TCodedRGB c = GamutMapped({SRGBToLinear(0.2), SRGBToLinear(0.4), SRGBToLinear(0.8)});
    EXPECT_NEAR(c.R, 0.2, 1e-12);
    EXPECT_NEAR(c.G, 0.4, 1e-12);
    EXPECT_NEAR(c.B, 0.8, 1e-12);
}

TEST(GamutMapping, WhiteAndBlackAtTheEndsOfLightness) {
    const TCodedRGB white = GamutMapped(LinearOfLCH(1.0, 0.3, 150));
    const TCodedRGB black = GamutMapped(LinearOfLCH(0.0, 0.3, 150));
    EXPECT_EQ(PackRGB(BytesOf(white)), 0xFFFFFFu);
    EXPECT_EQ(PackRGB(BytesOf(black)), 0x000000u);
}

struct OutsideCase {
    double l, c, h;
};

void PrintTo(const OutsideCase& c, std::ostream* os) { *os << "oklch " << c.l << ' ' << c.c << ' ' << c.h; }

class OutsideGamut : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideGamut, ReducesChromaNotLightnessOrHue) {
    const OutsideCase& c = GetParam();
    const TCodedRGB mapped = GamutMapped(LinearOfLCH(c.l, c.c, c.h));
    for (double v : {mapped.R, mapped.G, mapped.B}) {
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0);
    }
    const TOKLCH result = OKLCHOf(OKLabOfCoded(mapped));
    // Within the JND of the colour on the chroma line: lightness and hue
    // nearly kept, chroma reduced.
    EXPECT_NEAR(result.L, c.l, 0.02);
    EXPECT_LT(HueDistance(result.H, c.h), 5.0);
    EXPECT_LT(result.C, c.c);
    // Clipping alone moves the colour further than the mapping does.
    const TLinearRGB origin = LinearOfLCH(c.l, c.c, c.h);
    const auto clip = [](double linear) { return std::clamp(LinearToSRGB(linear), 0.0, 1.0); };
    const TCodedRGB clipped{clip(origin.R), clip(origin.G), clip(origin.B)};
    const TOKLab originLab = OKLabOfLCH({c.l, c.c, c.h});
    EXPECT_LT(std::abs(OKLCHOf(OKLabOfCoded(mapped)).L - c.l), std::abs(OKLCHOf(OKLabOfCoded(clipped)).L - c.l) + 1e-9);
    EXPECT_GT(DeltaEOK(OKLabOfCoded(clipped), originLab), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Table, OutsideGamut,
                         ::testing::Values(OutsideCase{0.7, 0.4, 150}, OutsideCase{0.5, 0.35, 30},
                                           OutsideCase{0.9, 0.3, 200}, OutsideCase{0.3, 0.3, 264},
                                           OutsideCase{0.6, 0.5, 330}),
                         testsupport::TPrintedCaseName());

}  // namespace
