// Writing with TIniFile on Windows, the counterparts of what POSIX checks
// with permission bits, flock and child processes: the read-only attribute
// refuses the write, a held lock makes a writer wait and then refuse (and
// leaves the holder's lock file), writers side by side lose nothing, and
// temporary files nobody holds are removed.

#include "RefusedWrite.h"
#include "TestFiles.h"

#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <windows.h>

namespace {

using testsupport::Exists;
using testsupport::ReadBytes;
using testsupport::TempFolderTest;
using testsupport::WriteBytes;
using testsupport::WriteIsRefused;

class IniFileWin32Test : public TempFolderTest {
protected:
    std::string LockPath() const { return Path(".tintora.ini.lock"); }
};

// Opens a file as another program would hold it: shared for reading and
// writing, not for removal.
HANDLE Hold(const std::string& path, DWORD disposition) {
    return ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST_F(IniFileWin32Test, ReadOnlyAttributeRefusesTheWrite) {
    const std::string text = "[S]\r\nk=1\r\n";
    WriteBytes(IniPath(), text);
    testsupport::MakeReadOnly(IniPath());
    TIniFile ini(IniPath());
    EXPECT_EQ(ini.ReadInteger("S", "k", -1), 1) << "still read";
    EXPECT_TRUE(WriteIsRefused([&] { ini.WriteString("S", "k", "2"); }, IniPath()));
    EXPECT_TRUE(WriteIsRefused([&] { ini.WriteBool("T", "new", true); }, IniPath()));
    EXPECT_EQ(Entries(), std::vector<std::string>{"tintora.ini"}) << "nothing created, nothing left behind";
    EXPECT_EQ(::GetFileAttributesA(IniPath().c_str()) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
    EXPECT_EQ(ReadBytes(IniPath()), text);
}

TEST_F(IniFileWin32Test, DirectoryInTheFilesPlaceRefuses) {
    testsupport::MakeFolder(IniPath());
    TIniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString("S", "k", "def"), "def");
    EXPECT_TRUE(WriteIsRefused([&] { ini.WriteString("S", "k", "v"); }, IniPath()));
}

// A writer that cannot get the lock waits for it, gives up and leaves the
// lock file to its holder; once the holder lets go, the next writer writes
// and, holding the lock, removes the lock file.
TEST_F(IniFileWin32Test, AHeldLockMakesTheWriterWaitThenRefuse) {
    const std::string text = "[S]\r\nk=1\r\n";
    WriteBytes(IniPath(), text);
    const HANDLE holder = Hold(LockPath(), CREATE_NEW);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    OVERLAPPED at{};
    ASSERT_TRUE(::LockFileEx(holder, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at));

    TIniFile ini(IniPath());
    EXPECT_TRUE(WriteIsRefused([&] { ini.WriteString("S", "k", "2"); }, IniPath()));
    EXPECT_EQ(ReadBytes(IniPath()), text);
    EXPECT_TRUE(Exists(LockPath())) << "the holder's lock file stays";

    ASSERT_TRUE(::UnlockFile(holder, 0, 0, 1, 0));
    ::CloseHandle(holder);
    ini.WriteString("S", "k", "2");
    EXPECT_EQ(ReadBytes(IniPath()), "[S]\r\nk=2\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"tintora.ini"}) << "removed by the writer that held it";
}

// Writers side by side, each adding keys of its own, one write at a time:
// every read-modify-replace runs under the lock, so no key is lost.
TEST_F(IniFileWin32Test, WritersSideBySideLoseNothing) {
    constexpr int kWriters = 3;
    constexpr int kKeys = 20;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([this, w] {
            TIniFile ini(IniPath());
            for (int k = 0; k < kKeys; ++k) ini.WriteInteger("W" + std::to_string(w), "k" + std::to_string(k), k);
        });
    }
    for (std::thread& writer : writers) writer.join();
    const TIniSnapshot snapshot = TIniFile(IniPath()).Read();
    for (int w = 0; w < kWriters; ++w)
        for (int k = 0; k < kKeys; ++k)
            EXPECT_EQ(snapshot.ReadInteger("W" + std::to_string(w), "k" + std::to_string(k), -1), k)
                << "writer " << w << ", key " << k;
    EXPECT_EQ(Entries(), std::vector<std::string>{"tintora.ini"});
}

// A temporary file of a killed writer goes with the next write; one that a
// writer still has open stays, and so does anything of another name.
TEST_F(IniFileWin32Test, StaleTemporaryFilesAreRemoved) {
    WriteBytes(Path(".tintora.ini.0123456789ab.tmp"), "stale");
    WriteBytes(Path(".tintora.ini.tmp"), "not one of ours");
    WriteBytes(Path(".other.ini.0123456789ab.tmp"), "another file's");
    const HANDLE open = Hold(Path(".tintora.ini.ba9876543210.tmp"), CREATE_NEW);
    ASSERT_NE(open, INVALID_HANDLE_VALUE);
    TIniFile(IniPath()).WriteString("S", "k", "v");
    ::CloseHandle(open);
    EXPECT_EQ(Entries(), (std::vector<std::string>{".other.ini.0123456789ab.tmp", ".tintora.ini.ba9876543210.tmp",
                                                   ".tintora.ini.tmp", "tintora.ini"}));
}

// The replaced file keeps its hidden attribute, as it keeps its permission
// bits on POSIX.
TEST_F(IniFileWin32Test, AttributesAreKept) {
    WriteBytes(IniPath(), "[S]\r\nk=1\r\n");
    ASSERT_TRUE(::SetFileAttributesA(IniPath().c_str(), FILE_ATTRIBUTE_HIDDEN));
    TIniFile(IniPath()).WriteString("S", "k", "2");
    EXPECT_EQ(ReadBytes(IniPath()), "[S]\r\nk=2\r\n");
    EXPECT_NE(::GetFileAttributesA(IniPath().c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

}  // namespace
