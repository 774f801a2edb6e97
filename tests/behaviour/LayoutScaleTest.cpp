// The layout's lengths at a screen's dpi: the rows' pixels at 96 dpi times
// dpi / 96, rounded to the nearest pixel; a length's half away from zero
// (Qt's qRound of its logical pixels times the device pixel ratio; Win32's
// MulDiv), a font height's half towards zero.

#include "form/LayoutScale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ScaleCase {
    const char* Name;
    int Length;
    int Dpi;
    int Expected;
};

class LayoutScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(LayoutScaleTest, MultipliesByTheDpiOver96AndRoundsHalvesAway) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(ScaledLength(c.Length, c.Dpi), c.Expected);
}

// Windows' usual settings: 100 % (96 dpi), 125 % (120), 150 % (144), 200 %
// (192).
const ScaleCase kScaleCases[] = {
    {"width_at_96", 297, 96, 297},
    {"width_at_120", 297, 120, 371},   // 371.25
    {"width_at_144", 297, 144, 446},   // 445.5, the half up
    {"height_at_120", 173, 120, 216},  // 216.25
    {"height_at_144", 173, 144, 260},  // 259.5
    {"width_at_192", 297, 192, 594},
    {"odd_at_144", 13, 144, 20},              // 19.5
    {"three_quarters_at_120", 3, 120, 4},     // 3.75
    {"one_and_a_quarter_at_120", 1, 120, 1},  // 1.25
    {"zero", 0, 144, 0},
};

INSTANTIATE_TEST_SUITE_P(Lengths, LayoutScaleTest, ::testing::ValuesIn(kScaleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class FontScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FontScaleTest, MultipliesByTheDpiOver96AndRoundsHalvesTowardsZero) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(ScaledFontHeight(c.Length, c.Dpi), c.Expected);
}

// A 9-point font is -MulDiv(9, dpi, 72) pixels high by the LOGFONT
// documentation's formula: -12, -15, -18, -24 (no half on the way).
const ScaleCase kFontCases[] = {
    {"nine_points_at_96", -12, 96, -12},
    {"nine_points_at_120", -12, 120, -15},
    {"nine_points_at_144", -12, 144, -18},
    {"nine_points_at_192", -12, 192, -24},
    {"quarter_down_at_120", -21, 120, -26},       // -26.25
    {"three_quarters_up_at_120", -19, 120, -24},  // -23.75
    {"half_towards_zero", -21, 144, -31},         // -31.5, where Qt draws 31.5
    {"half_towards_zero_odd", -13, 144, -19},     // -19.5
    {"cell_height", 13, 144, 19},                 // a positive cell height alike
};

INSTANTIATE_TEST_SUITE_P(Heights, FontScaleTest, ::testing::ValuesIn(kFontCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// At 96 dpi every row stands as it is.
TEST(LayoutScaleRowsTest, RowsAt96DpiAreThemselves) {
    for (const TControlRow& row : HSVFormControls()) {
        const TBounds scaled = ScaledBounds(row.Bounds, kLayoutDpi);
        EXPECT_EQ(scaled.Left, row.Bounds.Left) << row.Name;
        EXPECT_EQ(scaled.Top, row.Bounds.Top) << row.Name;
        EXPECT_EQ(scaled.Width, row.Bounds.Width) << row.Name;
        EXPECT_EQ(scaled.Height, row.Bounds.Height) << row.Name;
    }
}

// Position and size are scaled each on its own: the three sliders of a page,
// of one width, stay of one width at 150 %.
TEST(LayoutScaleRowsTest, PositionAndSizeEachScaled) {
    const TBounds scaled = ScaledBounds({75, 13, 200, 5}, 144);
    EXPECT_EQ(scaled.Left, 113);  // 112.5
    EXPECT_EQ(scaled.Top, 20);    // 19.5
    EXPECT_EQ(scaled.Width, 300);
    EXPECT_EQ(scaled.Height, 8);  // 7.5
}

}  // namespace
