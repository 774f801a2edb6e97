// Two processes writing one file side by side lose no write: each entry
// ends with the value its last writer gave it.

#include "AsNobody.h"
#include "TestFiles.h"

#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::ReadBytes;
using testsupport::TempFolderTest;

constexpr int kKeys = 40;
constexpr int kRounds = 3;

// Each writer sets its own keys several times over, and a shared key each
// time; both start together at the signal of a pipe.
void Writer(const std::string& path, char name, int startFd) {
    char go = 0;
    if (::read(startFd, &go, 1) != 1) ::_exit(20);
    try {
        TIniFile ini(path);
        for (int round = 0; round < kRounds; ++round) {
            for (int k = 0; k < kKeys; ++k) {
                ini.WriteInteger("S", std::string(1, name) + std::to_string(k), round);
                ini.WriteString("S", "shared", std::string(1, name) + std::to_string(round));
            }
        }
    } catch (...) {
        ::_exit(21);
    }
    ::_exit(0);
}

class ConcurrencyTest : public TempFolderTest {};

TEST_F(ConcurrencyTest, TwoWritersLoseNothing) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t children[2];
    const char names[2] = {'a', 'b'};
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            ::close(pipeFds[1]);
            Writer(IniPath(), names[i], pipeFds[0]);
        }
    }
    ::close(pipeFds[0]);
    ASSERT_EQ(::write(pipeFds[1], "gg", 2), 2);
    ::close(pipeFds[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    // One section, every key once, each with its writer's last value; the
    // shared key holds the last value of one of the two.
    const std::string text = ReadBytes(IniPath());
    ASSERT_EQ(text.rfind("[S]\r\n", 0), 0u) << text;
    std::set<std::string> lines;
    std::size_t count = 0;
    for (std::size_t pos = 5; pos < text.size();) {
        const std::size_t end = text.find("\r\n", pos);
        ASSERT_NE(end, std::string::npos) << text;
        lines.insert(text.substr(pos, end - pos));
        ++count;
        pos = end + 2;
    }
    std::set<std::string> expected;
    for (char name : names)
        for (int k = 0; k < kKeys; ++k)
            expected.insert(std::string(1, name) + std::to_string(k) + "=" + std::to_string(kRounds - 1));
    const std::string lastA = "shared=a" + std::to_string(kRounds - 1);
    const std::string lastB = "shared=b" + std::to_string(kRounds - 1);
    ASSERT_TRUE(lines.count(lastA) == 1 || lines.count(lastB) == 1) << text;
    expected.insert(lines.count(lastA) ? lastA : lastB);
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(count, expected.size());
    EXPECT_EQ(Entries(), std::vector<std::string>{"tintora.ini"});
}

// Four writers adding entries of their own, in a folder they may list and
// in one they may only write (0733, where no lock on the folder can be
// had): every entry of every writer is there at the end. As root the
// writers run as "nobody", so that 0733 binds them.
TEST_F(ConcurrencyTest, FourWritersLoseNoEntry) {
    constexpr int kWriters = 4;
    constexpr int kEntries = 60;
    for (const unsigned mode : {0777u, 0733u}) {
        SCOPED_TRACE(mode);
        TearDown();
        SetUp();
        ASSERT_EQ(::chmod(FFolder.c_str(), mode), 0);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        std::vector<pid_t> children;
        for (int w = 0; w < kWriters; ++w) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(pipeFds[1]);
                ::alarm(120);
                if (testsupport::IsRoot() && !testsupport::BecomeNobody()) ::_exit(30);
                char go = 0;
                if (::read(pipeFds[0], &go, 1) != 1) ::_exit(20);
                try {
                    TIniFile ini(IniPath());
                    for (int e = 0; e < kEntries; ++e)
                        ini.WriteInteger("S", "w" + std::to_string(w) + "e" + std::to_string(e), e);
                } catch (...) {
                    ::_exit(21);
                }
                ::_exit(0);
            }
            children.push_back(child);
        }
        ::close(pipeFds[0]);
        ASSERT_EQ(::write(pipeFds[1], "gggg", kWriters), kWriters);
        ::close(pipeFds[1]);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        ::chmod(FFolder.c_str(), 0700);
        const TIniFile ini(IniPath());
        int missing = 0;
        for (int w = 0; w < kWriters; ++w)
            for (int e = 0; e < kEntries; ++e)
                if (ini.ReadInteger("S", "w" + std::to_string(w) + "e" + std::to_string(e), -1) != e) ++missing;
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(Entries(), std::vector<std::string>{"tintora.ini"});
    }
}

// Another user who may read the settings file, or even write the folder,
// holds every lock they can get: on the file, on the folder and on a lock
// file of their own planted where ours would go. Our write neither waits for
// them nor is refused, and leaves nothing of theirs behind.
TEST_F(ConcurrencyTest, AnotherUsersLockHoldsNoWriteUp) {
    if (!testsupport::IsRoot()) GTEST_SKIP() << "needs another user (run as root)";
    for (const unsigned folderMode : {0755u, 0777u}) {
        SCOPED_TRACE(folderMode);
        TearDown();
        SetUp();
        ASSERT_EQ(::chmod(FFolder.c_str(), folderMode), 0);
        testsupport::WriteBytes(IniPath(), "[S]\r\nk=old\r\n");
        ASSERT_EQ(::chmod(IniPath().c_str(), 0644), 0);
        int ready[2];
        int release[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(release), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            ::alarm(60);
            if (!testsupport::BecomeNobody()) ::_exit(30);
            // Whatever may be planted is planted first, then every entry of
            // the folder that opens is locked.
            ::close(::open(Path(".tintora.ini.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644));
            std::vector<int> held;
            const int folder = ::open(FFolder.c_str(), O_RDONLY | O_DIRECTORY);
            if (folder < 0 || ::flock(folder, LOCK_EX | LOCK_NB) != 0) ::_exit(31);
            DIR* dir = ::opendir(FFolder.c_str());
            if (dir == nullptr) ::_exit(32);
            while (const dirent* entry = ::readdir(dir)) {
                if (entry->d_name[0] == '.' && (entry->d_name[1] == '\0' || std::string(entry->d_name) == ".."))
                    continue;
                const int fd = ::open(Path(entry->d_name).c_str(), O_RDONLY | O_NONBLOCK);
                if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) held.push_back(fd);
            }
            ::closedir(dir);
            const char count = static_cast<char>(held.size());
            if (::write(ready[1], &count, 1) != 1) ::_exit(33);
            char done = 0;
            if (::read(release[0], &done, 1) < 0) ::_exit(34);  // until the parent has written
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char locked = 0;
        ASSERT_EQ(::read(ready[0], &locked, 1), 1);
        // The settings file at least; in the open folder the planted file too.
        EXPECT_EQ(locked, folderMode == 0777u ? 2 : 1);

        TIniFile ini(IniPath());
        EXPECT_NO_THROW(ini.WriteString("S", "k", "new"));
        EXPECT_EQ(ini.ReadString("S", "k", ""), "new");
        EXPECT_EQ(Entries(), std::vector<std::string>{"tintora.ini"});

        ::close(release[1]);
        ::close(ready[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
