// The mean colour of an area over a table of pixel sets, against values
// worked out by hand from the sRGB transfer function of IEC 61966-2-1:
//   decode  c = v / 255;  L = c / 12.92 for c <= 0.04045, else ((c + 0.055) / 1.055)^2.4
//   encode  c = 12.92 L for L <= 0.0031308, else 1.055 L^(1/2.4) - 0.055;  v = round(255 c)
// Decoded: 0x00 0, 0xFF 1, 0x0A 0.0030353, 0x33 0.0331048, 0x66 0.1328683,
// 0xCC 0.6038273.

#include "model/AreaMean.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "CaseNames.h"

namespace {

TRGBValue Hex(std::uint32_t rgb) { return UnpackRGB(rgb); }

struct MeanCase {
    const char* name;
    std::vector<std::pair<std::uint32_t, int>> pixels;  // colour, how many
    std::uint32_t mean;
};

void PrintTo(const MeanCase& c, std::ostream* os) { *os << c.name; }

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0x3366CC;

const MeanCase kCases[] = {
    // Decoded and encoded again, every value comes back.
    {"one pixel", {{kBlue, 1}}, kBlue},
    {"uniform 3x3", {{kBlue, 9}}, kBlue},
    {"uniform 9x9", {{0x1A2B3C, 81}}, 0x1A2B3C},
    // L = 1/2: 1.055 * 0.5^(1/2.4) - 0.055 = 0.735357, * 255 = 187.516 -> BC
    // (the mean of the codes would be 80).
    {"half black half white", {{kBlack, 1}, {kWhite, 1}}, 0xBCBCBC},
    // A checkerboard over 3 x 3 and 5 x 5, black or white in the middle:
    // L = 4/9 -> 0.697506 * 255 = 177.864 -> B2; 5/9 -> 196.561 -> C5;
    // 12/25 -> 184.117 -> B8; 13/25 -> 190.837 -> BF; and over 9 x 9, 40/81
    // -> 186.476 -> BA.
    {"checkerboard 3x3 black middle", {{kBlack, 5}, {kWhite, 4}}, 0xB2B2B2},
    {"checkerboard 3x3 white middle", {{kBlack, 4}, {kWhite, 5}}, 0xC5C5C5},
    {"checkerboard 5x5 black middle", {{kBlack, 13}, {kWhite, 12}}, 0xB8B8B8},
    {"checkerboard 5x5 white middle", {{kBlack, 12}, {kWhite, 13}}, 0xBFBFBF},
    {"checkerboard 9x9 black middle", {{kBlack, 41}, {kWhite, 40}}, 0xBABABA},
    // L = 1/4: 1.055 * 0.25^(1/2.4) - 0.055 = 0.537099 * 255 = 136.960 -> 89.
    {"a quarter white", {{kWhite, 1}, {kBlack, 3}}, 0x898989},
    // Each channel on its own. One 3366CC among 8 white:
    //   R (0.0331048 + 8) / 9 = 0.892567 -> 242.557 -> F3
    //   G (0.1328683 + 8) / 9 = 0.903652 -> 243.880 -> F4
    //   B (0.6038273 + 8) / 9 = 0.955981 -> 250.001 -> FA
    {"one blue among eight white", {{kBlue, 1}, {kWhite, 8}}, 0xF3F4FA},
    // Nine among 16 white: R (9 * 0.0331048 + 16) / 25 = 0.651918 -> 211.074
    // -> D3; G 0.687833 -> 216.160 -> D8; B 0.857378 -> 238.293 -> EE.
    {"nine blue among sixteen white", {{kBlue, 9}, {kWhite, 16}}, 0xD3D8EE},
    // Both ways on the linear segment: L = 0.0030353 / 2 = 0.0015176,
    // * 12.92 * 255 = 5.000 -> 05.
    {"dark linear segment", {{kBlack, 1}, {0x0A0A0A, 1}}, 0x050505},
};

class AreaMeanTable : public ::testing::TestWithParam<MeanCase> {};

TEST_P(AreaMeanTable, IsTheMeanInLinearLight) {
    std::vector<TRGBValue> pixels;
    for (const auto& [colour, count] : GetParam().pixels)
        for (int i = 0; i < count; ++i) pixels.push_back(Hex(colour));
    const std::optional<TRGBValue> mean = AreaMean(pixels);
    ASSERT_TRUE(mean.has_value());
    EXPECT_EQ(PackRGB(*mean), GetParam().mean) << std::hex << PackRGB(*mean);
    // The order of the pixels does not matter.
    std::vector<TRGBValue> reversed(pixels.rbegin(), pixels.rend());
    EXPECT_EQ(PackRGB(*AreaMean(reversed)), GetParam().mean);
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaMeanTable, ::testing::ValuesIn(kCases), testsupport::TPrintedCaseName());

TEST(AreaMean, NoPixelsNoColour) { EXPECT_FALSE(AreaMean({}).has_value()); }

TEST(AreaMean, OutOfRangeComponentsAreBroughtIntoRange) {
    const TRGBValue pixels[] = {{-5, 300, 0x33}};
    EXPECT_EQ(PackRGB(*AreaMean(pixels)), 0x00FF33u);
}

}  // namespace
