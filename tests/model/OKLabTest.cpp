// OKLab against the reference table of its definition: Björn Ottosson, "A
// perceptual color space for image processing" (2020), the table "Table of
// example XYZ and OKLab pairs" (D65 white and the three unit vectors of
// XYZ, given to three decimals). The model converts from linear sRGB, so each
// XYZ is first brought to linear sRGB by the inverse matrix of the sRGB
// standard (IEC 61966-2-1:1999, four decimals); together with the table's
// three decimals that allows 0.002.

#include "model/OKLab.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct OttossonPair {
    const char* name;
    double x, y, z;
    double l, a, b;
};

void PrintTo(const OttossonPair& p, std::ostream* os) { *os << p.name; }

constexpr OttossonPair kOttossonTable[] = {
    {"D65 white", 0.950, 1.000, 1.089, 1.000, 0.000, 0.000},
    {"X", 1.000, 0.000, 0.000, 0.450, 1.236, -0.019},
    {"Y", 0.000, 1.000, 0.000, 0.922, -0.671, 0.263},
    {"Z", 0.000, 0.000, 1.000, 0.153, -1.415, -0.449},
};

constexpr double kTableTolerance = 0.002;

class OttossonLinearRouteTable : public ::testing::TestWithParam<OttossonPair> {};

TEST_P(OttossonLinearRouteTable, XYZToOKLab) {
    const OttossonPair& p = GetParam();
    const double r = 3.2406 * p.x - 1.5372 * p.y - 0.4986 * p.z;
    const double g = -0.9689 * p.x + 1.8758 * p.y + 0.0415 * p.z;
    const double b = 0.0557 * p.x - 0.2040 * p.y + 1.0570 * p.z;
    const TOKLab lab = OKLabOfLinear(r, g, b);
    EXPECT_NEAR(lab.L, p.l, kTableTolerance);
    EXPECT_NEAR(lab.A, p.a, kTableTolerance);
    EXPECT_NEAR(lab.B, p.b, kTableTolerance);
}

INSTANTIATE_TEST_SUITE_P(Reference, OttossonLinearRouteTable, ::testing::ValuesIn(kOttossonTable),
                         testsupport::TPrintedCaseName());

// The rows of M1 for linear sRGB sum to 1, those of M2 to 1, 0 and 0, as far
// as their ten published decimals go (within 4e-8): every grey is without
// colour, white is L 1 and black the origin.
constexpr double kCoefficientTolerance = 1e-7;
TEST(OKLab, BlackAndWhite) {
    const TOKLab black = OKLabOfRGB({0, 0, 0});
    EXPECT_EQ(black.L, 0.0);
    EXPECT_EQ(black.A, 0.0);
    EXPECT_EQ(black.B, 0.0);
    const TOKLab white = OKLabOfRGB({255, 255, 255});
    EXPECT_NEAR(white.L, 1.0, kCoefficientTolerance);
    EXPECT_NEAR(white.A, 0.0, kCoefficientTolerance);
    EXPECT_NEAR(white.B, 0.0, kCoefficientTolerance);
}

TEST(OKLab, GreysHaveNoColour) {
    for (int v = 0; v <= 255; v += 17) {
        const TOKLab grey = OKLabOfRGB({v, v, v});
        EXPECT_NEAR(grey.A, 0.0, kCoefficientTolerance) << v;
        EXPECT_NEAR(grey.B, 0.0, kCoefficientTolerance) << v;
    }
}

TEST(OKLab, CodesAreDecodedAndClamped) {
    const TOKLab coded = OKLabOfRGB({300, 128, -4});
    const TOKLab linear = OKLabOfLinear(1.0, 0.21586050011389926, 0.0);
    EXPECT_DOUBLE_EQ(coded.L, linear.L);
    EXPECT_DOUBLE_EQ(coded.A, linear.A);
    EXPECT_DOUBLE_EQ(coded.B, linear.B);
}

TEST(OKLab, DistanceSquared) {
    EXPECT_EQ(OKLabDistanceSquared({0.5, 0.1, -0.2}, {0.5, 0.1, -0.2}), 0.0);
    EXPECT_DOUBLE_EQ(OKLabDistanceSquared({1.0, 0.0, 0.0}, {0.0, 0.0, 0.0}), 1.0);
    EXPECT_DOUBLE_EQ(OKLabDistanceSquared({0.0, 0.3, 0.0}, {0.0, 0.0, -0.4}), 0.25);
}

}  // namespace
