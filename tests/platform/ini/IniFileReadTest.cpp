// Reading with TIniFile: names, blanks, quotes, line ends and the open
// cases of the text form.

#include "IntegerTexts.h"
#include "TestFiles.h"

#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

using testsupport::kIntegerTexts;
using testsupport::TempFolderTest;
using testsupport::TIntegerText;
using testsupport::Utf16;
using testsupport::Utf16Be;
using testsupport::Utf16BeBody;
using testsupport::Utf16Body;
using testsupport::ValueInFile;
using testsupport::WriteBytes;

// A value without the pair of quotes around it, as the file reads it.
std::string Unquoted(const std::string& text) {
    // A lone quote is its own front and back, so the size test keeps it as text. That test also
    // comes first because front() and back() may not be called on an empty string.
    const bool quoted =
        text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
    // One pair goes and nothing is trimmed: '-200' in single quotes becomes -200, while " 7 "
    // keeps its blanks and reaches ValueInFile with them.
    return quoted ? text.substr(1, text.size() - 2) : text;
}

// One lookup in one file. Rows do not depend on each other, since the test writes the file anew
// for each.
struct ReadCase {
    const char* what;
    // The whole file, byte for byte. It is a std::string because some rows hold NUL bytes; a
    // literal with a NUL in it needs the s suffix, or it would end at the first one.
    std::string file;
    // Section and key go to ReadString as they stand here, with their blanks and their case,
    // because some rows are about just that.
    std::string section;
    std::string key;
    std::string expected;  // "DEF" is the default passed
};

// "DEF" means that no value was found, "" that the entry is there with an empty value. A key
// without "=" counts as the first entry of its name but has no value, so "key" followed by "key=v"
// gives "DEF". In the UTF-16LE row beyond ASCII, the units 00E9, 20AC and the pair D83D DE00 come
// back as two, three and four bytes of UTF-8. An odd last byte is completed with a zero byte: "x"
// stays "x" in UTF-16LE, while 20 in UTF-16BE becomes U+2000, that is E2 80 80.
const ReadCase kReadCases[] = {
    {"plain entry", "[Option]\r\nStay on Top=0\r\n", "Option", "Stay on Top", "0"},
    {"missing key", "[Option]\r\nRGB Hex=0\r\n", "Option", "Stay on Top", "DEF"},
    {"missing section", "[Other]\r\nStay on Top=0\r\n", "Option", "Stay on Top", "DEF"},
    {"empty file", "", "Option", "Stay on Top", "DEF"},
    {"section name in other case", "[oPTION]\r\nkey=v\r\n", "Option", "KEY", "v"},
    {"key in other case", "[Option]\r\nsTaY oN tOp=v\r\n", "Option", "Stay on Top", "v"},
    {"blanks around key, = and value", "[Option]\r\n  \tStay on Top \t=  \t v w \t\r\n", "Option", "Stay on Top",
     "v w"},
    {"blanks inside a name count", "[Option]\r\nStay  on Top=v\r\n", "Option", "Stay on Top", "DEF"},
    {"blanks around the caller's names", "[Option]\r\nkey=v\r\n", " Option ", " key ", "v"},
    {"empty value", "[Option]\r\nkey=\r\n", "Option", "key", ""},
    {"blank value", "[Option]\r\nkey=   \r\n", "Option", "key", ""},
    {"value with =", "[Option]\r\nkey=a=b\r\n", "Option", "key", "a=b"},
    {"double quotes", "[Option]\r\nkey=\" v \"\r\n", "Option", "key", " v "},
    {"single quotes", "[Option]\r\nkey='v'\r\n", "Option", "key", "v"},
    {"quotes after blanks", "[Option]\r\nkey=  \"v\"  \r\n", "Option", "key", "v"},
    {"empty quotes", "[Option]\r\nkey=\"\"\r\n", "Option", "key", ""},
    {"unmatched quotes", "[Option]\r\nkey=\"v'\r\n", "Option", "key", "\"v'"},
    {"lone quote", "[Option]\r\nkey=\"\r\n", "Option", "key", "\""},
    {"quote only at start", "[Option]\r\nkey=\"v\r\n", "Option", "key", "\"v"},
    {"semicolon line is an ordinary key", "[Option]\r\n;key=c\r\nkey=v\r\n", "Option", "key", "v"},
    {"semicolon key found by its name", "[Option]\r\n;key=c\r\n", "Option", ";key", "c"},
    {"hash line is an ordinary key", "[Option]\r\n#key=c\r\n", "Option", "#key", "c"},
    {"first of duplicate keys", "[Option]\r\nkey=1\r\nKEY=2\r\n", "Option", "key", "1"},
    {"first of duplicate sections", "[Option]\r\na=1\r\n[Option]\r\nkey=2\r\n", "Option", "key", "DEF"},
    {"first duplicate section holds it", "[Option]\r\nkey=1\r\n[option]\r\nkey=2\r\n", "Option", "key", "1"},
    {"blanks inside brackets", "[ Option ]\r\nkey=v\r\n", "Option", "key", "v"},
    {"text after the bracket", "[Option] trailing ] text\r\nkey=v\r\n", "Option", "key", "v"},
    {"blanks before the header", "  [Option]\r\nkey=v\r\n", "Option", "key", "v"},
    {"\"[\" without \"]\" is no header", "[Option\r\nkey=v\r\n", "Option", "key", "DEF"},
    {"\"[\" without \"]\" is a line of its section", "[s]\r\n[t\r\nx=2\r\n", "s", "x", "2"},
    {"\"[\" without \"]\" read as a key", "[s]\r\n[t=3\r\n", "s", "[t", "3"},
    {"another section ends it", "[Option]\r\n[Next]\r\nkey=v\r\n", "Option", "key", "DEF"},
    {"key without = is the entry, with no value", "[Option]\r\nkey\r\nkey=v\r\n", "Option", "key", "DEF"},
    {"key without = alone", "[Option]\r\n  KEY  \r\n", "Option", "key", "DEF"},
    {"other text without = is no entry", "[Option]\r\nkey x\r\nkey=v\r\n", "Option", "key", "v"},
    {"entries before any header", "key=v\r\n[Option]\r\n", "Option", "key", "DEF"},
    {"empty key", "[Option]\r\n=v\r\n", "Option", "", "v"},
    {"LF line ends", "[A]\nx=1\n[Option]\nkey=v\nz=3\n", "Option", "key", "v"},
    {"CR line ends", "[A]\rx=1\r[Option]\rkey=v\rz=3\r", "Option", "key", "v"},
    {"mixed line ends", "[A]\r\n\r\r\n[Option]\n\rkey=v\r", "Option", "key", "v"},
    {"CR CR LF is two line ends", "[Option]\r\r\nkey=v\r\n", "Option", "key", "v"},
    {"no line end at end of file", "[Option]\r\nkey=v", "Option", "key", "v"},
    {"header at end of file", "[Option]", "Option", "key", "DEF"},
    {"NUL inside a key", "[Option]\r\nke\0y=v\r\n"s, "Option", "key", "DEF"},
    {"NUL inside a value", "[Option]\r\nkey=a\0b\r\n"s, "Option", "key", "a\0b"s},
    {"bytes above 0x7f", "[Option]\r\n\xe9\xff=\x80\xc3(\r\nkey=\xff\xfe\r\n", "Option", "key", "\xff\xfe"},
    {"ASCII case only", "[Option]\r\n\xc3\x89=v\r\n", "Option", "\xc3\xa9", "DEF"},
    // Byte order marks.
    {"UTF-8 mark skipped", "\xEF\xBB\xBF[Window Position]\r\nLeft=300\r\n", "Window Position", "Left", "300"},
    {"UTF-8 mark alone", "\xEF\xBB\xBF", "S", "k", "DEF"},
    {"UTF-8 mark only at the start", "[S]\r\n\xEF\xBB\xBFk=1\r\n", "S", "\xEF\xBB\xBFk", "1"},
    {"part of a mark is text", "\xEF\xBB[S]\r\nk=1\r\n", "S", "k", "DEF"},
    {"UTF-16LE with its mark", Utf16("[Option]\r\nRGB Hex=0\r\n"), "Option", "RGB Hex", "0"},
    {"UTF-16LE, names in other case", Utf16("[OPTION]\nrgb hex = 7 \n"), "Option", "RGB Hex", "7"},
    {"UTF-16LE value beyond ASCII read as UTF-8",
     Utf16("[S]\r\nk=") + "\xE9\x00\xAC\x20\x3D\xD8\x00\xDE"s + Utf16Body("\r\n"), "S", "k",
     "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"UTF-16LE lone surrogate", Utf16("[S]\r\nk=") + "\x00\xD8"s + Utf16Body("x\r\n"), "S", "k", "\xEF\xBF\xBDx"},
    {"UTF-16LE half a unit at the end, as a write completes it", Utf16("[S]\r\nk=1") + "x", "S", "k", "1x"},
    {"UTF-16 without its mark is single-byte text", Utf16Body("[S]\r\nk=1\r\n"), "S", "k", "DEF"},
    {"UTF-16BE with its mark", Utf16Be("[Option]\r\nRGB Hex=0\r\n"), "Option", "RGB Hex", "0"},
    {"UTF-16BE, names in other case", Utf16Be("[OPTION]\nrgb hex = 7 \n"), "Option", "RGB Hex", "7"},
    {"UTF-16BE value beyond ASCII read as UTF-8",
     Utf16Be("[S]\r\nk=") + "\x00\xE9\x20\xAC\xD8\x3D\xDE\x00"s + Utf16BeBody("\r\n"), "S", "k",
     "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"UTF-16BE lone surrogate", Utf16Be("[S]\r\nk=") + "\xD8\x00"s + Utf16BeBody("x\r\n"), "S", "k", "\xEF\xBF\xBDx"},
    {"UTF-16BE half a unit at the end, as a write completes it", Utf16Be("[S]\r\nk=1") + "\x20", "S", "k",
     "1\xE2\x80\x80"},
    {"UTF-16BE half a surrogate at the end", Utf16Be("[S]\r\nk=1") + "\xD8", "S", "k", "1\xEF\xBF\xBD"},
    {"UTF-16BE mark alone", "\xFE\xFF", "S", "k", "DEF"},
    {"part of a UTF-16BE mark is text", "\xFE\r\n[S]\r\nk=1\r\n", "S", "k", "1"},
};

// Adds nothing to the base, which supplies the temporary folder and the paths in it; the type only
// gives these tests a suite of their own.
class IniFileReadTest : public TempFolderTest {};

// No file in the table contains the text "DEF", so a result of "DEF" can only be the default
// passed in.
TEST_F(IniFileReadTest, TextForm) {
    for (const ReadCase& c : kReadCases) {
        // The checks do not stop the loop, so the trace is what tells which row failed.
        SCOPED_TRACE(c.what);
        WriteBytes(IniPath(), c.file);
        const TIniFile ini(IniPath());
        // Strings are compared with their lengths, so the value with a NUL inside must come back
        // as all three bytes and not end after "a".
        EXPECT_EQ(ini.ReadString(c.section, c.key, "DEF"), c.expected);
    }
}

TEST_F(IniFileReadTest, MissingFileGivesDefaults) {
    // Nothing has been written to the folder yet, so both the constructor and the reads have to
    // cope with a path that does not exist.
    const TIniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString("Option", "key", "DEF"), "DEF");
    EXPECT_EQ(ini.ReadInteger("Option", "key", -1), -1);
    // Both defaults are tried, because a ReadBool that gave the same answer each time would pass
    // with one of them.
    EXPECT_TRUE(ini.ReadBool("Option", "key", true));
    EXPECT_FALSE(ini.ReadBool("Option", "key", false));
    EXPECT_FALSE(testsupport::Exists(IniPath())) << "reading creates nothing";
}

// A value is read as at most 2047 characters; for a quoted value they are
// counted with its closing quote, before the quotes are removed.
TEST_F(IniFileReadTest, LongValuesAreCut) {
    // The longest value that is read whole. The text one longer ends in another letter, which
    // shows that the cut takes the end of the value.
    const std::string v2047(2047, 'a');
    const std::string v2048 = v2047 + "b";
    struct Case {
        std::string value;
        std::string expected;
    } cases[] = {
        {v2047, v2047},
        {v2048, v2047},
        {"\"" + v2047.substr(1) + "\"", v2047.substr(1)},
        {"\"" + v2047 + "\"", v2047.substr(1)},
        {"\"" + v2048 + "\"", v2047},
        {"'" + std::string(5000, 'q') + "'", std::string(2047, 'q')},
        {"a" + std::string(3000, ' ') + "b", "a" + std::string(2046, ' ')},
        {"\"" + std::string(3000, ' ') + "\"", std::string(2047, ' ')},
        {"x" + std::string(3000, ' '), "x"},
    };
    // Blanks at the end go before the cut, not after it: "x" with 3000 blanks gives "x", but "a",
    // 3000 blanks and "b" gives "a" and 2046 blanks, 2047 characters in all. Quoted values do not
    // shrink evenly around the limit: 2046 characters inside the quotes come back whole, 2047 come
    // back as 2046, and the longer ones as 2047.
    for (const Case& c : cases) {
        // Only the size is traced, as the values run to thousands of characters. The sizes 2048
        // and 3002 occur twice, so there the expected text has to tell the rows apart.
        SCOPED_TRACE(c.value.size());
        WriteBytes(IniPath(), "[S]\r\nkey=" + c.value + "\r\n");
        EXPECT_EQ(TIniFile(IniPath()).ReadString("S", "key", "DEF"), c.expected);
    }
}

// Every integer text as an entry's value; the quotes and blanks around a
// value are not part of it.
TEST_F(IniFileReadTest, ReadIntegerAndReadBool) {
    // Quotes and blanks around plain numbers come first, then the shared table of texts adds its
    // rows.
    std::vector<std::string> values{"\"7\"", " 7 ", "'-200'"};
    for (const TIntegerText& row : kIntegerTexts) values.push_back(row.Text);
    for (const std::string& text : values) {
        SCOPED_TRACE("text \"" + text + "\"");
        WriteBytes(IniPath(), "[S]\r\nkey=" + text + "\r\n");
        const TIniFile ini(IniPath());
        // The expected number is worked out apart from TIniFile, from the text without its quotes;
        // nullopt stands for a text that is no integer.
        const std::optional<std::int32_t> value = ValueInFile(Unquoted(text));
        // Two defaults are used because one alone could hide an error: a text that means -1 would
        // pass here even if it were never parsed, but not with 12345 below.
        EXPECT_EQ(ini.ReadInteger("S", "key", -1), value.value_or(-1));
        EXPECT_EQ(ini.ReadInteger("S", "key", 12345), value.value_or(12345));
        // ReadBool is ReadInteger with 1 or 0 as default.
        const int asTrue = ini.ReadInteger("S", "key", 1);
        const int asFalse = ini.ReadInteger("S", "key", 0);
        // For a text that is no integer the two numbers are 1 and 0, so ReadBool has to return its
        // own default. For 7 both are 7, and the result is true whatever the default.
        EXPECT_EQ(ini.ReadBool("S", "key", true), asTrue != 0);
        EXPECT_EQ(ini.ReadBool("S", "key", false), asFalse != 0);
    }
}

// A flag is any integer other than 0; what is no integer gives the default.
TEST_F(IniFileReadTest, FlagValues) {
    for (const TIntegerText& row : kIntegerTexts) {
        SCOPED_TRACE("text \"" + row.Text + "\"");
        WriteBytes(IniPath(), "[S]\r\nflag=" + row.Text + "\r\n");
        const TIniFile ini(IniPath());
        const std::optional<std::int32_t> value = ValueInFile(row.Text);
        // The test is against 0, not for 1: 2 or -1 is true under either default, and a stored 0
        // is false even where the default is true.
        EXPECT_EQ(ini.ReadBool("S", "flag", true), value ? *value != 0 : true);
        EXPECT_EQ(ini.ReadBool("S", "flag", false), value ? *value != 0 : false);
    }
}

// The default comes back without its trailing blanks; its leading ones stay.
TEST_F(IniFileReadTest, DefaultLosesItsTrailingBlanks) {
    // The key stands there without "=", so it is found but has no value. The checks below reach
    // the default in four ways: missing key, key without value, missing section and missing file.
    WriteBytes(IniPath(), "[S]\r\nk\r\n");
    const TIniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString("S", "missing", "def  \t "), "def");
    EXPECT_EQ(ini.ReadString("S", "k", " def "), " def") << "a key without a value";
    // A default of nothing but blanks therefore comes back empty.
    EXPECT_EQ(ini.ReadString("T", "k", "   "), "");
    // The trimming does not depend on a file being there, and the blank inside the default stays.
    EXPECT_EQ(TIniFile(Path("none.ini")).ReadString("S", "k", "x y  "), "x y");
}

// Nothing is cached: every read sees the file as it is at that moment.
TEST_F(IniFileReadTest, EveryReadLooksAtTheFile) {
    // One object serves the whole test. A new one for each read would not show whether anything is
    // kept between reads.
    const TIniFile ini(IniPath());
    EXPECT_EQ(ini.ReadInteger("S", "k", -1), -1);
    WriteBytes(IniPath(), "[S]\r\nk=1\r\n");
    EXPECT_EQ(ini.ReadInteger("S", "k", -1), 1);
    // This text is as long as the one before and may be written within the same clock tick, so a
    // reader that only compared size and time could miss the change.
    WriteBytes(IniPath(), "[S]\r\nk=2\r\n");
    EXPECT_EQ(ini.ReadInteger("S", "k", -1), 2);
    // The test stops here if the file cannot be removed, since the last read would then find 2 and
    // blame the reader.
    ASSERT_TRUE(std::filesystem::remove(IniPath()));
    EXPECT_EQ(ini.ReadInteger("S", "k", -1), -1);
}

}  // namespace
