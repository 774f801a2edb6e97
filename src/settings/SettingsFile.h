#pragma once
// The settings file "tintora.ini" beside the executable: the window's
// position and its four options, read when the window is created and
// written whenever it is asked whether it may close. The recent colours
// travel with them in both passes but are kept in a file of their own
// (RecentColorsFile.h).

#include "settings/RecentColorsFile.h"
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
    // Whether the write pass saves RecentColors: they differ from their
    // file's (the user changed them, or the read pass found them only in the
    // section "Recent Colors" where earlier versions kept them).
    bool RecentColorsChanged = false;
};

// Where the settings are read and written now (SettingsLocation.h),
// worked out afresh on every call.
TSettingsLocation SettingsLocation();
// Makes SettingsLocation read and write `path` alone from now on, and the
// recent colours in kRecentColorsFileName beside it; an empty path works the
// location out again. For a program, such as a test, that keeps its settings
// elsewhere.
void OverrideSettingsPath(const std::string& path);

// The read pass: the settings file read once. Missing or invalid entries
// give their defaults; a negative (or missing) position gives 10, any other
// position is used unchanged. The recent colours come from their own file;
// where there is none yet, from an earlier version's section "Recent
// Colors" ("1" to "8"), which then marks them changed, so that the write
// pass moves them. A recent colour that is no RRGGBB (or repeats one before
// it) is skipped.
TWindowSettings ReadSettings(const TSettingsLocation& location);
// The settings file at `path` alone, with no file of recent colours.
TWindowSettings ReadSettings(const std::string& path);

// The write pass. First the recent colours, when they changed: their file
// written whole (or removed, for none). Then the settings file in one
// update, one replacement of the file: "Left" and "Top" in "Window Position"
// when SaveWindowPos is set (the section is left alone otherwise), then the
// four options in "Option", and, once the recent colours are safely in
// their own file, an earlier version's section "Recent Colors" taken out.
// A pass that changes nothing writes nothing. A refused write throws
// EIniFileException and leaves the settings file as it was. A first copy is
// made before the pass, and a location that allows no write refuses it with
// the same error. The user's own folder must be a real folder that belongs
// to the user (no link, not somebody else's); otherwise the write is
// refused. The recent colours' file is history: failing to save it refuses
// nothing, and the old section then stays.
void WriteSettings(const TSettingsLocation& location, const TWindowSettings& s);
// The settings file at `path` alone: the recent colours are not saved.
void WriteSettings(const std::string& path, const TWindowSettings& s);

// Removes the recent colours' file at the present location at once, as
// "Clear recent colours" asks; nothing is reported.
void ForgetRecentColors();
