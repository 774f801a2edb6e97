#pragma once
// What LocateSettings (SettingsLocation.cpp) asks of the system, one
// implementation per system (SettingsLocationPosix.cpp,
// SettingsLocationWin32.cpp): the user's own folders, which executable
// folders keep no file, and what the file system holds.

#include "settings/SettingsLocation.h"

#include <string>

namespace settings_system {

// The program's folder among the user's settings ($XDG_CONFIG_HOME/tintora,
// %APPDATA%\Tintora) and among the user's state ($XDG_STATE_HOME/tintora,
// %LOCALAPPDATA%\Tintora), without a separator at the end; "" when there is
// none.
std::string UserSettingsFolder(const TSettingsEnvironment& environment);
std::string UserStateFolder(const TSettingsEnvironment& environment);

// The separator the paths above go on with, and every character that ends
// a folder's name in a path.
extern const char kSeparator;
extern const char* const kSeparators;

// An executable folder that keeps no settings file, however writable.
bool IsSharedExecutableFolder(const std::string& folder, const TSettingsEnvironment& environment);

// Whether the user may write the settings file in `folder`.
bool IsWritableFolder(const std::string& folder);

// Whether anything stands at `path` (a dangling link included).
bool Exists(const std::string& path);

}  // namespace settings_system
