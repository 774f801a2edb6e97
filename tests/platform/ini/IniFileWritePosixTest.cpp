// Writing with TIniFile where the behaviour is POSIX by nature: permission
// bits, the file replaced under its inode, symbolic links, FIFOs and the
// refusals they make.

#include "RefusedWrite.h"
#include "TestFiles.h"

#include "platform/core/Exception.h"
#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::Exists;
using testsupport::ModeBits;
using testsupport::ReadBytes;
using testsupport::TempFolderTest;
using testsupport::WriteBytes;
using testsupport::WriteIsRefused;

// The suite of IniFileWriteTest.cpp.
using IniFileWriteTest = TempFolderTest;

TEST_F(IniFileWriteTest, NewFileTakesTheUsualPermissions) {
    // The umask belongs to the whole process, so it is set to a known value and put back right
    // after the write. With 022 a file created with 0666 ends up as 0644.
    const mode_t old = ::umask(022);
    TIniFile(IniPath()).WriteString("S", "k", "v");
    ::umask(old);
    EXPECT_EQ(ModeBits(IniPath()), 0644u);
}

TEST_F(IniFileWriteTest, PermissionBitsAreKept) {
    // Each mode lets the owner read and write, so none of them is a reason to refuse. 0666 and
    // 0660 matter most: under a umask of 022 a newly created file would lose their group or other
    // write bits, so the replacement must be given the old mode explicitly.
    for (const unsigned mode : {0600u, 0640u, 0604u, 0666u, 0660u, 0644u}) {
        // The trace shows the mode in decimal: 0640 appears as 416.
        SCOPED_TRACE(mode);
        WriteBytes(IniPath(), "[S]\r\nk=1\r\n");
        ASSERT_EQ(::chmod(IniPath().c_str(), mode), 0);
        TIniFile(IniPath()).WriteString("S", "k", "2");
        // Checked before the mode is set back to 0600 for the reading below and for the next
        // round.
        EXPECT_EQ(ModeBits(IniPath()), mode);
        ::chmod(IniPath().c_str(), 0600);
        EXPECT_EQ(ReadBytes(IniPath()), "[S]\r\nk=2\r\n");
    }
}

// A value equal to the stored one leaves the file alone: the same file,
// every byte and its modification time.
TEST_F(IniFileWriteTest, EqualValueWritesNothing) {
    // The blanks around the key and the value are deliberate: the value still counts as "1", and a
    // line written anew without them would show in the last check.
    WriteBytes(IniPath(), "[S]\r\n k = 1 \r\n");
    // Access and modification time, both far in the past. A file written again would carry the
    // present time, which could not be mistaken for this one.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, IniPath().c_str(), old, 0), 0);
    struct stat before {};
    ASSERT_EQ(::stat(IniPath().c_str(), &before), 0);
    TIniFile(IniPath()).WriteString("S", "k", "1");
    // The key in the other case finds the same entry, and the integer is compared in its text
    // form, so this write has nothing to change either.
    TIniFile(IniPath()).WriteInteger("S", "K", 1);
    struct stat after {};
    ASSERT_EQ(::stat(IniPath().c_str(), &after), 0);
    // A replacement with the same bytes would still be another file, and its inode number would
    // show it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(ReadBytes(IniPath()), "[S]\r\n k = 1 \r\n");
}

// The file is replaced, not rewritten: a reader holding the old file keeps
// reading the old text whole.
TEST_F(IniFileWriteTest, FileIsReplacedWhole) {
    WriteBytes(IniPath(), "[S]\r\nk=1\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(IniPath().c_str(), &before), 0);
    // Opened before the write and read only after it, so the handle shows what became of the old
    // file. Had the text been rewritten in place, the handle would deliver k=2.
    FILE* old = std::fopen(IniPath().c_str(), "rb");
    ASSERT_NE(old, nullptr);
    TIniFile(IniPath()).WriteString("S", "k", "2");
    char buffer[64] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, old);
    std::fclose(old);
    EXPECT_EQ(std::string(buffer, n), "[S]\r\nk=1\r\n");
    struct stat after {};
    ASSERT_EQ(::stat(IniPath().c_str(), &after), 0);
    // The open handle kept the old inode in use during the write, so the new file could not be
    // given the same number by chance.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(ReadBytes(IniPath()), "[S]\r\nk=2\r\n");
}

TEST_F(IniFileWriteTest, SymbolicLinkIsWrittenAtItsTarget) {
    ASSERT_EQ(::mkdir(Path("real").c_str(), 0700), 0);
    WriteBytes(Path("real/target.ini"), "[S]\r\nk=1\r\n");
    // A mode that a new file would not get under the common umask of 022, so the check below shows
    // that the bits were taken from the target and not from a link.
    ASSERT_EQ(::chmod(Path("real/target.ini").c_str(), 0640), 0);
    // a relative link through a second, absolute one
    ASSERT_EQ(::symlink("real/target.ini", Path("hop.ini").c_str()), 0);
    // The path leads from tintora.ini to hop.ini and on to real/target.ini. The relative step
    // counts from the folder that holds hop.ini, not from the current directory.
    ASSERT_EQ(::symlink(Path("hop.ini").c_str(), IniPath().c_str()), 0);

    TIniFile(IniPath()).WriteString("S", "k", "2");

    struct stat st {};
    // lstat looks at the link itself; stat would follow it and could not tell whether the link had
    // been replaced by a regular file.
    ASSERT_EQ(::lstat(IniPath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::lstat(Path("hop.ini").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(Path("real/target.ini")), "[S]\r\nk=2\r\n");
    EXPECT_EQ(ModeBits(Path("real/target.ini")), 0640u);
    // Neither a lock file nor a temporary file stays beside the links.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"hop.ini", "real", "tintora.ini"}));
}

TEST_F(IniFileWriteTest, DanglingLinkCreatesItsTarget) {
    // The target does not exist yet, and its relative name counts from the link's folder.
    ASSERT_EQ(::symlink("made.ini", IniPath().c_str()), 0);
    TIniFile(IniPath()).WriteString("S", "k", "v");
    struct stat st {};
    ASSERT_EQ(::lstat(IniPath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(Path("made.ini")), "[S]\r\nk=v\r\n");
}

// Every refused write throws the one error with the path as given, and
// leaves everything as it was.
TEST_F(IniFileWriteTest, RefusedWrites) {
    const std::string text = "[S]\r\nk=1\r\n";
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the folder, the path
        // and the text are handed in as arguments.
        void (*prepare)(const std::string& folder, const std::string& ini, const std::string& text);
        bool fileExpected;  // a regular file holding `text` afterwards
    } cases[] = {
        {"read-only file",
         [](const std::string&, const std::string& ini, const std::string& t) {
             // The text has to be written while the file still allows it; the mode is taken away
             // afterwards.
             WriteBytes(ini, t);
             ::chmod(ini.c_str(), 0444);
         },
         true},
        {"file without any permission",
         [](const std::string&, const std::string& ini, const std::string& t) {
             WriteBytes(ini, t);
             ::chmod(ini.c_str(), 0);
         },
         true},
        {"read-only folder with the file",
         [](const std::string& folder, const std::string& ini, const std::string& t) {
             // The file must be there first, as nothing can be created in the folder once it has
             // mode 0555.
             WriteBytes(ini, t);
             ::chmod(folder.c_str(), 0555);
         },
         true},
        {"read-only folder without the file",
         [](const std::string& folder, const std::string&, const std::string&) { ::chmod(folder.c_str(), 0555); },
         false},
        {"link to a read-only file",
         [](const std::string& folder, const std::string& ini, const std::string& t) {
             WriteBytes(folder + "/target.ini", t);
             ::chmod((folder + "/target.ini").c_str(), 0444);
             // The text and the read-only mode belong to the target, so there is no regular file
             // at the settings path for the last check to read.
             EXPECT_EQ(::symlink("target.ini", ini.c_str()), 0);
         },
         false},
        {"directory in the file's place",
         [](const std::string&, const std::string& ini, const std::string&) { ::mkdir(ini.c_str(), 0700); }, false},
        {"FIFO in the file's place",
         [](const std::string&, const std::string& ini, const std::string&) { ::mkfifo(ini.c_str(), 0600); }, false},
        {"loop of links",
         [](const std::string&, const std::string& ini, const std::string&) {
             // The link names itself, so following it never arrives at a file and the system gives
             // up with an error.
             EXPECT_EQ(::symlink("tintora.ini", ini.c_str()), 0);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows leave links, folders and FIFOs at the same path, so each one starts in a fresh
        // folder. The framework itself calls these two only once for the whole test.
        TearDown();
        SetUp();
        c.prepare(FFolder, IniPath(), text);
        // Taken after prepare, so what the row itself put there, such as target.ini, belongs to
        // the expected state.
        const std::vector<std::string> entries = Entries();
        const unsigned mode = ModeBits(IniPath());
        TIniFile ini(IniPath());
        EXPECT_TRUE(WriteIsRefused([&] { ini.WriteString("S", "k", "2"); }, IniPath()));
        // The same object is used again for an entry in a section that does not exist, so the
        // refusal does not hang on the entry being there already.
        EXPECT_THROW(ini.WriteBool("T", "new", true), EIniFileException);
        EXPECT_EQ(Entries(), entries) << "nothing created, nothing left behind";
        EXPECT_EQ(ModeBits(IniPath()), mode);
        // The modes are opened up only now, after the mode check above, because a file of mode 0
        // could not be read back otherwise.
        if (c.fileExpected) {
            ::chmod(FFolder.c_str(), 0700);
            ::chmod(IniPath().c_str(), 0600);
            EXPECT_EQ(ReadBytes(IniPath()), text);
        }
    }
}

// A read-only file is still read.
TEST_F(IniFileWriteTest, ReadOnlyFileIsRead) {
    WriteBytes(IniPath(), "[S]\r\nk=5\r\n");
    ASSERT_EQ(::chmod(IniPath().c_str(), 0444), 0);
    // The default differs from the stored 5, so a read that quietly failed would show.
    EXPECT_EQ(TIniFile(IniPath()).ReadInteger("S", "k", -1), 5);
}

}  // namespace
