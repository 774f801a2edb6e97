#include "settings/SettingsFile.h"

#include "platform/core/Exception.h"
#include "platform/core/SysUtils.h"
#include "platform/ini/IniFile.h"

#include <algorithm>

#include <cctype>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kPositionSection = "Window Position";
constexpr const char* kOptionSection = "Option";
constexpr const char* kRecentSection = "Recent Colors";

std::string RecentKey(int index) { return IntToStr(index + 1); }

// Six hexadecimal digits, either case, as 0xRRGGBB.
bool ReadColorCode(const std::string& text, std::uint32_t& rgb) {
    if (text.size() != 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    std::int32_t value = 0;
    if (!TryStrToInt("$" + text, value)) return false;
    rgb = static_cast<std::uint32_t>(value);
    return true;
}

// Where the window goes when no usable position is stored.
constexpr int kDefaultPosition = 10;

// The position rule: a negative edge (the -1 of a missing entry, or a
// window that reached past the screen's left or top edge) gives the default.
int PlacedEdge(int edge) { return edge >= 0 ? edge : kDefaultPosition; }

// One entry of the file: where it stands, what a missing or unreadable value
// reads as, and what it holds: a position edge (written only while the
// position is saved) or an option flag (written on every pass).
struct TEntry {
    const char* Section;
    const char* Key;
    int Default;
    int TWindowSettings::*Edge;
    bool TWindowSettings::*Flag;
};

// Every entry but the recent colours, in the order both passes take them.
constexpr TEntry kEntries[] = {
    {kPositionSection, "Left", -1, &TWindowSettings::Left, nullptr},
    {kPositionSection, "Top", -1, &TWindowSettings::Top, nullptr},
    {kOptionSection, "Stay on Top", 1, nullptr, &TWindowSettings::StayOnTop},
    {kOptionSection, "RGB Hex", 1, nullptr, &TWindowSettings::RGBHex},
    {kOptionSection, "RGB LowerCase", 0, nullptr, &TWindowSettings::RGBLowerCase},
    {kOptionSection, "Window Position", 1, nullptr, &TWindowSettings::SaveWindowPos},
};

// Holds the integer read for `entry` in `s`. A flag is on for any value but
// 0; the saved position applies whether or not it is still being saved.
void Hold(TWindowSettings& s, const TEntry& entry, int value) {
    if (entry.Edge)
        s.*entry.Edge = PlacedEdge(value);
    else
        s.*entry.Flag = value != 0;
}

// Creates the folders of `path` that are missing, each for the user alone.
void CreateFoldersOf(const std::string& path) {
    for (auto slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

[[noreturn]] void Refuse(const std::string& path) { throw EIniFileException(path); }

// The user's own settings folder, held open once it is found to be a real
// folder that belongs to the user: a link there, or a folder of somebody
// else, planted (or swapped in later) by whoever controls the folder above,
// would send the file elsewhere. The file is then reached through the held
// folder alone.
class TOwnFolder {
public:
    explicit TOwnFolder(const std::string& folder)
        : FFd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {
        struct stat st {};
        if (FFd >= 0 && (::fstat(FFd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())) {
            ::close(FFd);
            FFd = -1;
        }
    }
    ~TOwnFolder() {
        if (FFd >= 0) ::close(FFd);
    }
    TOwnFolder(const TOwnFolder&) = delete;
    TOwnFolder& operator=(const TOwnFolder&) = delete;

    bool Valid() const { return FFd >= 0; }
    // The path of `name` in the held folder, whatever its name leads to now.
    std::string PathOf(const std::string& name) const { return "/proc/self/fd/" + std::to_string(FFd) + "/" + name; }

private:
    int FFd;
};

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string gPathOverride;

}  // namespace

TWindowSettings::TWindowSettings() {
    for (const TEntry& entry : kEntries) Hold(*this, entry, entry.Default);
}

void OverrideSettingsPath(const std::string& path) { gPathOverride = path; }

TSettingsLocation SettingsLocation() {
    if (!gPathOverride.empty())
        return {.ReadPath = gPathOverride, .WritePath = gPathOverride, .CopyFrom = {}, .WriteAllowed = true};
    return LocateSettings(CurrentSettingsEnvironment());
}

TWindowSettings ReadSettings(const std::string& path) {
    const TIniFile ini(path);
    TWindowSettings s;
    for (const TEntry& entry : kEntries) Hold(s, entry, ini.ReadInteger(entry.Section, entry.Key, entry.Default));
    for (int i = 0; i < kRecentColorEntries; ++i) {
        std::uint32_t rgb = 0;
        if (!ReadColorCode(ini.ReadString(kRecentSection, RecentKey(i), ""), rgb)) continue;
        if (std::find(s.RecentColors.begin(), s.RecentColors.end(), rgb) == s.RecentColors.end())
            s.RecentColors.push_back(rgb);
    }
    return s;
}

// An empty path names no file: the defaults.
TWindowSettings ReadSettings(const TSettingsLocation& location) { return ReadSettings(location.ReadPath); }

void WriteSettings(const std::string& path, const TWindowSettings& s) {
    TIniFile ini(path);
    for (const TEntry& entry : kEntries) {
        if (entry.Flag)
            ini.WriteBool(entry.Section, entry.Key, s.*entry.Flag);
        else if (s.SaveWindowPos)  // the position's section is left alone otherwise
            ini.WriteInteger(entry.Section, entry.Key, s.*entry.Edge);
    }
    for (int i = 0; i < kRecentColorEntries; ++i) {
        const bool held = static_cast<std::size_t>(i) < s.RecentColors.size();
        const std::string value = held ? IntToHex(static_cast<std::int32_t>(s.RecentColors[i] & 0xFFFFFF), 6) : "";
        // An entry with nothing to hold is written only to empty one that is there.
        if (!held && ini.ReadString(kRecentSection, RecentKey(i), "").empty()) continue;
        ini.WriteString(kRecentSection, RecentKey(i), value);
    }
}

void WriteSettings(const TSettingsLocation& location, const TWindowSettings& s) {
    if (!location.WriteAllowed) Refuse(location.WritePath);
    if (location.CopyFrom.empty()) {
        WriteSettings(location.WritePath, s);
        return;
    }
    // The user's own file.
    CreateFoldersOf(location.WritePath);
    const TOwnFolder folder(FolderOf(location.WritePath));
    if (!folder.Valid()) Refuse(location.WritePath);
    const std::string held = folder.PathOf(NameOf(location.WritePath));
    // A copy that fails leaves the write below to fail with the error.
    CopyIniFileIfMissing(location.CopyFrom, held);
    try {
        WriteSettings(held, s);
    } catch (const EIniFileException&) {
        Refuse(location.WritePath);  // named as the user knows it
    }
}
