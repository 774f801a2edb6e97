// The colour's texts: what is written for a table of colours, what every
// accepted and refused text reads as, the named colours, and a reading of
// every written form back.

#include "model/ColorText.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace {

TRGBValue Hex(std::uint32_t rgb) {
    return {static_cast<std::int32_t>(rgb >> 16), static_cast<std::int32_t>((rgb >> 8) & 0xFF),
            static_cast<std::int32_t>(rgb & 0xFF)};
}

// ---------------------------------------------------------------- writing

struct WriteCase {
    std::uint32_t rgb;
    const char* upper;
    const char* lower;
    const char* rgbFunction;
    const char* hslFunction;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.upper; }

class ColorTextWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ColorTextWrite, EveryForm) {
    const WriteCase& c = GetParam();
    const TRGBValue rgb = Hex(c.rgb);
    EXPECT_EQ(CodeText(rgb, false), c.upper);
    EXPECT_EQ(CodeText(rgb, true), c.lower);
    EXPECT_EQ(HashText(rgb, false), std::string("#") + c.upper);
    EXPECT_EQ(HashText(rgb, true), std::string("#") + c.lower);
    EXPECT_EQ(RGBFunctionText(rgb), c.rgbFunction);
    EXPECT_EQ(HSLFunctionText(rgb), c.hslFunction);
}

// The hsl values checked against exact fractions: hue 60 * (difference / d)
// plus the sector, S = d / (max + min) or d / (510 - max - min), L = (max +
// min) / 510.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ColorTextWrite,
    ::testing::Values(WriteCase{0x3A7BD5, "3A7BD5", "3a7bd5", "rgb(58, 123, 213)", "hsl(215, 65%, 53%)"},
                      WriteCase{0x000000, "000000", "000000", "rgb(0, 0, 0)", "hsl(0, 0%, 0%)"},
                      WriteCase{0xFFFFFF, "FFFFFF", "ffffff", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)"},
                      WriteCase{0xFF0000, "FF0000", "ff0000", "rgb(255, 0, 0)", "hsl(0, 100%, 50%)"},
                      WriteCase{0x00FF00, "00FF00", "00ff00", "rgb(0, 255, 0)", "hsl(120, 100%, 50%)"},
                      WriteCase{0x0000FF, "0000FF", "0000ff", "rgb(0, 0, 255)", "hsl(240, 100%, 50%)"},
                      WriteCase{0x663399, "663399", "663399", "rgb(102, 51, 153)", "hsl(270, 50%, 40%)"},
                      // Greys have hue and saturation 0; L 50.196, 10 exactly, 0.39.
                      WriteCase{0x808080, "808080", "808080", "rgb(128, 128, 128)", "hsl(0, 0%, 50%)"},
                      WriteCase{0x1A1A1A, "1A1A1A", "1a1a1a", "rgb(26, 26, 26)", "hsl(0, 0%, 10%)"},
                      WriteCase{0x010101, "010101", "010101", "rgb(1, 1, 1)", "hsl(0, 0%, 0%)"},
                      // S 33.33, L 0.588.
                      WriteCase{0x020101, "020101", "020101", "rgb(2, 1, 1)", "hsl(0, 33%, 1%)"},
                      // Hue 300.24 and 299.76; 359.76 is written 0.
                      WriteCase{0xFF00FE, "FF00FE", "ff00fe", "rgb(255, 0, 254)", "hsl(300, 100%, 50%)"},
                      WriteCase{0xFE00FF, "FE00FF", "fe00ff", "rgb(254, 0, 255)", "hsl(300, 100%, 50%)"},
                      WriteCase{0xFF0001, "FF0001", "ff0001", "rgb(255, 0, 1)", "hsl(0, 100%, 50%)"},
                      WriteCase{0xFF8000, "FF8000", "ff8000", "rgb(255, 128, 0)", "hsl(30, 100%, 50%)"},
                      // Ties that round up: hue 7.5, saturation 2.5 (above and below L 50).
                      WriteCase{0x080100, "080100", "080100", "rgb(8, 1, 0)", "hsl(8, 100%, 2%)"},
                      WriteCase{0x292727, "292727", "292727", "rgb(41, 39, 39)", "hsl(0, 3%, 16%)"},
                      WriteCase{0xD8D6D6, "D8D6D6", "d8d6d6", "rgb(216, 214, 214)", "hsl(0, 3%, 84%)"}),
    testsupport::TPrintedCaseName());
// clang-format on

TEST(ColorTextWrite, OutOfRangeComponentsAsTheModelHoldsThem) {
    EXPECT_EQ(CodeText({256, 0, -1}, false), "10000FFFFFFFF");
    EXPECT_EQ(CodeText({256, 0, -1}, true), "10000ffffffff");
    EXPECT_EQ(RGBFunctionText({256, 0, -1}), "rgb(256, 0, -1)");
    // hsl takes the components clamped, as the sample shows them.
    EXPECT_EQ(HSLFunctionText({256, 0, -1}), "hsl(0, 100%, 50%)");
}

// ---------------------------------------------------------------- reading

struct ReadCase {
    const char* text;
    std::optional<std::uint32_t> rgb;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ColorTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ColorTextRead, GivesTheColourOrNothing) {
    const ReadCase& c = GetParam();
    const std::optional<TRGBValue> read = ParseColorText(c.text);
    ASSERT_EQ(read.has_value(), c.rgb.has_value());
    if (read) {
        EXPECT_EQ(RGBText(*read), RGBText(Hex(*c.rgb)));
    }
}

constexpr std::nullopt_t kRefused = std::nullopt;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Accepted, ColorTextRead,
    ::testing::Values(
        // Hexadecimal.
        ReadCase{"3A7BD5", 0x3A7BD5}, ReadCase{"3a7bd5", 0x3A7BD5}, ReadCase{"#3A7BD5", 0x3A7BD5},
        ReadCase{"#3a7Bd5", 0x3A7BD5}, ReadCase{"#abc", 0xAABBCC}, ReadCase{"#ABC", 0xAABBCC},
        ReadCase{"#3A7BD580", 0x3A7BD5}, ReadCase{"#3a7bd500", 0x3A7BD5}, ReadCase{"#abcd", 0xAABBCC},
        ReadCase{"000000", 0x000000}, ReadCase{"#fff", 0xFFFFFF},
        // Blanks around, as copied from a line of text.
        ReadCase{"  #3A7BD5  ", 0x3A7BD5}, ReadCase{"\t3a7bd5\n", 0x3A7BD5}, ReadCase{"\r\n red \r\n", 0xFF0000},
        // rgb() with commas, with blanks, with percentages, with an alpha.
        ReadCase{"rgb(58, 123, 213)", 0x3A7BD5}, ReadCase{"rgb(58,123,213)", 0x3A7BD5},
        ReadCase{"RGB( 58 ,\t123 , 213 )", 0x3A7BD5}, ReadCase{"rgb(58 123 213)", 0x3A7BD5},
        ReadCase{"rgb(  58   123 213  )", 0x3A7BD5}, ReadCase{"rgba(58, 123, 213, 0.5)", 0x3A7BD5},
        ReadCase{"rgba(58, 123, 213, 50%)", 0x3A7BD5}, ReadCase{"rgb(58 123 213 / 0.5)", 0x3A7BD5},
        ReadCase{"rgb(58 123 213/1)", 0x3A7BD5}, ReadCase{"rgba(58 123 213)", 0x3A7BD5},
        ReadCase{"rgb(58, 123, 213, 0)", 0x3A7BD5}, ReadCase{"rgb(0, 0, 0)", 0x000000},
        ReadCase{"rgb(255, 255, 255)", 0xFFFFFF}, ReadCase{"rgb(+1, 002, 3)", 0x010203},
        // 50% of 255 is 127.5, a tie: up to 128. 20% is 51 exactly; 33.3% 84.915.
        ReadCase{"rgb(100%, 50%, 0%)", 0xFF8000}, ReadCase{"rgb(20% 33.3% 100.0%)", 0x3355FF},
        ReadCase{"rgb(0.2%, 0.19%, 0%)", 0x010000},
        // CSS Color Module Level 4, 5.1 "The RGB functions" (W3C, the draft of
        // https://drafts.csswg.org/css-color-4/#rgb-functions): the modern
        // syntax takes [ <number> | <percentage> | none ]{3}, so without
        // commas numbers and percentages mix (back-ported from Level 5 in
        // w3c/csswg-drafts#8322); the legacy syntax with commas takes
        // rgb( <percentage>#{3} , <alpha-value>? ) or rgb( <number>#{3} ,
        // <alpha-value>? ): all three alike, the alpha either way.
        ReadCase{"rgb(100% 128 0)", 0xFF8000}, ReadCase{"rgb(255 50% 0% / 1)", 0xFF8000},
        ReadCase{"rgba(100%, 50%, 0%, 1)", 0xFF8000}, ReadCase{"rgba(255, 128, 0, 100%)", 0xFF8000},
        // hsl() by CSS Color 4: hue wraps and takes units; S and L 0 to 100.
        ReadCase{"hsl(215, 65%, 53%)", 0x397AD5}, ReadCase{"hsl(0, 100%, 50%)", 0xFF0000},
        ReadCase{"hsl(120, 100%, 50%)", 0x00FF00}, ReadCase{"hsl(240 100% 50%)", 0x0000FF},
        ReadCase{"hsl(360, 100%, 50%)", 0xFF0000}, ReadCase{"hsl(-120, 100%, 50%)", 0x0000FF},
        ReadCase{"hsl(480, 100%, 50%)", 0x00FF00}, ReadCase{"hsl(0.5turn, 100%, 50%)", 0x00FFFF},
        ReadCase{"hsl(200grad, 100%, 50%)", 0x00FFFF}, ReadCase{"hsl(120deg 100% 50%)", 0x00FF00},
        ReadCase{"hsl(3.14159265rad, 100%, 50%)", 0x00FFFF}, ReadCase{"HSL(270, 50%, 40%)", 0x663399},
        ReadCase{"hsla(270, 50%, 40%, 0.3)", 0x663399}, ReadCase{"hsl(270 50% 40% / 30%)", 0x663399},
        ReadCase{"hsl(270 50 40)", 0x663399}, ReadCase{"hsl(0, 0%, 50%)", 0x808080},
        ReadCase{"hsl(0, 0%, 100%)", 0xFFFFFF},
        // Named colours, in any case.
        ReadCase{"red", 0xFF0000}, ReadCase{"Red", 0xFF0000}, ReadCase{"REBECCAPURPLE", 0x663399},
        ReadCase{"aliceblue", 0xF0F8FF}, ReadCase{"yellowgreen", 0x9ACD32}, ReadCase{"grey", 0x808080},
        ReadCase{"gray", 0x808080}, ReadCase{"LightGoldenrodYellow", 0xFAFAD2}, ReadCase{"aqua", 0x00FFFF}),
    testsupport::TPrintedCaseName());
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Refused, ColorTextRead,
    ::testing::Values(
        ReadCase{"", kRefused}, ReadCase{"   ", kRefused}, ReadCase{"\n", kRefused},
        // Hexadecimal of other lengths or with other characters.
        ReadCase{"3A7BD", kRefused}, ReadCase{"3A7BD50", kRefused}, ReadCase{"abc", kRefused},
        ReadCase{"3A7BD580", kRefused}, ReadCase{"#3A7BD", kRefused}, ReadCase{"#3A7BD5F", kRefused},
        ReadCase{"##3A7BD5", kRefused}, ReadCase{"#", kRefused}, ReadCase{"#ab", kRefused},
        ReadCase{"3A7BG5", kRefused}, ReadCase{"0x3A7BD5", kRefused}, ReadCase{"# 3A7BD5", kRefused},
        ReadCase{"3A 7B D5", kRefused},
        // Out of range: refused, not clamped.
        ReadCase{"rgb(256, 0, 0)", kRefused}, ReadCase{"rgb(-1, 0, 0)", kRefused}, ReadCase{"rgb(0, 0, 1000)", kRefused},
        ReadCase{"rgb(101%, 0%, 0%)", kRefused}, ReadCase{"rgb(-5%, 0%, 0%)", kRefused},
        ReadCase{"rgba(0, 0, 0, 1.5)", kRefused}, ReadCase{"rgba(0, 0, 0, 101%)", kRefused},
        ReadCase{"rgba(0, 0, 0, -0.1)", kRefused}, ReadCase{"hsl(0, 101%, 50%)", kRefused},
        ReadCase{"hsl(0, 100%, 100.5%)", kRefused}, ReadCase{"hsl(0, -1%, 50%)", kRefused},
        // Malformed functions.
        ReadCase{"rgb(1.5, 0, 0)", kRefused}, ReadCase{"rgb(0, 0)", kRefused}, ReadCase{"rgb(0, 0, 0, 0, 0)", kRefused},
        ReadCase{"rgb(0,,0)", kRefused}, ReadCase{"rgb(0, 0, 0,)", kRefused}, ReadCase{"rgb(0 0, 0)", kRefused},
        ReadCase{"rgb(0, 0, 0 / 1)", kRefused}, ReadCase{"rgb(0 0 0 /)", kRefused}, ReadCase{"rgb(0 0 / 1)", kRefused},
        ReadCase{"rgb(0 0 0 / 1 / 1)", kRefused}, ReadCase{"rgb(0 0 0 0)", kRefused}, ReadCase{"rgb(0 0 0", kRefused},
        ReadCase{"rgb 0 0 0)", kRefused}, ReadCase{"rgb (0, 0, 0)", kRefused}, ReadCase{"rgb()", kRefused},
        ReadCase{"rgb((0, 0, 0))", kRefused}, ReadCase{"rgb(0px, 0, 0)", kRefused}, ReadCase{"rgb(1e2, 0, 0)", kRefused},
        ReadCase{"rgb(., 0, 0)", kRefused}, ReadCase{"rgb(1., 0, 0)", kRefused}, ReadCase{"rgb(+, 0, 0)", kRefused},
        ReadCase{"rgb(0, 0, 0%%)", kRefused}, ReadCase{"hsl(0, 50, 50)", kRefused}, ReadCase{"hsl(0deg, 50%)", kRefused},
        ReadCase{"hsl(0foo, 50%, 50%)", kRefused}, ReadCase{"hsl(50%, 50%, 50%)", kRefused},
        ReadCase{"hwb(0, 0%, 0%)", kRefused}, ReadCase{"cmyk(0, 0, 0, 0)", kRefused}, ReadCase{"(0, 0, 0)", kRefused},
        ReadCase{"rgb(1000000000000000, 0, 0)", kRefused},
        // Numbers and percentages mixed in the legacy syntax with commas (CSS
        // Color 4's grammar above; the rows of the Web Platform Tests'
        // css/css-color/t421-rgb-func-no-mixed-f.xht among them).
        ReadCase{"rgb(50%,50,50)", kRefused}, ReadCase{"rgb(255, 0, 0%)", kRefused},
        ReadCase{"rgb(100%, 0%, 0)", kRefused}, ReadCase{"rgb(100%, 1, 0)", kRefused},
        ReadCase{"rgb(0, 0%, 0%)", kRefused}, ReadCase{"rgba(0%, 0, 0%, 0.5)", kRefused},
        // Junk after the colour, or before it.
        ReadCase{"#3A7BD5;", kRefused}, ReadCase{"#3A7BD5 x", kRefused}, ReadCase{"rgb(0, 0, 0) x", kRefused},
        ReadCase{"rgb(0, 0, 0);", kRefused}, ReadCase{"red;", kRefused}, ReadCase{"color: red", kRefused},
        ReadCase{"red blue", kRefused}, ReadCase{"x#3A7BD5", kRefused},
        // Names that are none.
        ReadCase{"transparent", kRefused}, ReadCase{"currentcolor", kRefused}, ReadCase{"reds", kRefused},
        ReadCase{"re d", kRefused}, ReadCase{"zzz", kRefused}, ReadCase{"a", kRefused},
        // Not ASCII: a full-width digit, a no-break space.
        ReadCase{"\xef\xbc\x93" "A7BD5", kRefused}, ReadCase{"\xc2\xa0#3A7BD5", kRefused}),
    testsupport::TPrintedCaseName());
// clang-format on

TEST(ColorTextRead, ALongTextIsRefusedWithoutBeingRead) {
    // Blanks around a colour up to the limit are fine, one more is refused.
    const std::string colour = "#3A7BD5";
    const std::string padded = colour + std::string(kMaxColorTextLength - colour.size(), ' ');
    EXPECT_TRUE(ParseColorText(padded).has_value());
    EXPECT_FALSE(ParseColorText(padded + ' ').has_value());
    // Ten megabytes, as a clipboard may hold.
    const std::string huge(10 * 1024 * 1024, 'a');
    EXPECT_FALSE(ParseColorText(huge).has_value());
    EXPECT_FALSE(ParseColorText(colour + huge).has_value());
}

TEST(ColorTextRead, TheNamedColoursAreTheCssOnesInOrder) {
    ASSERT_EQ(NamedColorCount(), 148u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < NamedColorCount(); ++i) {
        const std::string name(NamedColorName(i));
        if (i > 0) {
            EXPECT_LT(NamedColorName(i - 1), name) << "out of order: the lookup bisects";
        }
        names.insert(name);
        EXPECT_TRUE(ParseColorText(name).has_value()) << name;
    }
    EXPECT_EQ(names.size(), 148u);
}

// Every written form reads back: the hexadecimal and rgb forms exactly; the
// hsl form, rounded to whole numbers, close to the colour but not always on it.
TEST(ColorTextRead, WrittenFormsReadBack) {
    // Half a percent of lightness is 1.3 steps, half of saturation as much
    // again, half a degree of hue less than one.
    constexpr int kHSLStep = 4;
    for (std::uint32_t packed = 0; packed <= 0xFFFFFF; packed += 0x010101 * 7 + 0x0305) {
        const TRGBValue rgb = Hex(packed);
        for (const std::string& text : {CodeText(rgb, false), CodeText(rgb, true), HashText(rgb, false),
                                        HashText(rgb, true), RGBFunctionText(rgb)}) {
            const std::optional<TRGBValue> read = ParseColorText(text);
            ASSERT_TRUE(read.has_value()) << text;
            EXPECT_EQ(RGBText(*read), RGBText(rgb)) << text;
        }
        const std::optional<TRGBValue> hsl = ParseColorText(HSLFunctionText(rgb));
        ASSERT_TRUE(hsl.has_value()) << HSLFunctionText(rgb);
        for (const auto& [back, was] : {std::pair(hsl->R, rgb.R), std::pair(hsl->G, rgb.G), std::pair(hsl->B, rgb.B)})
            EXPECT_LE(std::abs(back - was), kHSLStep) << HSLFunctionText(rgb) << " read as " << RGBText(*hsl);
    }
}

}  // namespace
