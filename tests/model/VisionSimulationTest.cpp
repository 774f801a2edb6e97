// The colour-vision simulation: the published matrices it applies, and a
// table of colours under each vision against values worked out apart from
// this code.

#include "model/VisionSimulation.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>

namespace {

TRGBValue Hex(std::uint32_t rgb) {
    return {static_cast<std::int32_t>(rgb >> 16), static_cast<std::int32_t>((rgb >> 8) & 0xFF),
            static_cast<std::int32_t>(rgb & 0xFF)};
}

using TMatrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes 2009, Table 1, severity 1.0, as printed.
struct MatrixCase {
    TVision vision;
    TMatrix published;
};

void PrintTo(const MatrixCase& c, std::ostream* os) { *os << VisionName(c.vision); }

class PublishedMatrix : public ::testing::TestWithParam<MatrixCase> {};

// The transform of each unit vector is one column of the matrix.
TEST_P(PublishedMatrix, IsTheOneApplied) {
    const MatrixCase& c = GetParam();
    const std::array<TLinearRGB, 3> units{TLinearRGB{1, 0, 0}, TLinearRGB{0, 1, 0}, TLinearRGB{0, 0, 1}};
    for (std::size_t column = 0; column < 3; ++column) {
        const TLinearRGB seen = SeenLinear(c.vision, units[column]);
        EXPECT_DOUBLE_EQ(seen.R, c.published[0][column]) << column;
        EXPECT_DOUBLE_EQ(seen.G, c.published[1][column]) << column;
        EXPECT_DOUBLE_EQ(seen.B, c.published[2][column]) << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Machado2009, PublishedMatrix,
                         ::testing::Values(MatrixCase{TVision::Protanopia,
                                                      {{{0.152286, 1.052583, -0.204868},
                                                        {0.114503, 0.786281, 0.099216},
                                                        {-0.003882, -0.048116, 1.051998}}}},
                                           MatrixCase{TVision::Deuteranopia,
                                                      {{{0.367322, 0.860646, -0.227968},
                                                        {0.280085, 0.672501, 0.047413},
                                                        {-0.011820, 0.042940, 0.968881}}}}),
                         testsupport::TPrintedCaseName());

struct SeenCase {
    TVision vision;
    std::uint32_t color, seen;
};

void PrintTo(const SeenCase& c, std::ostream* os) {
    *os << VisionName(c.vision) << ' ' << std::hex << c.color << " as " << c.seen;
}

class SeenTable : public ::testing::TestWithParam<SeenCase> {};

TEST_P(SeenTable, Colour) {
    const SeenCase& c = GetParam();
    EXPECT_EQ(PackRGB(SeenWith(c.vision, Hex(c.color))), c.seen);
}

// Worked out in python3 from the published constants alone: decode each byte
// (c / 255 <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4), multiply
// by the matrix (tritanopia: the first matrix where the colour's dot product
// with the normal 0.03901, -0.02788, -0.01113 is >= 0, else the second;
// achromatopsia: 0.2126 R + 0.7152 G + 0.0722 B in all three), clamp to 0..1,
// encode (v <= 0.0031308 ? 12.92 v : 1.055 v ** (1 / 2.4) - 0.055) and take
// int(s * 255 + 0.5). Pure red under protanopia: the matrix gives linear
// (0.152286, 0.114503, -0.003882), encoded 0.42664 and 0.37267, so 6D5F00 (a
// transform of the coded values would give 271D00).
constexpr auto P = TVision::Protanopia;
constexpr auto D = TVision::Deuteranopia;
constexpr auto T = TVision::Tritanopia;
constexpr auto A = TVision::Achromatopsia;
constexpr auto N = TVision::Normal;

INSTANTIATE_TEST_SUITE_P(Table, SeenTable,
                         ::testing::Values(SeenCase{P, 0xFF0000, 0x6D5F00}, SeenCase{P, 0x00FF00, 0xFFE500},
                                           SeenCase{P, 0x0000FF, 0x0059FF}, SeenCase{P, 0xFFFFFF, 0xFFFFFF},
                                           SeenCase{D, 0xFF0000, 0xA39000}, SeenCase{D, 0x00FF00, 0xEFD63A},
                                           SeenCase{D, 0x0000FF, 0x003DFB}, SeenCase{D, 0xFFFFFF, 0xFFFFFF},
                                           SeenCase{T, 0xFF0000, 0xFF004E}, SeenCase{T, 0x00FF00, 0x79E9FF},
                                           SeenCase{T, 0x0000FF, 0x006288}, SeenCase{T, 0xFFFFFF, 0xFFFFFF},
                                           SeenCase{A, 0xFF0000, 0x7F7F7F}, SeenCase{A, 0x00FF00, 0xDCDCDC},
                                           SeenCase{A, 0x0000FF, 0x4C4C4C}, SeenCase{A, 0xFFFFFF, 0xFFFFFF},
                                           SeenCase{N, 0xFF0000, 0xFF0000}, SeenCase{N, 0x3366CC, 0x3366CC}),
                         testsupport::TPrintedCaseName());

// Every grey stays itself under every vision (the python3 computation above
// finds no grey that changes).
TEST(SeenGreys, StayGrey) {
    for (TVision vision : {P, D, T, A})
        for (int g = 0; g <= 255; ++g) EXPECT_EQ(SeenWith(vision, {g, g, g}), (TRGBValue{g, g, g})) << g;
}

TEST(VisionNames, ReadBack) {
    for (TVision vision : {N, P, D, T, A}) EXPECT_EQ(VisionNamed(VisionName(vision)), vision);
    EXPECT_EQ(VisionNamed("Protanopia"), std::nullopt);
    EXPECT_EQ(VisionNamed("protan"), std::nullopt);
}

}  // namespace
