#pragma once
// Which look the window takes from the desktop. The window keeps the classic
// light system colours, unless the desktop asks for a dark GTK theme: then
// its system colours follow that theme's palette, as Qt's GTK theme plugin
// reads it from GTK, and nothing else of the plugin (fonts, dialogs) is
// taken. GTK_THEME is how the user or the session names the theme every GTK
// program takes; the plugin, asked only then, gives the theme's own colours,
// which no fixed table of themes could.

#include <QPalette>

#include <string>

// Whether a value of GTK_THEME ("Name" or "Name:variant") names a dark
// theme: the variant "dark", or a name ending in "-dark" (Adwaita:dark,
// Adwaita-dark), in any letter case.
bool NamesDarkTheme(const std::string& gtkTheme);

// The platform theme Qt is to load, named by QT_QPA_PLATFORMTHEME: "gtk3"
// for a dark GTK theme, Qt's "generic" (no palette, fonts or icons of its
// own) otherwise. Must run before Qt's application object exists and before
// any thread that reads the environment starts.
void ChooseDesktopTheme();

// Whether a palette is dark: its window text lighter than its window.
bool IsDarkPalette(const QPalette& palette);
