// The read pass and the write pass of "tintora.ini".

#include "DefaultSettingsFile.h"
#include "IntegerTexts.h"
#include "RefusedWrite.h"
#include "TestFiles.h"

#include "platform/core/Exception.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using testsupport::kDefaultSettingsFile;
using testsupport::kIntegerTexts;
using testsupport::ReadBytes;
using testsupport::RefusalMessage;
using testsupport::TempFolderTest;
using testsupport::TIntegerText;
using testsupport::ValueInFile;
using testsupport::WriteBytes;
using testsupport::WriteIsRefused;

void ExpectSettings(const TWindowSettings& s, int left, int top, bool stayOnTop, bool rgbHex, bool lowerCase,
                    bool savePos) {
    EXPECT_EQ(s.Left, left);
    EXPECT_EQ(s.Top, top);
    EXPECT_EQ(s.StayOnTop, stayOnTop);
    EXPECT_EQ(s.RGBHex, rgbHex);
    EXPECT_EQ(s.RGBLowerCase, lowerCase);
    EXPECT_EQ(s.SaveWindowPos, savePos);
}

class SettingsFileTest : public TempFolderTest {};

#ifndef _WIN32  // /proc/self/exe; the Windows counterpart is in SettingsLocationWin32Test.cpp
// The executable's folder comes from the system however long it is; the
// file is beside it when that folder is writable (the build folder usually
// is), else in the user's own folder.
TEST_F(SettingsFileTest, PathIsBesideTheExecutable) {
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    const TSettingsEnvironment environment = CurrentSettingsEnvironment();
    ASSERT_TRUE(environment.ExecutableFolder.has_value());
    EXPECT_EQ(*environment.ExecutableFolder, exe.parent_path().string() + "/");
    const std::string path = SettingsLocation().WritePath;
    EXPECT_EQ(path, LocateSettings(environment).WritePath);
    EXPECT_EQ(std::filesystem::path(path).filename(), "tintora.ini");
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(SettingsLocation().WritePath, path);
    if (::access(exe.parent_path().c_str(), W_OK) == 0) {
        EXPECT_EQ(std::filesystem::path(path).parent_path(), exe.parent_path());
    }
}
#endif

TEST_F(SettingsFileTest, NoFileGivesTheDefaults) {
    ExpectSettings(ReadSettings(IniPath()), 10, 10, true, true, false, true);
    EXPECT_FALSE(testsupport::Exists(IniPath()));
}

TEST_F(SettingsFileTest, FirstWriteWithDefaults) {
    WriteSettings(IniPath(), ReadSettings(IniPath()));
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
    ExpectSettings(ReadSettings(IniPath()), 10, 10, true, true, false, true);
}

#ifndef _WIN32  // the inode and the modification time in nanoseconds
// A close that changes nothing writes nothing: the same file, unmodified.
TEST_F(SettingsFileTest, UnchangedWritePassLeavesTheFile) {
    WriteSettings(IniPath(), TWindowSettings{});
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, IniPath().c_str(), old, 0), 0);
    struct stat before {};
    ASSERT_EQ(::stat(IniPath().c_str(), &before), 0);
    WriteSettings(IniPath(), ReadSettings(IniPath()));
    struct stat after {};
    ASSERT_EQ(::stat(IniPath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
}
#endif

TEST_F(SettingsFileTest, FirstWriteWithoutPositionSaving) {
    TWindowSettings s;
    s.SaveWindowPos = false;
    s.Left = 300;
    s.Top = 200;
    WriteSettings(IniPath(), s);
    EXPECT_EQ(ReadBytes(IniPath()),
              "[Option]\r\n"
              "Stay on Top=1\r\n"
              "RGB Hex=1\r\n"
              "RGB LowerCase=0\r\n"
              "Window Position=0\r\n");
    ExpectSettings(ReadSettings(IniPath()), 10, 10, true, true, false, false);

    // Switched on again: the position section follows "Option".
    s.SaveWindowPos = true;
    WriteSettings(IniPath(), s);
    EXPECT_EQ(ReadBytes(IniPath()),
              "[Option]\r\n"
              "Stay on Top=1\r\n"
              "RGB Hex=1\r\n"
              "RGB LowerCase=0\r\n"
              "Window Position=1\r\n"
              "[Window Position]\r\n"
              "Left=300\r\n"
              "Top=200\r\n");
    ExpectSettings(ReadSettings(IniPath()), 300, 200, true, true, false, true);
}

// Switched off after a position was saved: it stays, is applied, and no
// longer follows the window.
TEST_F(SettingsFileTest, SavedPositionOutlivesTheOption) {
    TWindowSettings s;
    s.Left = 120;
    s.Top = 80;
    WriteSettings(IniPath(), s);
    s.SaveWindowPos = false;
    s.Left = 500;
    s.Top = 600;
    s.StayOnTop = false;
    s.RGBLowerCase = true;
    WriteSettings(IniPath(), s);
    EXPECT_EQ(ReadBytes(IniPath()),
              "[Window Position]\r\n"
              "Left=120\r\n"
              "Top=80\r\n"
              "[Option]\r\n"
              "Stay on Top=0\r\n"
              "RGB Hex=1\r\n"
              "RGB LowerCase=1\r\n"
              "Window Position=0\r\n");
    ExpectSettings(ReadSettings(IniPath()), 120, 80, false, true, true, false);
}

// Later passes change values in place and leave every other line alone.
TEST_F(SettingsFileTest, ForeignLinesStay) {
    WriteBytes(IniPath(),
               "; kept\n"
               "[option]\n"
               "rgb hex = 0\n"
               "Extra=yes\n"
               "\n"
               "[Other]\r\n"
               "x=1");
    TWindowSettings s;
    s.Left = 0;
    s.Top = 7;
    WriteSettings(IniPath(), s);
    EXPECT_EQ(ReadBytes(IniPath()),
              "; kept\n"
              "[option]\n"
              "rgb hex=1\r\n"  // existed: rewritten in place, spelt as it was
              "Extra=yes\n"
              "Stay on Top=1\r\n"  // new: after the section's last non-blank line
              "RGB LowerCase=0\r\n"
              "Window Position=1\r\n"
              "\n"
              "[Other]\r\n"
              "x=1\r\n"
              "[Window Position]\r\n"
              "Left=0\r\n"
              "Top=7\r\n");
}

// Every integer text as a position: a negative one, or none, gives 10.
TEST_F(SettingsFileTest, PositionRule) {
    for (const TIntegerText& row : kIntegerTexts) {
        SCOPED_TRACE("text \"" + row.Text + "\"");
        WriteBytes(IniPath(), "[Window Position]\r\nLeft=" + row.Text + "\r\nTop=" + row.Text + "\r\n");
        const std::optional<std::int32_t> value = ValueInFile(row.Text);
        const int expected = value && *value >= 0 ? *value : 10;
        const TWindowSettings s = ReadSettings(IniPath());
        EXPECT_EQ(s.Left, expected);
        EXPECT_EQ(s.Top, expected);
    }
}

// Every integer text as each option: any integer but 0 is on; what is no
// integer gives the option's default.
TEST_F(SettingsFileTest, FlagsReadAsIntegers) {
    for (const TIntegerText& row : kIntegerTexts) {
        SCOPED_TRACE("text \"" + row.Text + "\"");
        WriteBytes(IniPath(), "[Option]\r\nStay on Top=" + row.Text + "\r\nRGB Hex=" + row.Text +
                                  "\r\nRGB LowerCase=" + row.Text + "\r\nWindow Position=" + row.Text + "\r\n");
        const std::optional<std::int32_t> value = ValueInFile(row.Text);
        const bool on = value ? *value != 0 : true;      // the options whose default is on
        const bool onOff = value ? *value != 0 : false;  // "RGB LowerCase", default off
        ExpectSettings(ReadSettings(IniPath()), 10, 10, on, on, onOff, on);
    }
}

TEST_F(SettingsFileTest, NamesInOtherCaseAndBlanksAroundTheEqualsSign) {
    WriteBytes(IniPath(),
               "[WINDOW POSITION]\r\n  left = 33 \r\n\tTOP\t=\t44\r\n"
               "[option]\r\nstay on top = 0\r\nrgb hex= 0\r\nrgb lowercase =1\r\n"
               "WINDOW POSITION=0\r\n");
    ExpectSettings(ReadSettings(IniPath()), 33, 44, false, false, true, false);
}

TEST_F(SettingsFileTest, ReadOnlyFileIsReadAndRefusesTheWrite) {
    WriteBytes(IniPath(), "[Window Position]\r\nLeft=50\r\nTop=60\r\n[Option]\r\nRGB Hex=0\r\n");
    testsupport::MakeReadOnly(IniPath());
    const TWindowSettings s = ReadSettings(IniPath());
    ExpectSettings(s, 50, 60, true, false, false, true);
    const std::string before = ReadBytes(IniPath());
    EXPECT_TRUE(WriteIsRefused([&] { WriteSettings(IniPath(), s); }, IniPath()));
    EXPECT_EQ(ReadBytes(IniPath()), before);
    // Every further attempt tries again from the start, and fails again.
    EXPECT_THROW(WriteSettings(IniPath(), s), EIniFileException);
}

#ifndef _WIN32  // a file size limit in a child process
// The pass is one write: refused, none of its values is written, and no
// temporary file is left. The refusal comes from a file size limit that
// the whole text of the pass crosses (its first two lines would fit), set
// in a child process of its own.
TEST_F(SettingsFileTest, ARefusedPassWritesNothing) {
    const std::string twoLines = "[Window Position]\r\nLeft=10\r\nTop=10\r\n";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{twoLines.size() + 1, twoLines.size() + 1};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(10);
        try {
            WriteSettings(IniPath(), TWindowSettings{});
            ::_exit(11);
        } catch (const EIniFileException& e) {
            ::_exit(e.what() == RefusalMessage(IniPath()) ? 0 : 12);
        } catch (...) {
            ::_exit(13);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(Entries().empty()) << "no file, no temporary file";
    ExpectSettings(ReadSettings(IniPath()), 10, 10, true, true, false, true);
}
#endif

// A UTF-16 file with its mark, in either byte order, is read with its values
// and written back whole in its own encoding: no line of another encoding.
TEST_F(SettingsFileTest, Utf16FilesKeepTheirEncoding) {
    const std::string before = "[Window Position]\r\nLeft=20\r\nTop=30\r\n[Option]\r\nRGB Hex=0\r\n";
    const std::string after =
        "[Window Position]\r\nLeft=21\r\nTop=30\r\n[Option]\r\nRGB Hex=0\r\n"
        "Stay on Top=1\r\nRGB LowerCase=1\r\nWindow Position=1\r\n";
    const struct {
        const char* what;
        std::string (*encode)(const std::string&);
    } cases[] = {{"UTF-16LE", testsupport::Utf16}, {"UTF-16BE", testsupport::Utf16Be}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(IniPath(), c.encode(before));
        TWindowSettings s = ReadSettings(IniPath());
        EXPECT_EQ(s.Left, 20);
        EXPECT_EQ(s.Top, 30);
        EXPECT_FALSE(s.RGBHex);
        s.Left = 21;
        s.RGBLowerCase = true;
        WriteSettings(IniPath(), s);
        EXPECT_EQ(ReadBytes(IniPath()), c.encode(after));
    }
}

}  // namespace
