// Where the settings are read and written on Windows: beside the executable
// when its folder can be written and is no folder of the system, else the
// user's own copy in %APPDATA%\Tintora, seeded from the file beside the
// executable; the recent colours in %LOCALAPPDATA%\Tintora. The folders of
// the system are given by the environment, so a fake Program Files serves.

#include "RefusedWrite.h"
#include "TestFiles.h"

#include "platform/core/Exception.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>

namespace {

using namespace std::string_literals;

using testsupport::Exists;
using testsupport::ReadBytes;
using testsupport::TempFolderTest;
using testsupport::WriteBytes;
using testsupport::WriteIsRefused;

std::string WithLeft(int left) { return "[Window Position]\r\nLeft=" + std::to_string(left) + "\r\n"; }

constexpr int kBesideLeft = 111;
constexpr int kWrittenLeft = 444;

class SettingsLocationWin32Test : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::filesystem::create_directories(Path("Program Files/Tintora"));
        std::filesystem::create_directories(Path("Tools/Tintora"));
        std::filesystem::create_directories(Path("Roaming"));
        std::filesystem::create_directories(Path("Local"));
    }
    TSettingsEnvironment Environment(const std::string& exeFolder) const {
        return {exeFolder, Path("Roaming"), Path("Local"), {Path("Program Files"), Path("Windows")}};
    }
    std::string Own() const { return Path("Roaming") + "\\Tintora\\tintora.ini"; }
};

TEST(SystemFolder, ByPlaceLetterCaseIgnored) {
    const std::vector<std::string> system = {"C:\\Program Files", "C:\\Program Files (x86)\\", "C:/Windows"};
    const struct {
        const char* folder;
        bool inside;
    } cases[] = {
        {"C:\\Program Files\\Tintora\\", true},
        {"c:\\PROGRAM FILES\\tintora\\", true},
        {"C:/Program Files/Tintora/", true},
        {"C:\\Program Files\\", true},
        {"C:\\Program Files (x86)\\Tintora\\bin\\", true},
        {"C:\\Windows\\System32\\", true},
        {"C:\\Windows\\", true},
        {"C:\\WindowsApps\\Tintora\\", false},
        {"C:\\Program Files Extra\\Tintora\\", false},
        {"C:\\Tools\\Tintora\\", false},
        {"D:\\Program Files\\Tintora\\", false},
        {"C:\\Users\\me\\Tintora\\", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsInSystemFolder(c.folder, system), c.inside) << c.folder;
}

// A folder of the program's own that can be written keeps the file beside
// the executable.
TEST_F(SettingsLocationWin32Test, AWritableFolderOfItsOwnKeepsTheFileBeside) {
    const std::string exe = Path("Tools/Tintora") + "\\";
    const TSettingsLocation location = LocateSettings(Environment(exe));
    EXPECT_EQ(location.WritePath, exe + "tintora.ini");
    EXPECT_EQ(location.ReadPath, exe + "tintora.ini");
    EXPECT_EQ(location.CopyFrom, "");
    TWindowSettings s;
    s.Left = kWrittenLeft;
    WriteSettings(location, s);
    EXPECT_EQ(ReadSettings(exe + "tintora.ini").Left, kWrittenLeft);
    EXPECT_FALSE(Exists(Path("Roaming/Tintora")));
}

// In Program Files (writable here, as it is for an administrator) the
// user's own copy serves: read from beside the executable until the first
// write copies that file byte for byte, which then stays as it was.
TEST_F(SettingsLocationWin32Test, ASystemFolderKeepsNoFile) {
    const std::string exe = Path("Program Files/Tintora") + "\\";
    const std::string admin =
        "\xEF\xBB\xBF; shipped defaults\n"
        "[Option]\r"
        "  stay on top = 0  \r\n"
        "RGB Hex=1\r\n"
        "RGB LowerCase=0\n"
        "Window Position=0\r\n"
        "[Local]\r\n"
        "\xE9t\xE9=\0x\r\n"s;
    WriteBytes(exe + "tintora.ini", admin);
    const TSettingsEnvironment environment = Environment(exe);

    TSettingsLocation location = LocateSettings(environment);
    EXPECT_EQ(location.WritePath, Own());
    EXPECT_EQ(location.ReadPath, exe + "tintora.ini");
    EXPECT_EQ(location.CopyFrom, exe + "tintora.ini");
    TWindowSettings s = ReadSettings(location);
    EXPECT_FALSE(s.StayOnTop);
    EXPECT_FALSE(s.SaveWindowPos);
    WriteSettings(location, s);  // nothing changed
    EXPECT_EQ(ReadBytes(Own()), admin);
    s.RGBLowerCase = true;
    WriteSettings(LocateSettings(environment), s);
    std::string changed = admin;
    changed.replace(changed.find("RGB LowerCase=0\n"), 16, "RGB LowerCase=1\r\n");
    EXPECT_EQ(ReadBytes(Own()), changed);
    EXPECT_EQ(ReadBytes(exe + "tintora.ini"), admin);

    location = LocateSettings(environment);
    EXPECT_EQ(location.ReadPath, Own()) << "read where written from now on";
    s.Left = kWrittenLeft;
    s.SaveWindowPos = true;
    WriteSettings(location, s);
    EXPECT_EQ(ReadSettings(LocateSettings(environment)).Left, kWrittenLeft);
    EXPECT_EQ(ReadBytes(exe + "tintora.ini"), admin);
}

// Without the application data folder, a system folder allows no write.
TEST_F(SettingsLocationWin32Test, ASystemFolderWithoutApplicationDataRefuses) {
    const std::string exe = Path("Program Files/Tintora") + "\\";
    WriteBytes(exe + "tintora.ini", WithLeft(kBesideLeft));
    TSettingsEnvironment environment = Environment(exe);
    environment.AppData.clear();
    const TSettingsLocation location = LocateSettings(environment);
    EXPECT_EQ(ReadSettings(location).Left, kBesideLeft);
    EXPECT_TRUE(WriteIsRefused([&] { WriteSettings(location, TWindowSettings{}); }, exe + "tintora.ini"));
    EXPECT_EQ(ReadBytes(exe + "tintora.ini"), WithLeft(kBesideLeft));
}

// A refused write names the file it was refused for: the user's own.
TEST_F(SettingsLocationWin32Test, RefusedWriteNamesTheOwnFile) {
    const std::string exe = Path("Program Files/Tintora") + "\\";
    std::filesystem::create_directories(Path("Roaming/Tintora"));
    WriteBytes(Own(), WithLeft(kBesideLeft));
    testsupport::MakeReadOnly(Own());
    const TSettingsLocation location = LocateSettings(Environment(exe));
    EXPECT_EQ(ReadSettings(location).Left, kBesideLeft);
    TWindowSettings s;
    s.Left = kWrittenLeft;
    EXPECT_TRUE(WriteIsRefused([&] { WriteSettings(location, s); }, Own()));
    EXPECT_EQ(ReadBytes(Own()), WithLeft(kBesideLeft));
}

TEST_F(SettingsLocationWin32Test, RecentColoursInTheLocalApplicationData) {
    TSettingsEnvironment environment = Environment(Path("Tools/Tintora") + "\\");
    EXPECT_EQ(LocateSettings(environment).RecentColorsPath, Path("Local") + "\\Tintora\\recent-colors");
    environment.ExecutableFolder = Path("Program Files/Tintora") + "\\";
    EXPECT_EQ(LocateSettings(environment).RecentColorsPath, Path("Local") + "\\Tintora\\recent-colors");
    environment.LocalAppData.clear();
    EXPECT_EQ(LocateSettings(environment).RecentColorsPath, "");

    TWindowSettings s;
    s.RecentColors = {0x3A7BD5};
    s.RecentColorsChanged = true;
    environment.LocalAppData = Path("Local");
    WriteSettings(LocateSettings(environment), s);
    EXPECT_EQ(ReadBytes(Path("Local/Tintora/recent-colors")), "3A7BD5\n");
}

// Without the executable's path: the defaults, and every write refused.
TEST_F(SettingsLocationWin32Test, UnknownExecutableFolder) {
    TSettingsEnvironment environment = Environment("");
    environment.ExecutableFolder.reset();
    const TSettingsLocation location = LocateSettings(environment);
    EXPECT_EQ(ReadSettings(location).Left, 10);
    EXPECT_THROW(WriteSettings(location, TWindowSettings{}), EIniFileException);
}

// The running program's folder as GetModuleFileNameW gives it, the shell's
// folders of the system and of the user's application data.
TEST(CurrentSettingsEnvironment, TheSystemsFolders) {
    wchar_t module[MAX_PATH * 4] = {};
    ASSERT_GT(::GetModuleFileNameW(nullptr, module, MAX_PATH * 4), 0u);
    const std::filesystem::path exe(module);
    const TSettingsEnvironment environment = CurrentSettingsEnvironment();
    ASSERT_TRUE(environment.ExecutableFolder.has_value());
    EXPECT_EQ(*environment.ExecutableFolder, exe.parent_path().string() + "\\");
    EXPECT_FALSE(environment.AppData.empty());
    EXPECT_FALSE(environment.LocalAppData.empty());
    EXPECT_EQ(environment.SystemFolders.size(), 3u);
    const std::string path = SettingsLocation().WritePath;
    EXPECT_EQ(std::filesystem::path(path).filename(), "tintora.ini");
}

}  // namespace
