// The CSS Color 4 functions as the colour reader takes them (the examples of
// CSS Color 4 itself, refusals), the oklch() form written and read back, and
// OKLab against Ottosson's reference table.

#include "model/CSSColor4Text.h"
#include "CaseNames.h"
#include "model/ColorText.h"
#include "model/OKLab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

TRGBValue Hex(std::uint32_t rgb) {
    return {static_cast<std::int32_t>(rgb >> 16), static_cast<std::int32_t>((rgb >> 8) & 0xFF),
            static_cast<std::int32_t>(rgb & 0xFF)};
}

// CSS Color 4's examples: a colour text and the rgb() percentages the
// specification shows beside it (given to two decimals and computed there
// with its own rounding of the constants, so each byte may lie one away;
// for a colour outside sRGB the swatch shows a gamut-mapped colour of an
// earlier draft's mapping, which lies up to two away).
struct ExampleCase {
    const char* text;
    double r, g, b;  // percent
    double bytes = 1.0;
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.text; }

class SpecificationExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(SpecificationExample, ReadsAsShown) {
    const ExampleCase& c = GetParam();
    const std::optional<TRGBValue> rgb = ParseColorText(c.text);
    ASSERT_TRUE(rgb) << c.text;
    EXPECT_NEAR(rgb->R, c.r * 2.55, c.bytes);
    EXPECT_NEAR(rgb->G, c.g * 2.55, c.bytes);
    EXPECT_NEAR(rgb->B, c.b * 2.55, c.bytes);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CSSColor4, SpecificationExample, ::testing::Values(
    // "Specifying Lab and LCH"
    ExampleCase{"lab(29.2345% 39.3825 20.0664)", 49.06, 13.87, 15.9},
    ExampleCase{"lab(52.2345 40.1645 59.9971)", 77.61, 36.34, 2.45},
    ExampleCase{"lab(60.2345 -5.3654 58.956)", 61.65, 57.51, 9.28},
    ExampleCase{"lab(62.2345% -34.9638 47.7721)", 40.73, 65.12, 22.35},
    ExampleCase{"lab(67.5345 -8.6911 -41.6019)", 38.29, 67.27, 93.85},
    ExampleCase{"lab(29.69% 44.888% -29.04%)", 50.2, 0, 50.2},
    ExampleCase{"lch(29.2345% 44.2 27)", 49.06, 13.87, 15.9},
    ExampleCase{"lch(52.2345% 72.2 56.2)", 77.61, 36.34, 2.45},
    ExampleCase{"lch(60.2345 59.2 95.2)", 61.65, 57.51, 9.28},
    ExampleCase{"lch(62.2345% 59.2 126.2)", 40.73, 65.12, 22.35},
    ExampleCase{"lch(67.5345% 42.5 258.2)", 38.29, 67.27, 93.85},
    // "Specifying Oklab and OkLCh"
    ExampleCase{"oklab(40.101% 0.1147 0.0453)", 49.06, 13.87, 15.9},
    ExampleCase{"oklab(59.686% 0.1009 0.1192)", 77.61, 36.34, 2.45},
    ExampleCase{"oklab(0.65125 -0.0320 0.1274)", 61.65, 57.51, 9.28},
    ExampleCase{"oklab(66.016% -0.1084 0.1114)", 40.73, 65.12, 22.35},
    ExampleCase{"oklab(72.322% -0.0465 -0.1150)", 38.29, 67.27, 93.85},
    ExampleCase{"oklch(40.101% 0.12332 21.555)", 49.06, 13.87, 15.9},
    ExampleCase{"oklch(59.686% 0.15619 49.7694)", 77.61, 36.34, 2.45},
    ExampleCase{"oklch(0.65125 0.13138 104.097)", 61.65, 57.51, 9.28},
    ExampleCase{"oklch(0.66016 0.15546 134.231)", 40.73, 65.12, 22.35},
    ExampleCase{"oklch(72.322% 0.12403 247.996)", 38.29, 67.27, 93.85},
    // The serialisation sections' examples and the colours they show.
    ExampleCase{"lab(56.200% 0.000 83.600)", 60.7, 52.23, 0, 2.0},  // blue -18 % before mapping
    ExampleCase{"lab(56.200% 0.000 66.88%)", 60.7, 52.23, 0, 2.0},
    ExampleCase{"lch(37% 105.0 305.00)", 41.66, 15.34, 90.66},
    ExampleCase{"oklab(54.0% -0.10 -0.02)", 0, 50.52, 49.07},
    ExampleCase{"oklch(56.43% 0.0900 123.40)", 42.07, 49.6, 25.23},
    ExampleCase{"oklch(53.85% 0.1725 320.67 / 70%)", 60, 26.67, 66.67},
    // "HWB Colors"
    ExampleCase{"hwb(150 20% 10%)", 20, 90, 55},
    ExampleCase{"hwb(45 40% 80%)", 33.33, 33.33, 33.33}),
    testsupport::TPrintedCaseName());
// clang-format on

// Texts with one exact colour.
struct ExactCase {
    const char* text;
    std::optional<std::uint32_t> rgb;  // nothing: refused
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.text; }

class ExactColour : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactColour, OrRefused) {
    const ExactCase& c = GetParam();
    const std::optional<TRGBValue> rgb = ParseColorText(c.text);
    ASSERT_EQ(rgb.has_value(), c.rgb.has_value()) << c.text;
    if (rgb) {
        EXPECT_EQ(PackRGB(*rgb), *c.rgb) << std::hex << PackRGB(*rgb);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ExactColour, ::testing::Values(
    // CSS Color 4's note: "sRGB blue is lab(29.567% 68.298 -112.0294) while
    // sRGB yellow is lab(97.607% -15.753 93.388)".
    ExactCase{"lab(29.567% 68.298 -112.0294)", 0x0000FF},
    ExactCase{"lab(97.607% -15.753 93.388)", 0xFFFF00},
    // Red in OKLab and OKLCH as CSS Color 4's sample code gives it.
    ExactCase{"oklab(0.627955 0.224863 0.125846)", 0xFF0000},
    ExactCase{"oklch(0.627955 0.257683 29.2339)", 0xFF0000},
    ExactCase{"oklch(62.7955% 64.42075% 29.2339deg)", 0xFF0000},
    // The HWB table of CSS Color 4 (0 degrees, 20 % white, 20 % black; 30
    // degrees pure: 127.5 rounds up), and whiteness and blackness adding up
    // to 100 % or more.
    ExactCase{"hwb(0 20% 20%)", 0xCC3333},
    ExactCase{"hwb(30 0% 0%)", 0xFF8000},
    ExactCase{"hwb(0.5turn 0% 0%)", 0x00FFFF},
    ExactCase{"hwb(none 100% 0%)", 0xFFFFFF},
    ExactCase{"hwb(90 50 50)", 0x808080},
    ExactCase{"HWB(120DEG 0% 0% / 0.5)", 0x00FF00},
    // Lightness clamped at parsed-value time; beyond it white or black.
    ExactCase{"lab(100 0 0)", 0xFFFFFF}, ExactCase{"lab(150% 20 20)", 0xFFFFFF},
    ExactCase{"lab(-10 0 0)", 0x000000}, ExactCase{"lch(0% 50 20)", 0x000000},
    ExactCase{"oklab(1 0 0)", 0xFFFFFF}, ExactCase{"oklch(120% 0.2 30)", 0xFFFFFF},
    ExactCase{"oklab(0 0.1 0.1)", 0x000000}, ExactCase{"oklab(none none none)", 0x000000},
    // none, blanks, "/" without blanks, any alpha.
    ExactCase{"  oklch(1 none none)  ", 0xFFFFFF},
    ExactCase{"oklch(0.627955 0.257683 29.2339/none)", 0xFF0000},
    ExactCase{"oklch(0.627955 0.257683 29.2339 /50%)", 0xFF0000},
    ExactCase{"oklch(0.627955\t0.257683 0.5102312rad)", 0xFF0000},
    ExactCase{"oklch(0.627955 0.257683 +2.92339e1)", 0xFF0000},
    // Refused: commas, a missing or extra component, a bad alpha, units.
    ExactCase{"lab(50, 0, 0)", std::nullopt}, ExactCase{"oklch(0.5 0.1)", std::nullopt},
    ExactCase{"oklab(0.5 0 0 0)", std::nullopt}, ExactCase{"oklab(0.5 0 0 /)", std::nullopt},
    ExactCase{"oklab(0.5 0 0 / 1 / 1)", std::nullopt}, ExactCase{"oklab(0.5 / 0 0 0)", std::nullopt},
    ExactCase{"oklch(0.5 0.1 10px)", std::nullopt}, ExactCase{"lab(50deg 0 0)", std::nullopt},
    ExactCase{"lch(50 10deg 0)", std::nullopt}, ExactCase{"oklab(0.5 0 0 / 1deg)", std::nullopt},
    ExactCase{"hwb(0 -10% 0%)", std::nullopt}, ExactCase{"hwb(0, 10%, 0%)", std::nullopt},
    ExactCase{"lab(. 0 0)", std::nullopt}, ExactCase{"lab(1e 0 0)", std::nullopt},
    ExactCase{"lab(nan 0 0)", std::nullopt}, ExactCase{"lab(1e999 0 0)", std::nullopt},
    ExactCase{"oklab()", std::nullopt}, ExactCase{"lab(nonee 0 0)", std::nullopt},
    // A chroma whose light overflows the double (found by the fuzzer).
    ExactCase{"lch(20 1e131 5630)", std::nullopt}, ExactCase{"lch(50 1e300 0)", std::nullopt}),
    testsupport::TPrintedCaseName());
// clang-format on

// What OKLCHFunctionText writes.
struct WrittenCase {
    std::uint32_t rgb;
    const char* text;
};

void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.text; }

class WrittenOKLCH : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenOKLCH, Text) { EXPECT_EQ(OKLCHFunctionText(Hex(GetParam().rgb)), GetParam().text); }

// Red is oklch(0.6279554 0.2576833 29.2338852) (CSS Color 4's sample code):
// five decimals of L, as a percentage, and of C, rounded half up.
INSTANTIATE_TEST_SUITE_P(Table, WrittenOKLCH,
                         ::testing::Values(WrittenCase{0xFF0000, "oklch(62.796% 0.25768 29.234)"},
                                           WrittenCase{0xFFFFFF, "oklch(100% 0 0)"},
                                           WrittenCase{0x000000, "oklch(0% 0 0)"},
                                           WrittenCase{0x808080, "oklch(59.987% 0 0)"}),
                         testsupport::TPrintedCaseName());

// Every written oklch() reads back as the same colour.
TEST(WrittenOKLCHReadBack, SameColour) {
    int checked = 0;
    for (std::uint32_t packed = 0; packed <= 0xFFFFFF; packed += 0x000107) {
        const std::string text = OKLCHFunctionText(Hex(packed));
        const std::optional<TRGBValue> back = ParseColorText(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(PackRGB(*back), packed) << text;
        ++checked;
    }
    for (std::uint32_t packed : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFF00u, 0x00FFFFu, 0xFF00FFu, 0xFFFFFFu}) {
        EXPECT_EQ(ParseColorText(OKLCHFunctionText(Hex(packed))).value_or(TRGBValue{-1, -1, -1}), Hex(packed));
    }
    EXPECT_GT(checked, 60000);
}

// Ottosson, "A perceptual color space for image processing" (2020): XYZ
// (D65) and its OKLab, to the three decimals published.
struct OttossonCase {
    TXYZ xyz;
    TOKLab lab;
};

void PrintTo(const OttossonCase& c, std::ostream* os) { *os << c.xyz.X << ' ' << c.xyz.Y << ' ' << c.xyz.Z; }

class OttossonTable : public ::testing::TestWithParam<OttossonCase> {};

TEST_P(OttossonTable, ThreeDecimals) {
    const OttossonCase& c = GetParam();
    const TOKLab lab = OKLabOfXYZ(c.xyz);
    EXPECT_NEAR(lab.L, c.lab.L, 0.0005);
    EXPECT_NEAR(lab.A, c.lab.A, 0.0005);
    EXPECT_NEAR(lab.B, c.lab.B, 0.0005);
    const TXYZ back = XYZOfOKLab(lab);
    EXPECT_NEAR(back.X, c.xyz.X, 1e-9);
    EXPECT_NEAR(back.Y, c.xyz.Y, 1e-9);
    EXPECT_NEAR(back.Z, c.xyz.Z, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Published, OttossonTable,
                         ::testing::Values(OttossonCase{{0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
                                           OttossonCase{{1.000, 0.000, 0.000}, {0.450, 1.236, -0.019}},
                                           OttossonCase{{0.000, 1.000, 0.000}, {0.922, -0.671, 0.263}},
                                           OttossonCase{{0.000, 0.000, 1.000}, {0.153, -1.415, -0.449}}),
                         testsupport::TPrintedCaseName());

}  // namespace
