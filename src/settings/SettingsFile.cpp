#include "settings/SettingsFile.h"

#include "platform/core/Exception.h"
#include "platform/core/SysUtils.h"
#include "platform/ini/IniFile.h"
#include "settings/OwnFolder.h"
#include "settings/SettingsLocationSystem.h"

#include <algorithm>

namespace {

constexpr const char* kPositionSection = "Window Position";
constexpr const char* kOptionSection = "Option";
constexpr const char* kRecentSection = "Recent Colors";

std::string RecentKey(std::size_t index) { return IntToStr(static_cast<std::int32_t>(index + 1)); }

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

// The settings of a file read once.
TWindowSettings SettingsIn(const TIniSnapshot& ini) {
    TWindowSettings s;
    for (const TEntry& entry : kEntries) Hold(s, entry, ini.ReadInteger(entry.Section, entry.Key, entry.Default));
    return s;
}

// The recent colours of an earlier version's section, newest first.
std::vector<std::uint32_t> OldRecentColors(const TIniSnapshot& ini) {
    std::vector<std::uint32_t> colors;
    for (std::size_t i = 0; i < kRecentColorEntries; ++i) {
        std::uint32_t rgb = 0;
        if (!ReadColorCode(ini.ReadString(kRecentSection, RecentKey(i), ""), rgb)) continue;
        if (std::find(colors.begin(), colors.end(), rgb) == colors.end()) colors.push_back(rgb);
    }
    return colors;
}

// The settings file's writes of a pass, in the order of the entries.
TIniUpdate UpdateOf(const TWindowSettings& s) {
    TIniUpdate update;
    for (const TEntry& entry : kEntries) {
        if (entry.Flag)
            update.WriteBool(entry.Section, entry.Key, s.*entry.Flag);
        else if (s.SaveWindowPos)  // the position's section is left alone otherwise
            update.WriteInteger(entry.Section, entry.Key, s.*entry.Edge);
    }
    return update;
}

// Whether the recent colours are safely in their own file after this call:
// saved now when they changed, else already there.
bool KeepRecentColors(const std::string& path, const TWindowSettings& s) {
    if (path.empty()) return false;
    if (s.RecentColorsChanged) return SaveRecentColors(path, s.RecentColors);
    return ReadRecentColors(path).has_value();
}

// Writes the update to the file, at the name the user knows it by in an
// error.
void Write(const std::string& path, const TIniUpdate& update, const std::string& shownPath) {
    try {
        TIniFile(path).Write(update);
    } catch (const EIniFileException& e) {
        if (path == shownPath) throw;
        throw EIniFileException(shownPath, e.Why());
    }
}

[[noreturn]] void Refuse(const std::string& path) { throw EIniFileException(path); }

// The settings file at `path`, read and written there, with no file of
// recent colours.
TSettingsLocation FileAlone(const std::string& path) {
    TSettingsLocation location;
    location.ReadPath = location.WritePath = path;
    return location;
}

std::string gPathOverride;

}  // namespace

TWindowSettings::TWindowSettings() {
    for (const TEntry& entry : kEntries) Hold(*this, entry, entry.Default);
}

void OverrideSettingsPath(const std::string& path) { gPathOverride = path; }

TSettingsLocation SettingsLocation() {
    if (!gPathOverride.empty())
        return {
            .ReadPath = gPathOverride,
            .WritePath = gPathOverride,
            .CopyFrom = {},
            .WriteAllowed = true,
            .RecentColorsPath = gPathOverride.substr(0, gPathOverride.find_last_of(settings_system::kSeparators) + 1) +
                                kRecentColorsFileName};
    return LocateSettings(CurrentSettingsEnvironment());
}

TWindowSettings ReadSettings(const TSettingsLocation& location) {
    // An empty path names no file: the defaults.
    const TIniSnapshot ini = location.ReadPath.empty() ? TIniSnapshot() : TIniFile(location.ReadPath).Read();
    TWindowSettings s = SettingsIn(ini);
    std::optional<std::vector<std::uint32_t>> own;
    if (!location.RecentColorsPath.empty()) own = ReadRecentColors(location.RecentColorsPath);
    if (own) {
        s.RecentColors = *own;
    } else if (ini.HasSection(kRecentSection)) {
        s.RecentColors = OldRecentColors(ini);
        s.RecentColorsChanged = !location.RecentColorsPath.empty();  // to be moved
    }
    return s;
}

TWindowSettings ReadSettings(const std::string& path) { return ReadSettings(FileAlone(path)); }

void WriteSettings(const TSettingsLocation& location, const TWindowSettings& s) {
    if (!location.WriteAllowed) Refuse(location.WritePath);
    TIniUpdate update = UpdateOf(s);
    // Only once the list is safe in its own file does the old section go.
    if (KeepRecentColors(location.RecentColorsPath, s)) update.EraseSection(kRecentSection);
    if (location.CopyFrom.empty()) {
        Write(location.WritePath, update, location.WritePath);
        return;
    }
    // The user's own file.
    const TOwnFolder folder(location.WritePath, true);
    if (!folder.Valid()) Refuse(location.WritePath);
    // A copy that fails leaves the write below to fail with the error.
    CopyIniFileIfMissing(location.CopyFrom, folder.Held());
    Write(folder.Held(), update, location.WritePath);
}

void WriteSettings(const std::string& path, const TWindowSettings& s) { WriteSettings(FileAlone(path), s); }

void ForgetRecentColors() {
    const std::string path = SettingsLocation().RecentColorsPath;
    if (!path.empty()) SaveRecentColors(path, {});
}
