#include "platform/qt/desktop/DesktopTheme.h"

#include <QApplication>

#include <algorithm>
#include <cctype>
#include <cstdlib>

bool NamesDarkTheme(const std::string& gtkTheme) {
    std::string lower = gtkTheme;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string::size_type colon = lower.find(':');
    const std::string name = lower.substr(0, colon);
    const std::string variant = colon == std::string::npos ? std::string() : lower.substr(colon + 1);
    const std::string suffix = "-dark";
    return variant == "dark" ||
           (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0);
}

void ChooseDesktopTheme() {
    const char* gtkTheme = std::getenv("GTK_THEME");
    // Neither the user's QT_QPA_PLATFORMTHEME nor the one the desktop's name
    // calls for: the layout is drawn for the classic colours or a dark
    // theme's palette, never for another style's fonts and icons.
    setenv("QT_QPA_PLATFORMTHEME", gtkTheme && NamesDarkTheme(gtkTheme) ? "gtk3" : "generic", 1);
    QApplication::setDesktopSettingsAware(false);
}

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::WindowText).lightness() >
           palette.color(QPalette::Active, QPalette::Window).lightness();
}
