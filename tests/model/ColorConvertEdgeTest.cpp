// Chosen inputs of both conversions: primaries and their mixtures, greys,
// wrap-around of the hue, exact halves, out-of-range inputs, and the inputs
// where plain double arithmetic gives another result.

#include "Printers.h"
#include "ReferenceConvert.h"
#include "model/ColorConvert.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks both colour conversions row by row against two tables of chosen inputs. Each table runs
// three times: through the converter under test, through the reference template in plain double,
// and through the same template in long double where the x87 format exists. The first and third
// runs must give the Expected column, while the double run must give the listed deviation, or
// Expected where none is listed. The two helpers turn the converters' out-parameters into return
// values and preset them to -7, a value no row expects, so a component left unwritten fails the
// comparison.
THSVValue ToHSV(const TRGBValue& in) {
    THSVValue out{-7, -7, -7};
    RGBToHSV(in, out);
    return out;
}

TRGBValue ToRGB(const THSVValue& in) {
    TRGBValue out{-7, -7, -7};
    HSVToRGB(in, out);
    return out;
}

struct RGBToHSVCase {
    TRGBValue In;
    THSVValue Expected;
    // Empty means that plain double gives Expected too. That is asserted as well, so a new row
    // whose double result differs must list it here.
    std::optional<THSVValue> InDouble;  // the plain-double result where it differs
    const char* What;
};

const RGBToHSVCase kRGBToHSVCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {}, "black: no division, hue 0"},
    {{255, 255, 255}, {0, 0, 200}, {}, "white"},
    {{128, 128, 128}, {0, 0, 100}, {}, "grey: V 100.39 made whole"},
    {{255, 0, 0}, {0, 200, 200}, {}, "red"},
    {{255, 255, 0}, {60, 200, 200}, {}, "yellow: red and green share the maximum"},
    {{0, 255, 0}, {120, 200, 200}, {}, "green"},
    {{0, 255, 255}, {180, 200, 200}, {}, "cyan: green and blue share the maximum"},
    {{0, 0, 255}, {240, 200, 200}, {}, "blue"},
    {{255, 0, 255}, {300, 200, 200}, {}, "magenta: red and blue share the maximum"},
    {{255, 128, 0}, {30, 200, 200}, {}, "hue 30.12, red the maximum"},
    {{128, 255, 0}, {90, 200, 200}, {}, "hue 89.88, green the maximum"},
    {{255, 0, 128}, {330, 200, 200}, {}, "hue -30.12 wraps to 329.88"},
    {{100, 150, 200}, {210, 100, 157}, {}, "a mid colour"},
    {{51, 102, 153}, {210, 133, 120}, {}, "another mid colour"},
    {{1, 0, 0}, {0, 200, 1}, {}, "darkest red: full saturation"},
    {{255, 0, 1}, {360, 200, 200}, {}, "hue -0.235 wraps to 359.76 and becomes 360, not 0"},
    {{1, 1, 16}, {240, 187, 13}, THSVValue{240, 188, 13}, "S exactly 187.5 goes down"},
    {{80, 79, 79}, {0, 2, 63}, THSVValue{0, 3, 63}, "S exactly 2.5 goes down"},
    {{31, 17, 15}, {7, 103, 24}, THSVValue{8, 103, 24}, "H exactly 7.5 goes down"},
    {{41, 18, 17}, {3, 117, 32}, THSVValue{2, 117, 32}, "H exactly 2.5 goes up"},
    {{300, -5, 128}, {330, 200, 200}, {}, "out of range: converted as 255, 0, 128"},
};

struct HSVToRGBCase {
    THSVValue In;
    TRGBValue Expected;
    std::optional<TRGBValue> InDouble;
    const char* What;
};

// Components are truncated, not rounded, so an error in the last bit of an intermediate result can
// cost a whole step. For 0, 40, 50 the exact green is 63.75 * 0.8 = 51, yet 50 is expected. For
// 10, 140, 32 the exact green is 40.8 * (1 - 0.7 * 5 / 6) = 17, and here it is plain double that
// falls to 16.
const HSVToRGBCase kHSVToRGBCases[] = {
    {{0, 200, 200}, {255, 0, 0}, {}, "red"},
    {{60, 200, 200}, {254, 255, 0}, TRGBValue{255, 255, 0}, "yellow: q at n = 0 one below full"},
    {{120, 200, 200}, {0, 255, 0}, {}, "green"},
    {{180, 200, 200}, {0, 254, 255}, TRGBValue{0, 255, 255}, "cyan: the same on green"},
    {{240, 200, 200}, {0, 0, 255}, {}, "blue"},
    {{300, 200, 200}, {255, 0, 254}, TRGBValue{255, 0, 255}, "magenta: the same on blue"},
    {{360, 200, 200}, {255, 0, 0}, {}, "360 converted as 0"},
    {{1, 200, 200}, {255, 4, 0}, {}, "one degree past red"},
    {{59, 200, 200}, {255, 250, 0}, {}, "last degree of the first sector"},
    {{359, 200, 200}, {255, 0, 4}, {}, "last degree of the last sector"},
    {{30, 200, 200}, {255, 127, 0}, {}, "127.5 truncated"},
    {{0, 0, 100}, {127, 127, 127}, {}, "grey: 127.5 truncated"},
    {{0, 0, 200}, {255, 255, 255}, {}, "white"},
    {{0, 0, 1}, {1, 1, 1}, {}, "1.275 truncated"},
    {{0, 200, 0}, {0, 0, 0}, {}, "black at full saturation"},
    {{60, 1, 200}, {254, 255, 253}, TRGBValue{255, 255, 253}, "faint yellow: q one below full"},
    {{210, 100, 157}, {100, 150, 200}, {}, "a mid colour"},
    {{210, 100, 160}, {101, 152, 204}, TRGBValue{102, 153, 204}, "exact 102 and 153 one lower"},
    {{0, 40, 50}, {63, 50, 50}, TRGBValue{63, 51, 51}, "exact 51 one lower"},
    {{10, 140, 32}, {40, 17, 12}, TRGBValue{40, 16, 12}, "plain double one lower on green"},
    {{400, 250, -3}, {0, 0, 0}, {}, "out of range: converted as 0, 200, 0"},
    {{-10, 100, 100}, {127, 63, 63}, {}, "negative hue converted as 0"},
};

TEST(RGBToHSVEdges, MatchTable) {
    for (const auto& c : kRGBToHSVCases) {
        // EXPECT_EQ goes on after a failure, so the trace is what tells which row failed.
        SCOPED_TRACE(c.What);
        const TRGBValue before = c.In;
        EXPECT_EQ(ToHSV(c.In), c.Expected);
        EXPECT_EQ(c.In, before);  // the input is only read
    }
}

TEST(RGBToHSVEdges, PlainDoubleDiffersExactlyWhereListed) {
    for (const auto& c : kRGBToHSVCases) {
        SCOPED_TRACE(c.What);
        // Works in both directions: a listed row must give precisely its deviation, an unlisted
        // one must agree with Expected. For 80, 79, 79 the double run must give S = 3, where the
        // converter must give 2.
        EXPECT_EQ(reference::RGBToHSV<double>(c.In), c.InDouble.value_or(c.Expected));
    }
}

TEST(RGBToHSVEdges, NativeExtendedAgrees) {
    // GTEST_SKIP leaves the test before the loop, because without the x87 format long double could
    // round differently and the comparison would mean nothing.
    if (!reference::NativeExtendedAvailable()) GTEST_SKIP() << "no x87 extended long double";
    for (const auto& c : kRGBToHSVCases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(reference::RGBToHSV<long double>(c.In), c.Expected);
    }
}

TEST(HSVToRGBEdges, MatchTable) {
    for (const auto& c : kHSVToRGBCases) {
        SCOPED_TRACE(c.What);
        const THSVValue before = c.In;
        EXPECT_EQ(ToRGB(c.In), c.Expected);
        EXPECT_EQ(c.In, before);
    }
}

TEST(HSVToRGBEdges, PlainDoubleDiffersExactlyWhereListed) {
    for (const auto& c : kHSVToRGBCases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(reference::HSVToRGB<double>(c.In), c.InDouble.value_or(c.Expected));
    }
}

TEST(HSVToRGBEdges, NativeExtendedAgrees) {
    if (!reference::NativeExtendedAvailable()) GTEST_SKIP() << "no x87 extended long double";
    for (const auto& c : kHSVToRGBCases) {
        SCOPED_TRACE(c.What);
        // Confirms the Expected column independently of the converter, since this run does not
        // call it.
        EXPECT_EQ(reference::HSVToRGB<long double>(c.In), c.Expected);
    }
}

// Clamping works on copies: extreme values neither overflow nor leak through.
TEST(ConvertEdges, ExtremeInputsAreClamped) {
    constexpr std::int32_t lo = INT32_MIN, hi = INT32_MAX;
    // Clamped to 255, 0, 255, which is magenta. The parentheses around the braced value keep the
    // preprocessor from splitting it at its commas.
    EXPECT_EQ(ToHSV({hi, lo, hi}), (THSVValue{300, 200, 200}));
    EXPECT_EQ(ToHSV({lo, lo, lo}), (THSVValue{0, 0, 0}));
    // Becomes hue 360 at full saturation and value, and 360 converts as 0, hence pure red.
    EXPECT_EQ(ToRGB({hi, hi, hi}), (TRGBValue{255, 0, 0}));
    EXPECT_EQ(ToRGB({lo, lo, lo}), (TRGBValue{0, 0, 0}));
}

}  // namespace
