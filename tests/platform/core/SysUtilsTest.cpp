// Number texts: IntToHex, IntToStr, FloatToStr, and reading them back with
// StrToInt in the forms the colour model uses.

#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>

namespace {

struct HexCase {
    std::int32_t Value;
    int Digits;
    const char* Text;
};

// Digits is a minimum: 256 with 2 stays "100", and INT32_MAX with 10 gets two zeros in front.
// Negative values show their 32-bit two's complement, so -7 is FFFFFFF9.
TEST(SysUtils, IntToHex) {
    const HexCase cases[] = {
        {0, 2, "00"},
        {255, 2, "FF"},
        {128, 2, "80"},
        {10, 2, "0A"},
        {256, 2, "100"},
        {-1, 2, "FFFFFFFF"},
        {-7, 2, "FFFFFFF9"},
        {0xABC, 6, "000ABC"},
        {0, 0, "0"},
        {0, 1, "0"},
        {INT32_MIN, 2, "80000000"},
        {INT32_MAX, 10, "007FFFFFFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntToHex(c.Value, c.Digits), c.Text) << c.Value << ", " << c.Digits;
}

struct DecimalCase {
    std::int32_t Value;
    const char* Text;
};

// INT32_MIN has no positive counterpart in 32 bits, so a conversion that negates first would fail
// on it.
TEST(SysUtils, IntToStr) {
    const DecimalCase cases[] = {
        {0, "0"}, {7, "7"}, {-7, "-7"}, {360, "360"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntToStr(c.Value), c.Text);
}

struct FloatCase {
    double Value;
    const char* Text;
};

TEST(SysUtils, FloatToStrHalfPercents) {
    // Every value a half-percent field shows, 0 to 100 in steps of 0.5.
    for (int halves = 0; halves <= 200; ++halves) {
        // Halves are exact in a double. For 75 the value is 37.5, and the expected text is built
        // from integers alone: 75 / 2 gives "37" and the odd remainder adds ".5".
        const double value = halves / 2.0;
        const std::string expected = std::to_string(halves / 2) + (halves % 2 ? ".5" : "");
        EXPECT_EQ(FloatToStr(value), expected);
    }
}

// Negative zero loses its sign, and an exponent is written with a capital E and no plus sign.
TEST(SysUtils, FloatToStrShortestText) {
    const FloatCase cases[] = {
        {37.5, "37.5"},     {100, "100"},   {0, "0"},
        {-0.0, "0"},        {0.5, "0.5"},   {99.5, "99.5"},
        {-2.25, "-2.25"},   {0.1, "0.1"},   {1.0 / 3, "0.3333333333333333"},
        {0.0001, "0.0001"}, {1e20, "1E20"}, {1.5e-7, "1.5E-7"},
        {-2e300, "-2E300"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.Value), c.Text) << c.Value;
}

TEST(SysUtils, FloatToStrReadsBack) {
    // 0.1 + 0.2 is not the double 0.3 and needs 17 digits to read back; the last two values are
    // the smallest positive and the largest finite double.
    for (double value : {1.0 / 3, 2.0 / 3, 0.1 + 0.2, 123456.789, 1e-300, 5e-324, 1.7976931348623157e308}) {
        EXPECT_EQ(std::strtod(FloatToStr(value).c_str(), nullptr), value) << FloatToStr(value);
    }
}

// A German or French locale has a decimal comma, which must not reach the text.
TEST(SysUtils, FloatToStrIgnoresTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because later setlocale calls may overwrite the string returned.
    const std::string saved = previous ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C"}) {
        // setlocale returns null for a locale that is not installed; that one is skipped, while
        // "C" exists everywhere.
        if (!std::setlocale(LC_NUMERIC, name)) continue;
        EXPECT_EQ(FloatToStr(37.5), "37.5") << name;
    }
    // The locale belongs to the whole process, and strtod in the test above reads by it too.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

struct ReadCase {
    const char* Text;
    std::int32_t Value;
};

TEST(SysUtils, StrToIntReadsTheModelsColourText) {
    const ReadCase cases[] = {
        {"0x00FF8000", 0xFF8000},
        {"0x00000000", 0},
        {"0x00FFFFFF", 0xFFFFFF},
        {"0x000100FF", 0x0100FF},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.Text), c.Value) << c.Text;
    std::int32_t result = 0;
    // After the leading zeros 17 hexadecimal digits remain, a value of at least 2^64, so even a
    // 64-bit running total would overflow.
    EXPECT_FALSE(TryStrToInt("0x001000000FFFFFFFF00", result));
}

}  // namespace
