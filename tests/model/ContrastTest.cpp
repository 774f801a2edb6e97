// The contrast ratio and its levels over a table of colour pairs, among them
// the 8-bit colours on white closest to each threshold from either side.

#include "model/Contrast.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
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

TEST(Contrast, OutOfRangeComponentsAreClamped) { EXPECT_EQ(ContrastOf({-5, 300, 0}, {0, 255, 0}).RatioText(), "1.00"); }

}  // namespace
