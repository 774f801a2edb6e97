// The nearest passing colour in the cases whose answer is known without the
// search: a colour that passes already, a background against which nothing
// reaches AAA (worked out from WCAG's ratio), the example of a published
// exhaustive search, and what every answer reports about itself. Every
// answer is checked against a comparison of all colours in
// NearestPassingSweepTest.

#include "model/NearestPassing.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ostream>

namespace {

const char* LevelName(TContrastLevel level) {
    switch (level) {
        case TContrastLevel::AA: return "AA";
        case TContrastLevel::AAA: return "AAA";
        case TContrastLevel::AALarge: return "AA-large";
    }
    return "?";
}

struct PairCase {
    std::uint32_t color, other;
    TContrastLevel level;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << std::hex << std::uppercase << std::setfill('0') << std::setw(6) << c.color << " on " << std::setw(6)
        << c.other << ' ' << LevelName(c.level);
}

constexpr auto AA = TContrastLevel::AA;
constexpr auto AAA = TContrastLevel::AAA;
constexpr auto AALarge = TContrastLevel::AALarge;

// Ratios on white from ContrastTest's independent computation: 7C7290
// 4.5000006, 33642C 7.0000003, E969A1 3.0000002.
class PassingAlready : public ::testing::TestWithParam<PairCase> {};

TEST_P(PassingAlready, IsItsOwnAnswer) {
    const PairCase& c = GetParam();
    const std::optional<TPassingColor> nearest = NearestPassingColor(UnpackRGB(c.color), UnpackRGB(c.other), c.level);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(PackRGB(nearest->Color), c.color);
    EXPECT_EQ(nearest->Distance, 0.0);
    EXPECT_GE(nearest->Ratio, RequiredRatio(c.level));
}

INSTANTIATE_TEST_SUITE_P(Table, PassingAlready,
                         ::testing::Values(PairCase{0x000000, 0xFFFFFF, AA}, PairCase{0x000000, 0xFFFFFF, AAA},
                                           PairCase{0xFFFFFF, 0x000000, AALarge}, PairCase{0x7C7290, 0xFFFFFF, AA},
                                           PairCase{0x33642C, 0xFFFFFF, AAA}, PairCase{0xE969A1, 0xFFFFFF, AALarge},
                                           PairCase{0xFFFFFF, 0x7C7290, AA}),
                         testsupport::TPrintedCaseName());

// Against a luminance Y the best ratios are (Y + 0.05) / 0.05 with black and
// 1.05 / (Y + 0.05) with white; both stay under 7 for 0.1 < Y < 0.3: 808080
// (Y 0.2159, 5.32 and 3.95) and 777777 (0.1845, 4.69 and 4.48).
class NothingPasses : public ::testing::TestWithParam<PairCase> {};

TEST_P(NothingPasses, GivesNothing) {
    const PairCase& c = GetParam();
    EXPECT_FALSE(NearestPassingColor(UnpackRGB(c.color), UnpackRGB(c.other), c.level));
}

INSTANTIATE_TEST_SUITE_P(Table, NothingPasses,
                         ::testing::Values(PairCase{0x4A90E2, 0x808080, AAA}, PairCase{0x000000, 0x808080, AAA},
                                           PairCase{0xFFFFFF, 0x777777, AAA}),
                         testsupport::TPrintedCaseName());

// The example of an exhaustive search over every code in another
// implementation: 4A90E2 on white at 4.5:1 gives 3C76CD at ΔE_OK 0.0761.
TEST(NearestPassing, PublishedExample) {
    const std::optional<TPassingColor> nearest = NearestPassingColor({0x4A, 0x90, 0xE2}, {255, 255, 255}, AA);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(PackRGB(nearest->Color), 0x3C76CDu);
    EXPECT_NEAR(nearest->Distance, 0.0761, 0.00005);
}

// 9A6C5A on white is 4.4999999:1: not AA, however close.
TEST(NearestPassing, JustUnderTheLevelIsNotEnough) {
    const std::optional<TPassingColor> nearest = NearestPassingColor({0x9A, 0x6C, 0x5A}, {255, 255, 255}, AA);
    ASSERT_TRUE(nearest);
    EXPECT_NE(PackRGB(nearest->Color), 0x9A6C5Au);
    EXPECT_GT(nearest->Distance, 0.0);
}

// What an answer says of itself is what the model's functions give for it.
class AnswerReports : public ::testing::TestWithParam<PairCase> {};

TEST_P(AnswerReports, ItsRatioAndDistance) {
    const PairCase& c = GetParam();
    const std::optional<TPassingColor> nearest = NearestPassingColor(UnpackRGB(c.color), UnpackRGB(c.other), c.level);
    ASSERT_TRUE(nearest);
    const double ratio = ContrastRatio(RelativeLuminance(nearest->Color), RelativeLuminance(UnpackRGB(c.other)));
    EXPECT_EQ(nearest->Ratio, ratio);
    EXPECT_GE(nearest->Ratio, RequiredRatio(c.level));
    EXPECT_DOUBLE_EQ(nearest->Distance * nearest->Distance,
                     OKLabDistanceSquared(OKLabOfRGB(nearest->Color), OKLabOfRGB(UnpackRGB(c.color))));
}

INSTANTIATE_TEST_SUITE_P(Table, AnswerReports,
                         ::testing::Values(PairCase{0x4A90E2, 0xFFFFFF, AA}, PairCase{0x4A90E2, 0xFFFFFF, AAA},
                                           PairCase{0x4A90E2, 0xFFFFFF, AALarge}, PairCase{0xFFFFFF, 0xFFFFFF, AA},
                                           PairCase{0x000000, 0x000000, AAA}, PairCase{0x808080, 0x808080, AA},
                                           PairCase{0x3366CC, 0x112233, AALarge}),
                         testsupport::TPrintedCaseName());

TEST(NearestPassing, ComponentsOutOfRangeAreClamped) {
    const std::optional<TPassingColor> clamped = NearestPassingColor({300, -2, 128}, {255, 255, 255}, AA);
    const std::optional<TPassingColor> inRange = NearestPassingColor({255, 0, 128}, {255, 255, 255}, AA);
    ASSERT_TRUE(clamped && inRange);
    EXPECT_EQ(PackRGB(clamped->Color), PackRGB(inRange->Color));
    EXPECT_EQ(clamped->Distance, inRange->Distance);
}

}  // namespace
