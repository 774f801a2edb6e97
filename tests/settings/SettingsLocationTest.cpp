// Where the settings are read and written: beside the executable when its
// folder is writable, else the user's own copy under XDG_CONFIG_HOME (or
// ~/.config), seeded from the file beside the executable.

#include "AsNobody.h"
#include "RefusedWrite.h"
#include "TestFiles.h"

#include "platform/core/Exception.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

using testsupport::Exists;
using testsupport::ModeBits;
using testsupport::ReadBytes;
using testsupport::TempFolderTest;
using testsupport::WriteBytes;
using testsupport::WriteIsRefused;

std::string WithLeft(int left) { return "[Window Position]\r\nLeft=" + std::to_string(left) + "\r\n"; }

constexpr int kBesideLeft = 111;
constexpr int kOwnLeft = 222;
constexpr int kDecoyLeft = 333;  // a copy where no copy is to be looked for
constexpr int kWrittenLeft = 444;

enum class File { None, Beside, Own };

struct LocationCase {
    bool exeFolderWritable;
    bool besideFile;
    bool ownFile;
    bool configHomeSet;
    File read;  // File::None: the defaults
    File written;
};

const LocationCase kLocationCases[] = {
    // writable exe folder: always the file beside it
    {true, false, false, false, File::None, File::Beside},
    {true, false, false, true, File::None, File::Beside},
    {true, false, true, false, File::None, File::Beside},
    {true, false, true, true, File::None, File::Beside},
    {true, true, false, false, File::Beside, File::Beside},
    {true, true, false, true, File::Beside, File::Beside},
    {true, true, true, false, File::Beside, File::Beside},
    {true, true, true, true, File::Beside, File::Beside},
    // exe folder not writable: the user's own file, read from beside until it exists
    {false, false, false, false, File::None, File::Own},
    {false, false, false, true, File::None, File::Own},
    {false, false, true, false, File::Own, File::Own},
    {false, false, true, true, File::Own, File::Own},
    {false, true, false, false, File::Beside, File::Own},
    {false, true, false, true, File::Beside, File::Own},
    {false, true, true, false, File::Own, File::Own},
    {false, true, true, true, File::Own, File::Own},
};

class SettingsLocationTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        ASSERT_EQ(::mkdir(Path("exe").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(Path("home").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(Path("xdg").c_str(), 0755), 0);
    }
    TSettingsEnvironment Environment(bool configHomeSet) const {
        return {Path("exe") + "/", configHomeSet ? Path("xdg") : "", Path("home"), Path("state")};
    }
    std::string Beside() const { return Path("exe/tintora.ini"); }
    std::string OwnUnder(const std::string& configFolder) const { return configFolder + "/tintora/tintora.ini"; }
    void Plant(const std::string& path, int left) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteBytes(path, WithLeft(left));
    }
};

TEST_F(SettingsLocationTest, ReadAndWrittenFile) {
    for (const LocationCase& c : kLocationCases) {
        SCOPED_TRACE(testing::Message() << "writable " << c.exeFolderWritable << ", beside " << c.besideFile << ", own "
                                        << c.ownFile << ", XDG_CONFIG_HOME " << c.configHomeSet);
        TearDown();
        SetUp();
        const std::string own = OwnUnder(c.configHomeSet ? Path("xdg") : Path("home/.config"));
        const std::string decoy = OwnUnder(c.configHomeSet ? Path("home/.config") : Path("xdg"));
        if (c.besideFile) Plant(Beside(), kBesideLeft);
        if (c.ownFile) {
            Plant(own, kOwnLeft);
            Plant(decoy, kDecoyLeft);
        }
        if (!c.exeFolderWritable) {
            ASSERT_EQ(::chmod(Path("exe").c_str(), 0555), 0);
        }
        const TSettingsEnvironment environment = Environment(c.configHomeSet);

        const int expectedLeft = c.read == File::Beside ? kBesideLeft : c.read == File::Own ? kOwnLeft : 10;
        EXPECT_EQ(ReadSettings(LocateSettings(environment)).Left, expectedLeft);

        TWindowSettings s;
        s.Left = kWrittenLeft;
        WriteSettings(LocateSettings(environment), s);
        const std::string written = c.written == File::Beside ? Beside() : own;
        EXPECT_EQ(ReadSettings(written).Left, kWrittenLeft);
        EXPECT_EQ(ReadSettings(LocateSettings(environment)).Left, kWrittenLeft) << "read back where written";
        if (c.written == File::Own) {
            EXPECT_EQ(ModeBits(Path(c.configHomeSet ? "xdg/tintora" : "home/.config/tintora")),
                      c.ownFile ? 0755u : 0700u);
            if (c.besideFile) {
                EXPECT_EQ(ReadBytes(Beside()), WithLeft(kBesideLeft));
            } else {
                EXPECT_FALSE(Exists(Beside()));
            }
        }
        if (c.written == File::Beside && c.ownFile) {
            EXPECT_EQ(ReadBytes(own), WithLeft(kOwnLeft));
        }
        if (c.ownFile) {
            EXPECT_EQ(ReadBytes(decoy), WithLeft(kDecoyLeft));
        } else {
            EXPECT_FALSE(Exists(decoy));
        }
    }
}

// The first write copies the administrator's file byte for byte, so that
// every line the pass does not change is kept as it was.
TEST_F(SettingsLocationTest, FirstWriteCopiesTheFileBesideByteForByte) {
    const std::string admin =
        "\xEF\xBB\xBF; shipped defaults\n"
        "[Option]\r"
        "  stay on top = 0  \r\n"
        "RGB Hex=1\r\n"
        "RGB LowerCase=0\n"
        "Window Position=0\r\n"
        "[Local]\r\n"
        "\xE9t\xE9=\0x\r\n"s;
    WriteBytes(Beside(), admin);
    ASSERT_EQ(::chmod(Beside().c_str(), 0444), 0);
    ASSERT_EQ(::chmod(Path("exe").c_str(), 0555), 0);
    const TSettingsEnvironment environment = Environment(false);
    const std::string own = OwnUnder(Path("home/.config"));

    TWindowSettings s = ReadSettings(LocateSettings(environment));
    EXPECT_FALSE(s.StayOnTop);
    EXPECT_FALSE(s.SaveWindowPos);
    WriteSettings(LocateSettings(environment), s);  // nothing changed
    EXPECT_EQ(ReadBytes(own), admin);
    EXPECT_EQ(ModeBits(own) & 0200u, 0200u) << "the copy is the user's to write";
    EXPECT_EQ(ModeBits(Path("home/.config")), 0700u);

    s.RGBLowerCase = true;
    WriteSettings(LocateSettings(environment), s);
    std::string changed = admin;
    changed.replace(changed.find("RGB LowerCase=0\n"), 16, "RGB LowerCase=1\r\n");
    EXPECT_EQ(ReadBytes(own), changed);
    EXPECT_EQ(ReadBytes(Beside()), admin);
}

// A refused write names the file it was refused for: the user's own.
TEST_F(SettingsLocationTest, RefusedWriteNamesTheOwnFile) {
    ASSERT_EQ(::chmod(Path("exe").c_str(), 0555), 0);
    ASSERT_EQ(::mkdir(Path("xdg/tintora").c_str(), 0555), 0);  // read-only, even for root
    const TSettingsLocation location = LocateSettings(Environment(true));
    EXPECT_EQ(location.WritePath, OwnUnder(Path("xdg")));
    EXPECT_TRUE(WriteIsRefused([&] { WriteSettings(location, TWindowSettings{}); }, OwnUnder(Path("xdg"))));
}

// Only an absolute XDG_CONFIG_HOME counts; another is ignored.
TEST_F(SettingsLocationTest, RelativeConfigHomeIsIgnored) {
    ASSERT_EQ(::chmod(Path("exe").c_str(), 0555), 0);
    TSettingsEnvironment environment = Environment(false);
    environment.ConfigHome = "xdg";
    EXPECT_EQ(LocateSettings(environment).WritePath, OwnUnder(Path("home/.config")));
}

// Without the executable's path there is no file to use: the defaults, and
// every write refused; no file appears in the working folder.
TEST_F(SettingsLocationTest, UnknownExecutableFolder) {
    TSettingsEnvironment environment = Environment(true);
    environment.ExecutableFolder.reset();
    const std::string here = std::filesystem::current_path();
    ASSERT_EQ(::chdir(FFolder.c_str()), 0);
    WriteBytes("tintora.ini", WithLeft(55));
    const TSettingsLocation location = LocateSettings(environment);
    EXPECT_EQ(ReadSettings(location).Left, 10);
    EXPECT_THROW(WriteSettings(location, TWindowSettings{}), EIniFileException);
    EXPECT_EQ(ReadBytes("tintora.ini"), WithLeft(55));
    ASSERT_EQ(::chdir(here.c_str()), 0);
}

// A folder of many programs keeps no settings file, however writable (root
// may write /usr/bin); a folder of the program's own does.
struct SharedFolderCase {
    const char* folder;
    bool shared;
};

TEST(SharedProgramFolder, ByNameAndPlace) {
    const SharedFolderCase cases[] = {
        {"/usr/bin/", true},
        {"/usr/sbin/", true},
        {"/usr/games/", true},
        {"/usr/local/bin/", true},
        {"/usr/local/sbin/", true},
        {"/bin/", true},
        {"/opt/tools/bin/", true},
        {"/home/user/.local/bin/", true},
        {"/usr/lib/tintora/", true},  // the package manager's tree
        {"/usr/share/tintora/", true},
        {"/usr/local/lib/tintora/", false},
        {"/home/user/.local/lib/tintora/", false},
        {"/opt/tintora/", false},
        {"/home/user/src/tintora/build/", false},
        {"/home/user/binaries/", false},
        {"/usrx/bin2/", false},
        {"/", false},
    };
    for (const SharedFolderCase& c : cases) EXPECT_EQ(IsSharedProgramFolder(c.folder), c.shared) << c.folder;
}

// The program in an install prefix's bin, run by a user who may write there
// (root, or the prefix's owner): the user's own file, seeded from the
// administrator's beside it, which stays as it is; without a home of the
// user's own, every write is refused rather than made beside.
TEST_F(SettingsLocationTest, SharedProgramFolderKeepsNoFile) {
    std::filesystem::create_directories(Path("prefix/bin"));
    std::filesystem::create_directories(Path("prefix/lib/tintora"));
    const std::string bin = Path("prefix/bin/");
    const std::string own = OwnUnder(Path("xdg"));
    Plant(bin + "tintora.ini", kBesideLeft);

    TSettingsEnvironment environment{bin, Path("xdg"), Path("home"), Path("state")};
    EXPECT_EQ(ReadSettings(LocateSettings(environment)).Left, kBesideLeft);
    TWindowSettings s;
    s.Left = kWrittenLeft;
    WriteSettings(LocateSettings(environment), s);
    EXPECT_EQ(ReadSettings(own).Left, kWrittenLeft);
    EXPECT_EQ(ReadBytes(bin + "tintora.ini"), WithLeft(kBesideLeft));

    environment.ConfigHome.clear();
    environment.Home.clear();
    EXPECT_TRUE(WriteIsRefused([&] { WriteSettings(LocateSettings(environment), s); }, bin + "tintora.ini"));
    EXPECT_EQ(ReadBytes(bin + "tintora.ini"), WithLeft(kBesideLeft));

    // A folder of its own keeps the file beside the executable.
    const std::string lib = Path("prefix/lib/tintora/");
    WriteSettings(LocateSettings({lib, Path("xdg"), Path("home"), Path("state")}), s);
    EXPECT_EQ(ReadSettings(lib + "tintora.ini").Left, kWrittenLeft);
}

// $XDG_CONFIG_HOME in a folder another user controls: what stands at
// .../tintora must be a real folder of the user's, or the write is refused
// and nothing is written where a link points.
TEST_F(SettingsLocationTest, OwnFolderMustBeARealFolderOfTheUser) {
    enum class Planted { Nothing, OwnFolder, OwnLink, OthersLink, OthersFolder };
    const struct {
        Planted planted;
        bool written;
    } cases[] = {
        {Planted::Nothing, true},     {Planted::OwnFolder, true},     {Planted::OwnLink, false},
        {Planted::OthersLink, false}, {Planted::OthersFolder, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.planted));
        if ((c.planted == Planted::OthersLink || c.planted == Planted::OthersFolder) && !testsupport::IsRoot())
            continue;  // only root can plant another user's files
        TearDown();
        SetUp();
        ASSERT_EQ(::chmod(Path("exe").c_str(), 0555), 0);
        ASSERT_EQ(::mkdir(Path("elsewhere").c_str(), 0777), 0);
        const std::string folder = Path("xdg/tintora");
        switch (c.planted) {
            case Planted::Nothing: break;
            case Planted::OwnFolder: ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0); break;
            case Planted::OwnLink:
            case Planted::OthersLink:
                ASSERT_EQ(::symlink(Path("elsewhere").c_str(), folder.c_str()), 0);
                if (c.planted == Planted::OthersLink) {
                    ASSERT_EQ(::lchown(folder.c_str(), testsupport::NobodyUid(), static_cast<gid_t>(-1)), 0);
                }
                break;
            case Planted::OthersFolder:
                ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
                ASSERT_EQ(::chown(folder.c_str(), testsupport::NobodyUid(), static_cast<gid_t>(-1)), 0);
                break;
        }
        const TSettingsLocation location = LocateSettings(Environment(true));
        ASSERT_EQ(location.WritePath, OwnUnder(Path("xdg")));
        TWindowSettings s;
        s.Left = kWrittenLeft;
        if (c.written) {
            WriteSettings(location, s);
            EXPECT_EQ(ReadSettings(location.WritePath).Left, kWrittenLeft);
        } else {
            EXPECT_TRUE(WriteIsRefused([&] { WriteSettings(location, s); }, location.WritePath));
        }
        EXPECT_FALSE(Exists(Path("elsewhere/tintora.ini")));
        EXPECT_FALSE(Exists(Path("exe/tintora.ini")));
    }
}

// A folder that others may write in, a sticky one above all, is shared:
// another user could plant a file, a folder or a held lock at the names
// the writes use. The user's own file serves there, as in /usr/bin.
TEST_F(SettingsLocationTest, AFolderOthersMayWriteInIsShared) {
    const struct {
        unsigned mode;
        bool shared;
    } cases[] = {{0755, false}, {0775, false}, {0700, false}, {01777, true}, {0777, true}, {01755, true}, {0773, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode);
        ASSERT_EQ(::chmod(Path("exe").c_str(), c.mode), 0);
        EXPECT_EQ(IsFolderOpenToOthers(Path("exe")), c.shared);
        const TSettingsLocation location = LocateSettings(Environment(true));
        EXPECT_EQ(location.WritePath, c.shared ? OwnUnder(Path("xdg")) : Beside());
        EXPECT_EQ(location.CopyFrom, c.shared ? Beside() : "");
    }
}

// The recent colours live in the user's state folder wherever the settings
// are: $XDG_STATE_HOME when it is absolute, else ~/.local/state.
TEST_F(SettingsLocationTest, RecentColoursInTheStateFolder) {
    const struct {
        const char* what;
        std::string stateHome;
        std::string home;
        bool exeFolderKnown;
        std::string path;  // "" when there is no state folder
    } cases[] = {
        {"XDG_STATE_HOME", Path("state"), Path("home"), true, Path("state/tintora/recent-colors")},
        {"unset", "", Path("home"), true, Path("home/.local/state/tintora/recent-colors")},
        {"relative", "state", Path("home"), true, Path("home/.local/state/tintora/recent-colors")},
        {"no home", "", "", true, ""},
        {"no executable folder", Path("state"), Path("home"), false, Path("state/tintora/recent-colors")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSettingsEnvironment environment = Environment(true);
        environment.StateHome = c.stateHome;
        environment.Home = c.home;
        if (!c.exeFolderKnown) environment.ExecutableFolder.reset();
        EXPECT_EQ(LocateSettings(environment).RecentColorsPath, c.path);
        ASSERT_EQ(::chmod(Path("exe").c_str(), 0555), 0);  // the settings elsewhere: the colours stay
        EXPECT_EQ(LocateSettings(environment).RecentColorsPath, c.path);
        ASSERT_EQ(::chmod(Path("exe").c_str(), 0755), 0);
    }
}

}  // namespace
