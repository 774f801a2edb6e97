#include "settings/SettingsFile.h"

#include "platform/IniFile.h"

#include <unistd.h>

namespace {

constexpr const char* kFileName = "tintora.ini";
constexpr const char* kPositionSection = "Window Position";
constexpr const char* kOptionSection = "Option";

// The position rule: a negative edge (the -1 of a missing entry, or a
// window that reached past the screen's left or top edge) gives 10.
int PlacedEdge(int edge) { return edge >= 0 ? edge : 10; }

}  // namespace

std::string SettingsPath() {
    std::string exe(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= exe.size()) return kFileName;
    exe.resize(static_cast<std::size_t>(n));
    // Cut after the last separator, which stays.
    return exe.substr(0, exe.rfind('/') + 1) + kFileName;
}

TWindowSettings ReadSettings(const std::string& path) {
    const TIniFile ini(path);
    const int left = ini.ReadInteger(kPositionSection, "Left", -1);
    const int top = ini.ReadInteger(kPositionSection, "Top", -1);
    TWindowSettings s;
    s.StayOnTop = ini.ReadBool(kOptionSection, "Stay on Top", true);
    s.RGBHex = ini.ReadBool(kOptionSection, "RGB Hex", true);
    s.RGBLowerCase = ini.ReadBool(kOptionSection, "RGB LowerCase", false);
    s.SaveWindowPos = ini.ReadBool(kOptionSection, "Window Position", true);
    // The saved position applies whether or not it is still being saved.
    s.Left = PlacedEdge(left);
    s.Top = PlacedEdge(top);
    return s;
}

void WriteSettings(const std::string& path, const TWindowSettings& s) {
    TIniFile ini(path);
    if (s.SaveWindowPos) {
        ini.WriteInteger(kPositionSection, "Left", s.Left);
        ini.WriteInteger(kPositionSection, "Top", s.Top);
    }
    ini.WriteBool(kOptionSection, "Stay on Top", s.StayOnTop);
    ini.WriteBool(kOptionSection, "RGB Hex", s.RGBHex);
    ini.WriteBool(kOptionSection, "RGB LowerCase", s.RGBLowerCase);
    ini.WriteBool(kOptionSection, "Window Position", s.SaveWindowPos);
}
