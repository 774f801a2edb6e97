// The nearest passing colour against a plain comparison of all 16,777,216
// colours, for a table of pairs and levels and a fixed set of random pairs:
// every colour's ratio against the other colour, unrounded, and the squared
// OKLab distance of each that passes; the least wins, and of equals the
// smallest code. The search must give exactly that colour.

#include "CaseNames.h"
#include "model/NearestPassing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

namespace {

const char* LevelName(TContrastLevel level) {
    switch (level) {
        case TContrastLevel::AA: return "AA";
        case TContrastLevel::AAA: return "AAA";
        case TContrastLevel::AALarge: return "AA-large";
    }
    return "?";
}

struct SweepCase {
    std::uint32_t color, other;
    TContrastLevel level;
    // The target is halfway in OKLab between the colour and the next code
    // (blue one more), instead of the colour itself: a tie.
    bool halfwayToNext = false;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << std::hex << std::uppercase << std::setfill('0') << (c.halfwayToNext ? "halfway after " : "") << std::setw(6)
        << c.color << " on " << std::setw(6) << c.other << ' ' << LevelName(c.level);
}

TOKLab Halfway(std::uint32_t code) {
    const TOKLab lab = OKLabOfRGB(UnpackRGB(code));
    const TOKLab next = OKLabOfRGB(UnpackRGB(code + 1));
    return {(lab.L + next.L) / 2, (lab.A + next.A) / 2, (lab.B + next.B) / 2};
}

// Whether the halfway point is exactly as far from both codes: that depends
// on how the platform's cube root rounds, so a tie row takes the first code
// from its own on where it holds.
bool HalfwayIsATie(std::uint32_t code) {
    const TOKLab halfway = Halfway(code);
    return OKLabDistanceSquared(OKLabOfRGB(UnpackRGB(code)), halfway) ==
           OKLabDistanceSquared(OKLabOfRGB(UnpackRGB(code + 1)), halfway);
}

std::uint32_t TieCode(std::uint32_t from) {
    std::uint32_t code = from;
    while (code < from + 4096 && !HalfwayIsATie(code)) ++code;
    return code;
}

TOKLab Target(const SweepCase& c) {
    return c.halfwayToNext ? Halfway(TieCode(c.color)) : OKLabOfRGB(UnpackRGB(c.color));
}

struct Comparison {
    std::optional<std::uint32_t> nearest;
    double distanceSquared = 0.0;
    int equallyNear = 0;  // colours at that distance
};

Comparison CompareAll(const TOKLab& target, const TRGBValue& other, TContrastLevel level) {
    const double otherLuminance = RelativeLuminance(other);
    Comparison result;
    for (std::uint32_t code = 0; code <= 0xFFFFFF; ++code) {
        const TRGBValue color = UnpackRGB(code);
        if (ContrastRatio(RelativeLuminance(color), otherLuminance) < RequiredRatio(level)) continue;
        const double squared = OKLabDistanceSquared(OKLabOfRGB(color), target);
        if (!result.nearest || squared < result.distanceSquared) {
            result.nearest = code;
            result.distanceSquared = squared;
            result.equallyNear = 1;
        } else if (squared == result.distanceSquared) {
            ++result.equallyNear;
        }
    }
    return result;
}

constexpr auto AA = TContrastLevel::AA;
constexpr auto AAA = TContrastLevel::AAA;
constexpr auto AALarge = TContrastLevel::AALarge;

std::vector<SweepCase> Cases() {
    std::vector<SweepCase> cases{
        {0x4A90E2, 0xFFFFFF, AA},  {0x4A90E2, 0xFFFFFF, AAA},      {0x4A90E2, 0xFFFFFF, AALarge},
        {0x000000, 0xFFFFFF, AA},  {0xFFFFFF, 0xFFFFFF, AA},       {0xFFFFFF, 0xFFFFFF, AAA},
        {0x000000, 0x000000, AA},  {0x000000, 0x000000, AALarge},  {0xFFFFFF, 0x000000, AAA},
        {0x777777, 0xFFFFFF, AA},  {0x9A6C5A, 0xFFFFFF, AA},       {0x7C7290, 0xFFFFFF, AA},
        {0xFF0000, 0xFFFFFF, AA},  {0x808080, 0x808080, AA},       {0x808080, 0x808080, AAA},
        {0x00FF00, 0x0000FF, AAA}, {0x202020, 0xFFFFFF, AA, true},
    };
    std::mt19937 random(20240601);
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t color = random() & 0xFFFFFF;
        const std::uint32_t other = random() & 0xFFFFFF;
        for (TContrastLevel level : {AA, AAA, AALarge}) cases.push_back({color, other, level});
    }
    return cases;
}

class NearestPassingSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(NearestPassingSweep, SameAsComparingEveryColour) {
    const SweepCase& c = GetParam();
    const TOKLab target = Target(c);
    const Comparison all = CompareAll(target, UnpackRGB(c.other), c.level);
    const std::optional<TPassingColor> nearest = NearestPassingColorTo(target, UnpackRGB(c.other), c.level);
    ASSERT_EQ(nearest.has_value(), all.nearest.has_value());
    if (!nearest) return;
    EXPECT_EQ(PackRGB(nearest->Color), *all.nearest);
    if (c.halfwayToNext) {
        const std::uint32_t tie = TieCode(c.color);
        ASSERT_TRUE(HalfwayIsATie(tie)) << "no exact tie after " << c.color;
        EXPECT_EQ(all.equallyNear, 2);
        EXPECT_EQ(*all.nearest, tie);
    }
    if (!c.halfwayToNext) {
        const std::optional<TPassingColor> fromColor =
            NearestPassingColor(UnpackRGB(c.color), UnpackRGB(c.other), c.level);
        ASSERT_TRUE(fromColor);
        EXPECT_EQ(PackRGB(fromColor->Color), *all.nearest);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NearestPassingSweep, ::testing::ValuesIn(Cases()), testsupport::TPrintedCaseName());

}  // namespace
