#pragma once
// The settings file "tintora.ini" beside the executable: the window's
// position, its four options and the recent colours, read when the window is
// created and written whenever it is asked whether it may close.

#include "settings/SettingsLocation.h"

#include <cstdint>
#include <string>
#include <vector>

// What the window takes from the file and gives to it. A new one holds what a
// read of no file gives: every entry's default.
struct TWindowSettings {
    TWindowSettings();

    int Left;
    int Top;
    bool StayOnTop;
    bool RGBHex;
    bool RGBLowerCase;
    bool SaveWindowPos;
    // The recent colours as 0xRRGGBB, newest first, at most
    // kRecentColorEntries of them.
    std::vector<std::uint32_t> RecentColors;
};

// The entries "1" to "8" of the section "Recent Colors".
constexpr int kRecentColorEntries = 8;

// Where the settings are read and written now (SettingsLocation.h),
// worked out afresh on every call.
TSettingsLocation SettingsLocation();
// Makes SettingsLocation read and write `path` alone from now on; an empty
// path works the location out again. For a program, such as a test, that
// keeps its settings elsewhere.
void OverrideSettingsPath(const std::string& path);

// The read pass. Missing or invalid entries give their defaults; a negative
// (or missing) position gives 10, any other position is used unchanged. A
// recent colour that is no RRGGBB (or repeats one before it) is skipped.
TWindowSettings ReadSettings(const std::string& path);
TWindowSettings ReadSettings(const TSettingsLocation& location);

// The write pass: "Left" and "Top" in "Window Position" when SaveWindowPos is
// set (the section is left alone otherwise), then the four options in
// "Option", then the recent colours in "Recent Colors": only once there are
// any, or to empty the entries an earlier pass wrote, so that a file without
// them gets none. Throws EIniFileException at the first refused write; what
// was written before it stays.
void WriteSettings(const std::string& path, const TWindowSettings& s);
// The same at the location: a first copy is made before the pass, and a
// location that allows no write refuses it with the same error. The user's
// own folder must be a real folder that belongs to the user (no link, not
// somebody else's); otherwise the write is refused.
void WriteSettings(const TSettingsLocation& location, const TWindowSettings& s);
