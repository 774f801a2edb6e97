// Writing with TIniFile: the one changed line, the lines added, the
// untouched bytes and refusals, on every system (permissions, links and the
// rest that is POSIX by nature: IniFileWritePosixTest.cpp).

#include "RefusedWrite.h"
#include "TestFiles.h"

#include "platform/core/Exception.h"
#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <filesystem>

namespace {

using namespace std::string_literals;

using testsupport::ReadBytes;
using testsupport::TempFolderTest;
using testsupport::Utf16;
using testsupport::Utf16Be;
using testsupport::Utf16BeBody;
using testsupport::Utf16Body;
using testsupport::WriteBytes;
using testsupport::WriteIsRefused;

// What reading gives back after writing `value`: it is stored without its
// leading blanks and read without its trailing ones.
std::string ReadBack(std::string value) {
    // For an empty or all-blank value find_first_not_of gives npos, and erase(0, npos) empties the
    // whole string, so such a value reads back as "".
    value.erase(0, value.find_first_not_of(" \t"));
    // " \t abc  " arrives here as "abc  "; the last non-blank is at index 2, so everything from
    // index 3 goes and "abc" is left. On an empty string npos + 1 wraps to 0, and erase(0) is
    // still valid.
    value.erase(value.find_last_not_of(" \t") + 1);
    return value;
}

// One row of the table: the bytes the file starts with, the arguments of a single WriteString, and
// the bytes of the whole file afterwards.
struct WriteCase {
    const char* what;
    // An empty string is not the same as nullopt: it puts a file of zero bytes in place before the
    // write.
    std::optional<std::string> before;  // nullopt: no file
    std::string section;
    std::string key;
    std::string value;
    // Covers the complete file, so a change to a byte outside the written line fails the row too.
    std::string after;
};

// The written line ends in CR LF whatever its neighbours use: "[s]\nk=1\n" becomes "[s]\nk=2\r\n".
// A row whose bytes include a NUL needs the s suffix, because a plain literal converted to
// std::string stops at the first NUL. A \x escape swallows every hex digit after it, so text
// starting with 0-9 or a-f must go in a separate literal. In the rows beyond ASCII, F0 9F 98 80 is
// U+1F600, the surrogates D83D DE00: 3D D8 00 DE in little endian, D8 3D DE 00 in big endian.
const WriteCase kWriteCases[] = {
    {"new file", std::nullopt, "Option", "Stay on Top", "1", "[Option]\r\nStay on Top=1\r\n"},
    {"empty file", "", "Option", "k", "1", "[Option]\r\nk=1\r\n"},
    {"entry rewritten in place", "[S]\r\na=1\r\nk=old\r\nz=3\r\n", "S", "k", "new", "[S]\r\na=1\r\nk=new\r\nz=3\r\n"},
    {"entry rewritten as key=value, the key spelt as in the file", "[S]\r\n  K \t=  old  \r\nz=3\r\n", "S", "k", "7",
     "[S]\r\nK=7\r\nz=3\r\n"},
    {"key spelling kept", "[Option]\r\nStay ON Top=0\r\n", "Option", "Stay on Top", "1",
     "[Option]\r\nStay ON Top=1\r\n"},
    {"section found in other case", "[s]\nk=1\n", "S", "K", "2", "[s]\nk=2\r\n"},
    {"equal value: nothing written, blanks kept", "[S]\r\n  k =  1 \n", "S", "K", "1", "[S]\r\n  k =  1 \n"},
    {"equal value counts quotes", "[S]\r\nk=\"1\"\r\n", "S", "k", "1", "[S]\r\nk=1\r\n"},
    {"value equal but for letter case is written", "[S]\r\nk=abc\r\n", "S", "k", "ABC", "[S]\r\nk=ABC\r\n"},
    {"key without = replaced in place", "[S]\r\nk\r\nz=1\r\n", "S", "k", "5", "[S]\r\nk=5\r\nz=1\r\n"},
    {"\"[\" without \"]\" is a line of its section", "[s]\r\n[t\r\nx=2\r\n", "s", "k", "v",
     "[s]\r\n[t\r\nx=2\r\nk=v\r\n"},
    {"\"[\" without \"]\" before the first header", "[t\r\n", "s", "k", "v", "[t\r\n[s]\r\nk=v\r\n"},
    {"leading blanks of the value dropped", "", "S", "k", " \t abc  ", "[S]\r\nk=abc  \r\n"},
    {"UTF-8 mark kept", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2", "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
    {"UTF-8 mark, new section", "\xEF\xBB\xBF", "S", "k", "v", "\xEF\xBB\xBF[S]\r\nk=v\r\n"},
    {"UTF-8 mark, new entry at the top", "\xEF\xBB\xBF[S]", "S", "k", "v", "\xEF\xBB\xBF[S]\r\nk=v\r\n"},
    {"UTF-16LE entry rewritten", Utf16("[S]\r\nk=1\r\nz=2\n"), "S", "k", "2", Utf16("[S]\r\nk=2\r\nz=2\n")},
    {"UTF-16LE new entry", Utf16("[S]\r\na=1\r\n[T]\r\n"), "S", "k", "v", Utf16("[S]\r\na=1\r\nk=v\r\n[T]\r\n")},
    {"UTF-16LE new section", Utf16("[T]\r\nb=2"), "S", "k", "v", Utf16("[T]\r\nb=2\r\n[S]\r\nk=v\r\n")},
    {"UTF-16LE mark alone", "\xFF\xFE", "S", "k", "v", Utf16("[S]\r\nk=v\r\n")},
    {"UTF-16LE value beyond ASCII", Utf16("[S]\r\n"), "S", "k", "\xC3\xA9\xF0\x9F\x98\x80",
     Utf16("[S]\r\nk=") + "\xE9\x00\x3D\xD8\x00\xDE"s + Utf16Body("\r\n")},
    {"UTF-16LE half a unit at the end completed", Utf16("[T]") + "x", "S", "k", "v",
     Utf16("[T]") + "x\0"s + Utf16Body("\r\n[S]\r\nk=v\r\n")},
    {"UTF-16LE header ending in half a unit is a header", Utf16("[S]\r\nk=1\r\n[T") + "]", "S", "x", "v",
     Utf16("[S]\r\nk=1\r\nx=v\r\n[T") + "]"},
    {"UTF-16BE entry rewritten", Utf16Be("[S]\r\nk=1\r\nz=2\n"), "S", "k", "2", Utf16Be("[S]\r\nk=2\r\nz=2\n")},
    {"UTF-16BE new entry", Utf16Be("[S]\r\na=1\r\n[T]\r\n"), "S", "k", "v", Utf16Be("[S]\r\na=1\r\nk=v\r\n[T]\r\n")},
    {"UTF-16BE new section", Utf16Be("[T]\r\nb=2"), "S", "k", "v", Utf16Be("[T]\r\nb=2\r\n[S]\r\nk=v\r\n")},
    {"UTF-16BE mark alone", "\xFE\xFF", "S", "k", "v", Utf16Be("[S]\r\nk=v\r\n")},
    {"UTF-16BE value beyond ASCII", Utf16Be("[S]\r\n"), "S", "k", "\xC3\xA9\xF0\x9F\x98\x80",
     Utf16Be("[S]\r\nk=") + "\x00\xE9\xD8\x3D\xDE\x00"s + Utf16BeBody("\r\n")},
    {"UTF-16BE half a unit at the end completed", Utf16Be("[T]") + "\x20", "S", "k", "v",
     Utf16Be("[T]") + "\x20\0"s + Utf16BeBody("\r\n[S]\r\nk=v\r\n")},
    {"untouched LF lines keep their line ends", "[A]\nx=1\n[S]\nk=1\ny=2\n", "S", "k", "5",
     "[A]\nx=1\n[S]\nk=5\r\ny=2\n"},
    {"untouched CR lines keep their line ends", "[S]\rk=1\ry=2\r", "S", "y", "5", "[S]\rk=1\ry=5\r\n"},
    {"rewritten last line without line end", "[S]\r\nk=1", "S", "k", "2", "[S]\r\nk=2\r\n"},
    {"new entry after the last non-blank line", "[S]\r\na=1\r\n\r\n  \r\n[T]\r\nb=2\r\n", "S", "k", "v",
     "[S]\r\na=1\r\nk=v\r\n\r\n  \r\n[T]\r\nb=2\r\n"},
    {"new entry after a comment-like line", "[S]\r\na=1\r\n; note\r\n\r\n[T]\r\n", "S", "k", "v",
     "[S]\r\na=1\r\n; note\r\nk=v\r\n\r\n[T]\r\n"},
    {"new entry right after the header", "[S]\r\n\r\n[T]\r\n", "S", "k", "v", "[S]\r\nk=v\r\n\r\n[T]\r\n"},
    {"new entry in the last section", "[T]\r\nb=2\r\n[S]\r\na=1\r\n", "S", "k", "v",
     "[T]\r\nb=2\r\n[S]\r\na=1\r\nk=v\r\n"},
    {"new entry after a last line without line end", "[S]\r\na=1", "S", "k", "v", "[S]\r\na=1\r\nk=v\r\n"},
    {"new entry after a header without line end", "[S]", "S", "k", "v", "[S]\r\nk=v\r\n"},
    {"new entry keeps following blank lines", "[S]\r\na=1\r\n\r\n", "S", "k", "v", "[S]\r\na=1\r\nk=v\r\n\r\n"},
    {"new entry after a line without =", "[S]\r\nstray text\r\n[T]\r\n", "S", "k", "v",
     "[S]\r\nstray text\r\nk=v\r\n[T]\r\n"},
    {"new section at the end, no blank line", "[T]\r\nb=2\r\n", "S", "k", "v", "[T]\r\nb=2\r\n[S]\r\nk=v\r\n"},
    {"new section after trailing blank lines", "[T]\r\nb=2\r\n\r\n", "S", "k", "v", "[T]\r\nb=2\r\n\r\n[S]\r\nk=v\r\n"},
    {"new section after a last line without line end", "[T]\r\nb=2", "S", "k", "v", "[T]\r\nb=2\r\n[S]\r\nk=v\r\n"},
    {"new section after a last LF line", "[T]\nb=2\n", "S", "k", "v", "[T]\nb=2\n[S]\r\nk=v\r\n"},
    {"new section after a last CR line", "[T]\rb=2\r", "S", "k", "v", "[T]\rb=2\r[S]\r\nk=v\r\n"},
    {"first duplicate key written", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "9", "[S]\r\nk=9\r\nk=2\r\n"},
    {"first duplicate section written", "[S]\r\na=1\r\n[T]\r\n[S]\r\nk=2\r\n", "S", "k", "9",
     "[S]\r\na=1\r\nk=9\r\n[T]\r\n[S]\r\nk=2\r\n"},
    {"header with blanks and trailing text", "[ S ] x\r\nk=1\r\n", "S", "k", "2", "[ S ] x\r\nk=2\r\n"},
    {"lines before the first header untouched", "k=1\r\n[S]\r\n", "S", "k", "2", "k=1\r\n[S]\r\nk=2\r\n"},
    {"binary bytes elsewhere untouched", "\0\xff\r\n[S]\r\nk=1\r\n\x80\0"s, "S", "k", "2",
     "\0\xff\r\n[S]\r\nk=2\r\n\x80\0"s},
    {"empty value", "[S]\r\nk=1\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
    {"negative integer text", "", "Window Position", "Left", "-200", "[Window Position]\r\nLeft=-200\r\n"},
};

// One fixture for the suite, which IniFileWritePosixTest.cpp shares.
using IniFileWriteTest = TempFolderTest;

// The rows run in one test and share one folder, so each must set up its own starting state. The
// checks are EXPECT, not ASSERT, so a mismatch in one row doesn't keep the later rows from
// running.
TEST_F(IniFileWriteTest, TextForm) {
    for (const WriteCase& c : kWriteCases) {
        // Adds the row's name to a failure message, which would otherwise point to the same source
        // line for every row.
        SCOPED_TRACE(c.what);
        // Clears what the previous row wrote; without this a nullopt row further down the table
        // would start with a file. Removing a file that does not exist is no error, which the
        // first row relies on.
        std::filesystem::remove(IniPath());
        // Comes before the TIniFile is made, so the object meets this row's bytes from the start.
        if (c.before) WriteBytes(IniPath(), *c.before);
        TIniFile ini(IniPath());
        ini.WriteString(c.section, c.key, c.value);
        // Compares raw bytes, because line ends, byte order marks and blanks are what the rows are
        // about.
        EXPECT_EQ(ReadBytes(IniPath()), c.after);
        // "DEF" tells a missing key from an empty value: the "empty value" row must give "", not
        // the default. With duplicate keys or sections this also shows that reading picks the same
        // entry as writing.
        EXPECT_EQ(ini.ReadString(c.section, c.key, "DEF"), ReadBack(c.value));
        // The list must match exactly, so a missing ini file fails here as well as an extra one.
        EXPECT_EQ(Entries(), std::vector<std::string>{"tintora.ini"}) << "no temporary file left";
    }
}

// Starts without a file and makes every write through one object, so each call has to build on the
// result of the one before.
TEST_F(IniFileWriteTest, WriteIntegerAndWriteBool) {
    TIniFile ini(IniPath());
    ini.WriteInteger("N", "zero", 0);
    ini.WriteInteger("N", "neg", -200);
    // The lowest value has no positive counterpart in 32 bits: 2147483648 is one more than
    // INT32_MAX, so a conversion that negates first would overflow.
    ini.WriteInteger("N", "min", INT32_MIN);
    ini.WriteInteger("N", "max", INT32_MAX);
    ini.WriteBool("F", "on", true);
    ini.WriteBool("F", "off", false);
    // Entries stand in the order of the calls, as each new one goes after the last line of its
    // section, and [F] follows [N] because a new section goes at the end.
    EXPECT_EQ(ReadBytes(IniPath()),
              "[N]\r\nzero=0\r\nneg=-200\r\nmin=-2147483648\r\nmax=2147483647\r\n"
              "[F]\r\non=1\r\noff=0\r\n");
    // The default of 0 differs from the expected number, so a failed read can't pass for a good
    // one.
    EXPECT_EQ(ini.ReadInteger("N", "min", 0), INT32_MIN);
    // Here and in the next check the default is the opposite of the expected answer, so falling
    // back to it fails the test.
    EXPECT_TRUE(ini.ReadBool("F", "on", false));
    EXPECT_FALSE(ini.ReadBool("F", "off", true));
}

TEST_F(IniFileWriteTest, MissingFolderRefuses) {
    // Made outside the lambda: naming a path in a folder that does not exist must not throw by
    // itself, only the write is to be refused.
    TIniFile ini(Path("no-such-folder/tintora.ini"));
    EXPECT_TRUE(WriteIsRefused([&] { ini.WriteString("S", "k", "v"); }, Path("no-such-folder/tintora.ini")));
}

}  // namespace
