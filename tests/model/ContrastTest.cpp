// The contrast ratio and its levels over a table of colour pairs, among them
// the 8-bit colours on white closest to each threshold from either side.

#include "model/Contrast.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

namespace {

TRGBValue Hex(std::uint32_t rgb) {
    return {static_cast<std::int32_t>(rgb >> 16), static_cast<std::int32_t>((rgb >> 8) & 0xFF),
            static_cast<std::int32_t>(rgb & 0xFF)};
}

struct ContrastCase {
    const char* name;
    std::uint32_t text, background;
    const char* ratio;
    bool aa, aaLarge, aaa, aaaLarge;
};

void PrintTo(const ContrastCase& c, std::ostream* os) { *os << c.name; }

// Exact ratios of the near-threshold colours (from an independent
// double-precision computation): #989a30 2.9999998, #e969a1 3.0000002,
// #9a6c5a 4.4999999, #7c7290 4.5000006, #960fb1 6.9999987, #33642c 7.0000003.
const ContrastCase kCases[] = {
    {"black on white", 0x000000, 0xFFFFFF, "21.00", true, true, true, true},
    {"white on black", 0xFFFFFF, 0x000000, "21.00", true, true, true, true},
    {"grey 777777 on white", 0x777777, 0xFFFFFF, "4.47", false, true, false, false},
    {"equal colours", 0x3366CC, 0x3366CC, "1.00", false, false, false, false},
    {"black on black", 0x000000, 0x000000, "1.00", false, false, false, false},
    {"just under 3", 0x989A30, 0xFFFFFF, "2.99", false, false, false, false},
    {"just over 3", 0xE969A1, 0xFFFFFF, "3.00", false, true, false, false},
    {"just under 4.5", 0x9A6C5A, 0xFFFFFF, "4.49", false, true, false, false},
    {"just over 4.5", 0x7C7290, 0xFFFFFF, "4.50", true, true, false, true},
    {"just under 7", 0x960FB1, 0xFFFFFF, "6.99", true, true, false, true},
    {"just over 7", 0x33642C, 0xFFFFFF, "7.00", true, true, true, true},
    {"pure red on white", 0xFF0000, 0xFFFFFF, "3.99", false, true, false, false},
    {"dark linear segment", 0x0A0A0A, 0x000000, "1.06", false, false, false, false},
    // Ratios (from the same independent computation) a few 1e-10 under a
    // threshold: C14E60 on 00000D 4.4999999996, 662EEF on 00003D 2.9999999995.
    {"under 4.5 by 4e-10", 0xC14E60, 0x00000D, "4.49", false, true, false, false},
    {"under 3 by 5e-10", 0x662EEF, 0x00003D, "2.99", false, false, false, false},
};

class ContrastTable : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastTable, RatioAndLevels) {
    const ContrastCase& c = GetParam();
    const TContrast contrast = ContrastOf(Hex(c.text), Hex(c.background));
    EXPECT_EQ(contrast.RatioText(), c.ratio);
    EXPECT_EQ(contrast.AA, c.aa);
    EXPECT_EQ(contrast.AALarge, c.aaLarge);
    EXPECT_EQ(contrast.AAA, c.aaa);
    EXPECT_EQ(contrast.AAALarge, c.aaaLarge);
    // The order of the two colours does not matter.
    EXPECT_EQ(ContrastOf(Hex(c.background), Hex(c.text)).Hundredths, contrast.Hundredths);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ContrastTable, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(Contrast, LuminanceEnds) {
    EXPECT_EQ(RelativeLuminance(Hex(0x000000)), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(Hex(0xFFFFFF)), 1.0);
}

// Relative luminance as WCAG 2.x defines it ("relative luminance" in its
// glossary: each component c/255 divided by 12.92 at or below 0.03928, else
// ((c/255 + 0.055) / 1.055) ^ 2.4; then 0.2126 R + 0.7152 G + 0.0722 B),
// worked out independently in double precision.
struct LuminanceCase {
    std::uint32_t color;
    double luminance;
};

std::string CodeName(std::uint32_t color) {
    std::ostringstream name;
    name << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << color;
    return name.str();
}

class LuminanceTable : public ::testing::TestWithParam<LuminanceCase> {};

TEST_P(LuminanceTable, FollowsTheDefinition) {
    EXPECT_NEAR(RelativeLuminance(Hex(GetParam().color)), GetParam().luminance, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Definition, LuminanceTable,
    ::testing::Values(LuminanceCase{0x808080, 0.21586050011389926}, LuminanceCase{0x777777, 0.184474994500441},
                      LuminanceCase{0x0A0A0A, 0.003035269835488375}, LuminanceCase{0x3366CC, 0.14566183081361617},
                      LuminanceCase{0x4A90E2, 0.26893350538509037}, LuminanceCase{0xFF0000, 0.2126},
                      LuminanceCase{0x00FF00, 0.7152}, LuminanceCase{0x0000FF, 0.0722}),
    [](const auto& info) { return CodeName(info.param.color); });

TEST(Contrast, LinearLightOfTheLinearSegment) {
    EXPECT_EQ(LinearLight(0), 0.0);
    EXPECT_DOUBLE_EQ(LinearLight(1), 0.0003035269835488375);
    EXPECT_DOUBLE_EQ(LinearLight(10), 0.003035269835488375);
    EXPECT_EQ(LinearLight(255), 1.0);
    EXPECT_EQ(LinearLight(-3), 0.0);
    EXPECT_EQ(LinearLight(256), 1.0);
}

TEST(Contrast, RatioOfLuminances) {
    EXPECT_DOUBLE_EQ(ContrastRatio(1.0, 0.0), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0.0, 1.0), 21.0);
    EXPECT_EQ(ContrastRatio(0.3, 0.3), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0.2, 0.0), 5.0);
}

TEST(Contrast, RequiredRatios) {
    EXPECT_EQ(RequiredRatio(TContrastLevel::AA), 4.5);
    EXPECT_EQ(RequiredRatio(TContrastLevel::AAA), 7.0);
    EXPECT_EQ(RequiredRatio(TContrastLevel::AALarge), 3.0);
}

TEST(Contrast, OutOfRangeComponentsAreClamped) { EXPECT_EQ(ContrastOf({-5, 300, 0}, {0, 255, 0}).RatioText(), "1.00"); }

}  // namespace
