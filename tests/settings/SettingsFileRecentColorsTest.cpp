// The recent colours in their own file in the user's state folder: saved by
// the write pass only when they changed, whole, never in "tintora.ini";
// read back with bad lines skipped; moved once out of the section "Recent
// Colors" where earlier versions kept them, and that section taken out only
// once the colours are safe in their own file.

#include "DefaultSettingsFile.h"
#include "RefusedWrite.h"
#include "TestFiles.h"

#include "platform/core/Exception.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <filesystem>

namespace {

using testsupport::Exists;
using testsupport::kDefaultSettingsFile;
#ifndef _WIN32
using testsupport::ModeBits;
#endif
using testsupport::ReadBytes;
using testsupport::TempFolderTest;
using testsupport::WriteBytes;
using testsupport::WriteIsRefused;

const std::string kOldSection =
    "[Recent Colors]\r\n"
    "1=3A7BD5\r\n"
    "2=000000\r\n"
    "3=FFFFFF\r\n";
const std::vector<std::uint32_t> kOldColors = {0x3A7BD5, 0x000000, 0xFFFFFF};

class RecentColorsFileTest : public TempFolderTest {
protected:
    std::string StatePath() const { return Path("state/tintora/recent-colors"); }
    TSettingsLocation Location() const {
        TSettingsLocation location;
        location.ReadPath = location.WritePath = IniPath();
        location.RecentColorsPath = StatePath();
        return location;
    }
    // What a window that changed its list to `colors` gives the write pass.
    static TWindowSettings WithColors(const std::vector<std::uint32_t>& colors) {
        TWindowSettings s;
        s.RecentColors = colors;
        s.RecentColorsChanged = true;
        return s;
    }
    // The state folder's file as another program left it.
    void PlantState(const std::string& bytes) const {
        testsupport::MakeFolder(Path("state"));
        testsupport::MakeFolder(Path("state/tintora"));
        WriteBytes(StatePath(), bytes);
    }
};

TEST_F(RecentColorsFileTest, NoneWrittenWhileThereAreNone) {
    WriteSettings(Location(), TWindowSettings{});
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
    EXPECT_FALSE(Exists(Path("state")));
    const TWindowSettings read = ReadSettings(Location());
    EXPECT_TRUE(read.RecentColors.empty());
    EXPECT_FALSE(read.RecentColorsChanged);
    WriteSettings(Location(), read);
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
    EXPECT_FALSE(Exists(Path("state")));
}

// A user who only copies a colour gets the eight lines of the settings, and
// the colour in its own file.
TEST_F(RecentColorsFileTest, TheSettingsFileStaysTheEightLines) {
    WriteSettings(Location(), WithColors({0x000000}));
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
    EXPECT_EQ(ReadBytes(StatePath()), "000000\n");
#ifndef _WIN32  // the folders' permission bits
    EXPECT_EQ(ModeBits(Path("state")), 0700u);
    EXPECT_EQ(ModeBits(Path("state/tintora")), 0700u);
#endif
    const TWindowSettings read = ReadSettings(Location());
    EXPECT_EQ(read.RecentColors, std::vector<std::uint32_t>{0x000000});
    EXPECT_FALSE(read.RecentColorsChanged);
}

// Written whole each time: a shorter list leaves nothing of the longer one,
// an empty one removes the file, and no temporary file stays behind.
TEST_F(RecentColorsFileTest, WrittenWholeAndReadBack) {
    const std::vector<std::vector<std::uint32_t>> lists = {
        {0x3A7BD5, 0x000000, 0xFFFFFF}, {1, 2, 3, 4, 5, 6, 7, 8}, {0x123456}};
    for (const auto& list : lists) {
        WriteSettings(Location(), WithColors(list));
        EXPECT_EQ(ReadSettings(Location()).RecentColors, list);
        std::string lines;
        for (std::uint32_t rgb : list) {
            char code[8];
            std::snprintf(code, sizeof code, "%06X\n", rgb);
            lines += code;
        }
        EXPECT_EQ(ReadBytes(StatePath()), lines);
        EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
    }
    WriteSettings(Location(), WithColors({}));
    EXPECT_FALSE(Exists(StatePath()));
    EXPECT_TRUE(ReadSettings(Location()).RecentColors.empty());
    EXPECT_TRUE(std::filesystem::is_empty(Path("state/tintora")));
}

// A list that did not change is not written: another program's newer list
// stays whole, and is what the next start reads.
TEST_F(RecentColorsFileTest, AnUnchangedListLeavesAnothersAlone) {
    PlantState("ABCDEF\n");
    TWindowSettings s;
    s.RecentColors = {0x111111, 0x222222};  // read before the other program saved
    WriteSettings(Location(), s);
    EXPECT_EQ(ReadBytes(StatePath()), "ABCDEF\n");
    s.RecentColorsChanged = true;  // the last writer wins its whole list
    WriteSettings(Location(), s);
    EXPECT_EQ(ReadBytes(StatePath()), "111111\n222222\n");
}

struct StateReadCase {
    const char* name;
    std::string file;
    std::vector<std::uint32_t> read;
};

const StateReadCase kStateReadCases[] = {
    {"lower case", "3a7bd5\n", {0x3A7BD5}},
    {"CR LF and blanks", "  3A7BD5 \r\n000001", {0x3A7BD5, 0x000001}},
    {"bad lines skipped", "#3A7BD5\n3A7BD\n3A7BD5FF\nGGGGGG\nred\n\n0x3A7B\n+12345\n000008\n", {0x000008}},
    {"repeats skipped", "000001\n000001\n000003\n", {0x000001, 0x000003}},
    {"eight at most",
     "000001\n000002\n000003\n000004\n000005\n000006\n000007\n000008\n000009\n",
     {1, 2, 3, 4, 5, 6, 7, 8}},
    {"NUL bytes and bytes beyond ASCII", std::string("0000\0001\n\xFF\xFE\n000002\n", 17), {0x000002}},
    {"as large as it may be", std::string(4096 - 7, '\n') + "000002\n", {0x000002}},
    {"larger: not read", std::string(4096 - 6, '\n') + "000002\n", {}},
};

TEST_F(RecentColorsFileTest, ReadWithBadLinesSkipped) {
    for (const StateReadCase& c : kStateReadCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PlantState(c.file);
        EXPECT_EQ(ReadSettings(Location()).RecentColors, c.read);
    }
}

// The section of earlier versions, read where the colours have no file yet.
struct OldReadCase {
    const char* name;
    const char* section;  // the lines after the header
    std::vector<std::uint32_t> read;
};

const OldReadCase kOldReadCases[] = {
    {"lower case", "1=3a7bd5\r\n", {0x3A7BD5}},
    {"blanks around", "1 =  3A7BD5  \r\n", {0x3A7BD5}},
    {"any order in the file", "2=000002\r\n1=000001\r\n", {0x000001, 0x000002}},
    {"gaps", "1=000001\r\n5=000005\r\n8=000008\r\n", {0x000001, 0x000005, 0x000008}},
    {"bad entries skipped",
     "1=#3A7BD5\r\n2=3A7BD\r\n3=3A7BD5FF\r\n4=GGGGGG\r\n5=red\r\n6=\r\n7=0x3A7B\r\n8=000008\r\n",
     {0x000008}},
    {"repeats skipped", "1=000001\r\n2=000001\r\n3=000003\r\n", {0x000001, 0x000003}},
    {"keys beyond eight ignored", "9=000009\r\n0=000000\r\n1=000001\r\n", {0x000001}},
    {"signs are no digits", "1=+12345\r\n2=-12345\r\n3= 12345\r\n", {}},
};

TEST_F(RecentColorsFileTest, TheOldSectionIsReadWithBadEntriesSkipped) {
    for (const OldReadCase& c : kOldReadCases) {
        SCOPED_TRACE(c.name);
        WriteBytes(IniPath(), kDefaultSettingsFile + "[Recent Colors]\r\n" + c.section);
        const TWindowSettings read = ReadSettings(Location());
        EXPECT_EQ(read.RecentColors, c.read);
        EXPECT_TRUE(read.RecentColorsChanged) << "to be moved";
        // The settings file alone keeps its section: nowhere to move it to.
        EXPECT_EQ(ReadSettings(IniPath()).RecentColors, c.read);
        EXPECT_FALSE(ReadSettings(IniPath()).RecentColorsChanged);
    }
}

// The old section moves once: the colours go into their own file, then the
// section leaves the settings file, every other byte of which stays.
TEST_F(RecentColorsFileTest, TheOldSectionMovesIntoItsOwnFile) {
    const std::string options = "[Option]\r\nStay on Top=0\r\nRGB Hex=1\r\nRGB LowerCase=0\r\nWindow Position=0\r\n";
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"last section", options + kOldSection, options},
        {"between two", "; mine\r\n" + options + kOldSection + "\r\n[Other]\r\nx=1\r\n",
         "; mine\r\n" + options + "[Other]\r\nx=1\r\n"},
        {"first, and emptied by an old clear", "[Recent Colors]\r\n1=\r\n2=\r\n" + options, options},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WriteBytes(IniPath(), c.before);
        const TWindowSettings read = ReadSettings(Location());
        WriteSettings(Location(), read);
        EXPECT_EQ(ReadBytes(IniPath()), c.after);
        const TWindowSettings again = ReadSettings(Location());
        EXPECT_EQ(again.RecentColors, read.RecentColors);
        EXPECT_FALSE(again.RecentColorsChanged);
        EXPECT_EQ(Exists(StatePath()), !read.RecentColors.empty());
    }
}

// Where the colours cannot be saved, the section stays with them, and moves
// at a later pass that can save them. Where they are already in their own
// file, a section left over goes.
TEST_F(RecentColorsFileTest, TheOldSectionStaysUntilTheColoursAreSafe) {
    WriteBytes(IniPath(), kDefaultSettingsFile + kOldSection);
    WriteBytes(Path("state"), "a file where the folder should be");
    WriteSettings(Location(), ReadSettings(Location()));
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile + kOldSection);
    EXPECT_EQ(ReadSettings(Location()).RecentColors, kOldColors);

    ASSERT_TRUE(std::filesystem::remove(Path("state")));
    WriteSettings(Location(), ReadSettings(Location()));
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
    EXPECT_EQ(ReadBytes(StatePath()), "3A7BD5\n000000\nFFFFFF\n");

    WriteBytes(IniPath(), kDefaultSettingsFile + kOldSection);
    const TWindowSettings read = ReadSettings(Location());
    EXPECT_EQ(read.RecentColors, kOldColors) << "the own file wins";
    EXPECT_FALSE(read.RecentColorsChanged);
    WriteSettings(Location(), read);
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
}

// "Clear recent colours" removes the file at once.
TEST_F(RecentColorsFileTest, ForgettingRemovesTheFile) {
    OverrideSettingsPath(IniPath());
    const std::string beside = Path(kRecentColorsFileName);
    EXPECT_EQ(SettingsLocation().RecentColorsPath, beside);
    WriteSettings(SettingsLocation(), WithColors({0x3A7BD5}));
    EXPECT_EQ(ReadBytes(beside), "3A7BD5\n");
    ForgetRecentColors();
    EXPECT_FALSE(Exists(beside));
    ForgetRecentColors();  // nothing to remove: nothing happens
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
    OverrideSettingsPath("");
}

TEST_F(RecentColorsFileTest, ARefusedWriteIsThePassesError) {
    WriteSettings(Location(), TWindowSettings{});
    testsupport::MakeReadOnly(IniPath());
    EXPECT_TRUE(WriteIsRefused([&] { WriteSettings(Location(), WithColors({0x3A7BD5})); }, IniPath()));
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
}

}  // namespace
