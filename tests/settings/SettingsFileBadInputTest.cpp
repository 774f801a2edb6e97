// Files that are no settings file at all: the reads give the defaults
// wherever no valid value stands, quickly and without growing memory.

#ifndef _WIN32
#include "AsNobody.h"
#endif
#include "RefusedWrite.h"
#include "TestFiles.h"

#include "platform/core/Exception.h"
#include "platform/ini/IniFile.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using namespace std::string_literals;

using testsupport::ReadBytes;
using testsupport::TempFolderTest;
using testsupport::WriteBytes;

// Each test puts one odd file, directory or pipe at IniPath() and checks what comes back through
// ReadSettings or TIniFile. This function is the shared check that nothing in the file was taken
// over: it spells the expected values out, so a changed default shows up here. Several inputs hold
// entries that contradict these values, such as RGB Hex=0 against true, so an entry accepted by
// mistake fails the check. The size, directory and pipe tests also try a write and expect
// EIniFileException where it must be refused.
void ExpectDefaults(const TWindowSettings& s) {
    EXPECT_EQ(s.Left, 10);
    EXPECT_EQ(s.Top, 10);
    EXPECT_TRUE(s.StayOnTop);
    EXPECT_TRUE(s.RGBHex);
    EXPECT_FALSE(s.RGBLowerCase);
    EXPECT_TRUE(s.SaveWindowPos);
}

// The C++ standard fixes the sequence of mt19937, so a seed gives the same bytes on every run and
// a failing case can be repeated. Each draw supplies one byte, its lowest eight bits.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

class BadInputTest : public TempFolderTest {};

TEST_F(BadInputTest, GarbageGivesDefaults) {
    const std::string valid = "[Window Position]\r\nLeft=20\r\n";
    const struct {
        const char* what;
        // A std::string, because many cases contain NUL bytes at which a plain C string would end;
        // their literals need the s suffix for the same reason. In "=\0000\0" the octal escape
        // takes three digits, so the bytes are '=', NUL, '0', NUL.
        std::string file;
    } cases[] = {
        {"random bytes", RandomBytes(1 << 20, 1)},
        {"random bytes again", RandomBytes(1 << 16, 2)},
        {"NUL bytes", std::string(100000, '\0')},
        {"NUL inside names and values",
         "[Window\0Position]\r\nLeft=1\r\n[Option]\r\nStay on Top\0=0\r\nRGB Hex=0\0\r\n"s},
        {"invalid UTF-8",
         "\xff\xfe\xc3\x28[\xe0\x80\x80]\r\n[Option]\r\nRGB LowerCase=\xc3\x28\r\n"
         "Stay on Top=\xa0\xa1\r\n"},
        {"UTF-16 text without its mark", "[\0O\0p\0t\0i\0o\0n\0]\0\r\0\n\0R\0G\0B\0 \0H\0e\0x\0=\0000\0"s},
        {"UTF-16 big-endian text read as UTF-16LE",
         "\xff\xfe\0[\0O\0p\0t\0i\0o\0n\0]\0\r\0\n\0R\0G\0B\0 \0H\0e\0x\0=\0000"s},
        {"UTF-16LE garbage", "\xff\xfe" + RandomBytes(1 << 16, 6)},
        {"UTF-16BE garbage", "\xfe\xff" + RandomBytes(1 << 16, 7)},
        {"only line ends", std::string(50000, '\r') + std::string(50000, '\n')},
        {"only brackets", std::string(100000, '[')},
        {"only equals signs", "[Option]\r\n" + std::string(100000, '=')},
        {"words",
         "[Window Position]\r\nLeft=left\r\nTop=top\r\n[Option]\r\nStay on Top=no\r\n"
         "RGB Hex=off\r\nRGB LowerCase=true\r\nWindow Position=false\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(IniPath(), c.file);
        ExpectDefaults(ReadSettings(IniPath()));
    }
}

// Valid entries still count when garbage stands around them.
TEST_F(BadInputTest, ValidEntriesAmidGarbage) {
    // The line end after the random bytes closes their last line, so that the header starts a line
    // of its own. The NUL and 0xFF line then stands inside the section, between the two entries.
    WriteBytes(IniPath(), RandomBytes(100000, 3) + "\r\n[Window Position]\r\nLeft=20\r\n" + "\0\xff\r\n"s +
                              "Top=30\r\n" + RandomBytes(1000, 4));
    const TWindowSettings s = ReadSettings(IniPath());
    EXPECT_EQ(s.Left, 20);
    EXPECT_EQ(s.Top, 30);
}

// Lines nearly as long as a settings file may be.
TEST_F(BadInputTest, MillionCharacterLines) {
    const std::size_t n = 1'000'000;
    const struct {
        const char* what;
        std::string file;
        // "DEF" is the default passed to ReadString and means that the section has no Left. For
        // the million digits only the first 2047 characters come back.
        std::string left;  // ReadString of "Left"
        int top;
    } cases[] = {
        {"value of digits", "[Window Position]\r\nLeft=" + std::string(n, '7') + "\r\nTop=5\r\n",
         std::string(2047, '7'), 5},
        {"key", "[Window Position]\r\n" + std::string(n, 'L') + "=1\r\nTop=5\r\n", "DEF", 5},
        {"header", "[" + std::string(n, 'W') + "]\r\nLeft=1\r\n[Window Position]\r\nTop=5\r\n", "DEF", 5},
        {"blanks in a header", "[Window Position" + std::string(n, ' ') + "]\r\nLeft=3\r\nTop=5\r\n", "3", 5},
        {"blanks before a value", "[Window Position]\r\nLeft=" + std::string(n, ' ') + "4\r\nTop=5\r\n", "4", 5},
        {"line without end", "[Window Position]\r\nTop=5\r\n" + std::string(n, 'x'), "DEF", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(IniPath(), c.file);
        const TIniFile ini(IniPath());
        EXPECT_EQ(ini.ReadString("Window Position", "Left", "DEF"), c.left);
        // Top follows the long line in all cases but the last, so reading 5 shows that parsing
        // went on behind it; -1 would mean it was not found.
        EXPECT_EQ(ini.ReadInteger("Window Position", "Top", -1), c.top);
    }
}

// A settings file is small: a larger file is not scanned (an entry at its
// start is not seen), no write is made to it and it stays as it is. A write
// that would make a file larger is refused as well.
TEST_F(BadInputTest, FilesLargerThanOneMebibyte) {
    // 0 is the opposite of the default, so RGBHex tells whether the file was scanned.
    const std::string head = "[Option]\r\nRGB Hex=0\r\n";
    const std::string filler = "; " + std::string(98, 'x') + "\r\n";
    const struct {
        const char* what;
        std::size_t size;  // head, filler lines, padding
        bool isSettingsFile;
        const char* value;  // written to "RGB Hex"
    } cases[] = {
        {"just below the limit", (1u << 20) - 10, true, "1"},
        {"at the limit", 1u << 20, true, "1"},
        {"one byte more", (1u << 20) + 1, false, "1"},
        {"ten megabytes", 10u << 20, false, "1"},
        {"a write that would cross the limit", (1u << 20) - 10, true, "1234567890123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = head;
        while (text.size() + filler.size() <= c.size) text += filler;
        // The loop stops with less than one 102-byte filler line to go. For 1048566 bytes that is
        // the 21 bytes of head, 10279 filler lines and 87 bytes of padding.
        text += std::string(c.size - text.size(), 'x');
        WriteBytes(IniPath(), text);
        EXPECT_EQ(ReadSettings(IniPath()).RGBHex, !c.isSettingsFile);
        // Writing "1" over "0" keeps the size, so it succeeds even exactly at the limit. The
        // 13-digit value adds 12 bytes where 10 are free and would end 2 bytes above it.
        const bool fits = c.isSettingsFile && std::string(c.value).size() <= 10;
        TIniFile ini(IniPath());
        if (fits) {
            ini.WriteString("Option", "RGB Hex", c.value);
            EXPECT_EQ(ini.ReadString("Option", "RGB Hex", ""), c.value);
        } else {
            EXPECT_THROW(ini.WriteString("Option", "RGB Hex", c.value), EIniFileException);
            // Compared inside EXPECT_TRUE, since a failing EXPECT_EQ would print both
            // megabyte-long texts.
            EXPECT_TRUE(ReadBytes(IniPath()) == text) << "the file is left as it is";
        }
        // Neither a finished nor a refused write may leave a second file in the folder.
        EXPECT_EQ(Entries(), std::vector<std::string>{"tintora.ini"});
    }
}

TEST_F(BadInputTest, DirectoryInTheFilesPlace) {
    testsupport::MakeFolder(IniPath());
    ExpectDefaults(ReadSettings(IniPath()));
    EXPECT_THROW(WriteSettings(IniPath(), TWindowSettings{}), EIniFileException);
}

#ifndef _WIN32  // FIFOs; permission bits and another user
TEST_F(BadInputTest, FifoInTheFilesPlaceDoesNotHang) {
    ASSERT_EQ(::mkfifo(IniPath().c_str(), 0600), 0);
    ExpectDefaults(ReadSettings(IniPath()));
    EXPECT_THROW(WriteSettings(IniPath(), TWindowSettings{}), EIniFileException);
}
#endif

#ifndef _WIN32  // FIFOs; permission bits and another user
// Root reads every file: then the read runs as "nobody" in a child, in a
// folder that user may enter.
TEST_F(BadInputTest, UnreadableFileGivesDefaults) {
    WriteBytes(IniPath(), "[Window Position]\r\nLeft=20\r\n");
    ASSERT_EQ(::chmod(IniPath().c_str(), 0), 0);
    if (!testsupport::IsRoot()) {
        ExpectDefaults(ReadSettings(IniPath()));
        return;
    }
    ASSERT_EQ(::chmod(FFolder.c_str(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!testsupport::BecomeNobody()) ::_exit(2);
        const TWindowSettings s = ReadSettings(IniPath());
        const TWindowSettings defaults;
        ::_exit(s.Left == defaults.Left && s.Top == defaults.Top && s.StayOnTop == defaults.StayOnTop &&
                        s.RGBHex == defaults.RGBHex && s.RGBLowerCase == defaults.RGBLowerCase &&
                        s.SaveWindowPos == defaults.SaveWindowPos
                    ? 0
                    : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the read as nobody did not give the defaults; 2: cannot become nobody";
}
#endif

// A close refused for the file's size says that the file is too large, at
// the name the user knows, also where the write goes through the user's
// own folder; the file stays as it is.
TEST_F(BadInputTest, AFileTooLargeRefusesTheCloseAndSaysWhy) {
    const std::string large = "[Option]\r\n" + std::string((1u << 20) + 1, ';');
    TSettingsLocation own;
    own.ReadPath = own.WritePath = Path("own/tintora.ini");
    own.CopyFrom = Path("beside.ini");
    WriteBytes(own.CopyFrom, "[Option]\r\n");
    testsupport::MakeFolder(Path("own"));
    TSettingsLocation beside;
    beside.ReadPath = beside.WritePath = IniPath();
    for (const TSettingsLocation& location : {beside, own}) {
        SCOPED_TRACE(location.WritePath);
        WriteBytes(location.WritePath, large);
        try {
            WriteSettings(location, TWindowSettings{});
            ADD_FAILURE() << "the write went through";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.Why(), TWriteRefusal::TooLarge);
            EXPECT_EQ(e.FileName(), location.WritePath);
            EXPECT_EQ(e.what(), testsupport::TooLargeMessage(location.WritePath));
        }
        EXPECT_TRUE(ReadBytes(location.WritePath) == large);
    }
}

}  // namespace
