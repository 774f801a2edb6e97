#pragma once
// The settings file "tintora.ini" beside the executable: the window's
// position and its four options, read when the window is created and
// written whenever it is asked whether it may close.

#include <string>

struct TWindowSettings {
    int Left = 10;
    int Top = 10;
    bool StayOnTop = true;
    bool RGBHex = true;
    bool RGBLowerCase = false;
    bool SaveWindowPos = true;
};

// The executable's folder (from /proc/self/exe) and "tintora.ini", worked
// out afresh on every call.
std::string SettingsPath();

// The read pass. Missing or invalid entries give their defaults; a negative
// (or missing) position gives 10, any other position is used unchanged.
TWindowSettings ReadSettings(const std::string& path);

// The write pass: "Left" and "Top" in "Window Position" when SaveWindowPos is
// set (the section is left alone otherwise), then the four options in
// "Option". Throws EIniFileException at the first refused write; what was
// written before it stays.
void WriteSettings(const std::string& path, const TWindowSettings& s);
