// The recent colours in "tintora.ini": written after the options only once
// there are any, read back with bad entries skipped, emptied when the list
// is, and a refused write as for the whole pass.

#include "DefaultSettingsFile.h"
#include "RefusedWrite.h"
#include "TestFiles.h"

#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using testsupport::kDefaultSettingsFile;
using testsupport::ReadBytes;
using testsupport::TempFolderTest;
using testsupport::WriteBytes;
using testsupport::WriteIsRefused;

// Each test passes colour lists through WriteSettings or ReadSettings on one ini file in the
// fixture's temporary folder. Written files are compared byte for byte with the default settings
// text plus a "[Recent Colors]" section, so key order, digit count and line ends all count.
class RecentColorsFileTest : public TempFolderTest {};

TEST_F(RecentColorsFileTest, NoneWrittenWhileThereAreNone) {
    WriteSettings(IniPath(), TWindowSettings{});
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
    EXPECT_TRUE(ReadSettings(IniPath()).RecentColors.empty());
    // Writing back what was just read must not add an empty section either.
    WriteSettings(IniPath(), ReadSettings(IniPath()));
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
}

TEST_F(RecentColorsFileTest, WrittenAfterTheOptionsAndReadBack) {
    TWindowSettings s;
    s.RecentColors = {0x3A7BD5, 0x000000, 0xFFFFFF};
    WriteSettings(IniPath(), s);
    // Keys count from 1 in list order and values are padded to six upper-case digits. Black,
    // 000000, is a real entry and not an empty one.
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile +
                                        "[Recent Colors]\r\n"
                                        "1=3A7BD5\r\n"
                                        "2=000000\r\n"
                                        "3=FFFFFF\r\n");
    EXPECT_EQ(ReadSettings(IniPath()).RecentColors, s.RecentColors);

    // A longer list, then a shorter one: the entries it no longer has are
    // emptied and read as none.
    s.RecentColors = {1, 2, 3, 4, 5, 6, 7, 8};
    // Eight colours fill keys 1 to 8, so the shorter lists below have old entries to clear.
    WriteSettings(IniPath(), s);
    EXPECT_EQ(ReadSettings(IniPath()).RecentColors, s.RecentColors);
    s.RecentColors = {0x123456};
    WriteSettings(IniPath(), s);
    EXPECT_EQ(ReadSettings(IniPath()).RecentColors, s.RecentColors);
    s.RecentColors.clear();
    WriteSettings(IniPath(), s);
    EXPECT_TRUE(ReadSettings(IniPath()).RecentColors.empty());
    // The header and all eight keys stay in the file, each with an empty value.
    EXPECT_EQ(ReadBytes(IniPath()),
              kDefaultSettingsFile + "[Recent Colors]\r\n1=\r\n2=\r\n3=\r\n4=\r\n5=\r\n6=\r\n7=\r\n8=\r\n");
}

struct ReadCase {
    const char* name;
    const char* section;  // the lines after the header
    // Expected colours in key order with no holes: keys 1, 5 and 8 give a list of three.
    std::vector<std::uint32_t> read;
};

// Length alone does not make a value good: "0x3A7B" and "+12345" have six characters but are
// skipped for the x and the sign, while " 12345" has only five digits once its blank is trimmed.
const ReadCase kReadCases[] = {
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

TEST_F(RecentColorsFileTest, ReadWithBadEntriesSkipped) {
    for (const ReadCase& c : kReadCases) {
        WriteBytes(IniPath(), kDefaultSettingsFile + "[Recent Colors]\r\n" + c.section);
        // All rows share one test, so the row's name is what identifies a failure.
        EXPECT_EQ(ReadSettings(IniPath()).RecentColors, c.read) << c.name;
    }
}

TEST_F(RecentColorsFileTest, ARefusedWriteIsThePassesError) {
    WriteSettings(IniPath(), TWindowSettings{});
    // The file must already exist with the defaults, so that the colour is the only thing the
    // refused pass has to change.
    ASSERT_EQ(::chmod(IniPath().c_str(), 0444), 0);
    TWindowSettings s;
    s.RecentColors = {0x3A7BD5};
    EXPECT_TRUE(WriteIsRefused([&] { WriteSettings(IniPath(), s); }, IniPath()));
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
}

}  // namespace
