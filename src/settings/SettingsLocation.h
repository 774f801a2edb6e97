#pragma once
// Where "tintora.ini" is read and written, and where the recent colours are
// kept.
//
// Beside the executable wherever that folder is writable for the user and
// is a folder of the program's own (a per-user install, a build folder).
// When it is not writable, or is a folder of programs that the package
// manager or the administrator keeps (IsSharedProgramFolder: /usr/bin,
// /usr/local/bin and the like), or a folder that others may write in (one
// that is sticky or writable for everybody, such as /tmp, where another
// user could plant files at the names the writes use), root included, the
// user keeps a copy of their own
// in $XDG_CONFIG_HOME/tintora/tintora.ini (~/.config/... by default): reads
// take that copy when it exists, else the file beside the executable (an
// administrator's defaults), else the defaults; the first write copies the
// file beside the executable there byte for byte and then writes the copy.
// Decided afresh for every read pass and every write pass.
//
// On Windows: beside the executable when that folder can be written and
// is no folder of the system (Program Files, Program Files (x86), the
// Windows folder, or one inside them); otherwise %APPDATA%\Tintora\tintora.ini,
// with the same first copy.
//
// The recent colours are history, not settings: they are kept in the user's
// state folder, $XDG_STATE_HOME/tintora/recent-colors
// (~/.local/state/tintora/... by default; on Windows
// %LOCALAPPDATA%\Tintora\recent-colors), wherever the settings are.

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kSettingsFileName = "tintora.ini";

struct TSettingsLocation {
    std::string ReadPath;          // the file the read pass reads; empty: the defaults
    std::string WritePath;         // the file the write pass writes, named by its error
    std::string CopyFrom;          // copied to WritePath before its first write; empty: none
    bool WriteAllowed = true;      // false: every write is refused
    std::string RecentColorsPath;  // the recent colours' file; empty: they are neither read nor saved
};

// What the location depends on besides the files themselves.
#ifdef _WIN32
struct TSettingsEnvironment {
    std::optional<std::string> ExecutableFolder;  // ends in "\"; none when it cannot be worked out
    std::string AppData;                          // the roaming application data, "" when unknown
    std::string LocalAppData;                     // the local application data, "" when unknown
    std::vector<std::string> SystemFolders;       // Program Files, Program Files (x86), the Windows folder
};
#else
struct TSettingsEnvironment {
    std::optional<std::string> ExecutableFolder;  // ends in "/"; none when it cannot be worked out
    std::string ConfigHome;                       // $XDG_CONFIG_HOME, "" when unset
    std::string Home;                             // the user's home folder
    std::string StateHome;                        // $XDG_STATE_HOME, "" when unset
};
#endif

TSettingsLocation LocateSettings(const TSettingsEnvironment& environment);

#ifdef _WIN32
// Whether `folder` is one of `systemFolders` or lies inside one ("/" and
// "\" alike, letter case ignored as the file system ignores it).
bool IsInSystemFolder(const std::string& folder, const std::vector<std::string>& systemFolders);
#else

// A folder (ending in "/") that holds the programs of many packages, where no
// program keeps a file of its own: one named bin, sbin or games (/usr/bin,
// /usr/local/bin, <prefix>/bin, ~/.local/bin), or one in /usr outside
// /usr/local, the package manager's tree.
bool IsSharedProgramFolder(const std::string& folder);

// A folder that others may write in: sticky, or writable for everybody.
bool IsFolderOpenToOthers(const std::string& folder);

#endif

// This process's executable folder (from /proc/self/exe, however long; on
// Windows GetModuleFileNameW) and environment.
TSettingsEnvironment CurrentSettingsEnvironment();
