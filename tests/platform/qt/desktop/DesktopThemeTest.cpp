// Which values of GTK_THEME name a dark theme, the one case in which the
// window takes the desktop theme's palette.
#include <gtest/gtest.h>

#include "platform/qt/desktop/DesktopTheme.h"

namespace {

struct ThemeRow {
    const char* name;
    const char* gtkTheme;
    bool dark;
};

void PrintTo(const ThemeRow& row, std::ostream* os) { *os << row.name; }

class GtkThemeNames : public ::testing::TestWithParam<ThemeRow> {};

TEST_P(GtkThemeNames, DarkOrNot) { EXPECT_EQ(NamesDarkTheme(GetParam().gtkTheme), GetParam().dark); }

INSTANTIATE_TEST_SUITE_P(
    Values, GtkThemeNames,
    ::testing::Values(ThemeRow{"DarkVariant", "Adwaita:dark", true}, ThemeRow{"DarkName", "Adwaita-dark", true},
                      ThemeRow{"OtherLetterCase", "Arc-Dark", true}, ThemeRow{"Light", "Adwaita", false},
                      ThemeRow{"LightVariant", "Adwaita:light", false}, ThemeRow{"DarkInTheMiddle", "Darkish", false},
                      ThemeRow{"OnlyTheSuffix", "-dark", false}, ThemeRow{"Empty", "", false}),
    ::testing::PrintToStringParamName());

}  // namespace
