// Whatever lies in the folder, the settings stay ours: links that others
// planted, a link swapped in during the write, a folder that cannot be
// listed, the writers' lock held by another instance, and things that are
// no settings file.
// Each write runs in a child process that an alarm ends should it ever
// hang; cases that need another user run only as root.

#include "AsNobody.h"
#include "RefusedWrite.h"
#include "TestFiles.h"

#include "platform/core/Exception.h"
#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::Exists;
using testsupport::ReadBytes;
using testsupport::TempFolderTest;
using testsupport::WriteBytes;

constexpr const char* kOld = "[S]\r\nk=0\r\n";
constexpr const char* kNew = "[S]\r\nk=1\r\n";
constexpr const char* kVictim = "victim\n";
constexpr unsigned kHangGuardSeconds = 20;

using testsupport::BecomeNobody;
using testsupport::IsRoot;
using testsupport::NobodyUid;

enum class Result { Written, Refused, TooLarge, Either };

// Runs one write of k=1 in a child process, as ourselves or as "nobody";
// Written, Refused or refused as TooLarge, or nullopt when the child failed otherwise (an alarm
// included).
std::optional<Result> WriteInChild(const std::string& path, bool asNobody) {
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::alarm(kHangGuardSeconds);
        if (asNobody && !BecomeNobody()) ::_exit(3);
        try {
            TIniFile(path).WriteString("S", "k", "1");
            ::_exit(0);
        } catch (const EIniFileException& e) {
            if (e.what() == testsupport::RefusalMessage(path)) ::_exit(1);
            ::_exit(e.what() == testsupport::TooLargeMessage(path) ? 6 : 4);
        } catch (...) {
            ::_exit(5);
        }
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    if (WEXITSTATUS(status) == 0) return Result::Written;
    if (WEXITSTATUS(status) == 1) return Result::Refused;
    if (WEXITSTATUS(status) == 6) return Result::TooLarge;
    return std::nullopt;
}

// A child that holds an exclusive lock on `path` until it is killed.
pid_t HoldLock(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
        if (::write(ready[1], "x", 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char c = 0;
    const bool locked = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (!locked && child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

// A child, running as "nobody", that keeps swapping the settings file
// between a regular file and a link to the victim.
pid_t SwapLinks(const std::string& box, const std::string& victim) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (!BecomeNobody()) ::_exit(1);
        const std::string ini = box + "/tintora.ini";
        const std::string link = box + "/swap.lnk";
        const std::string regular = box + "/swap.reg";
        for (;;) {
            ::unlink(link.c_str());
            if (::symlink(victim.c_str(), link.c_str()) == 0) ::rename(link.c_str(), ini.c_str());
            const int fd = ::open(regular.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd >= 0) {
                if (::write(fd, kOld, 10) != 10) ::_exit(1);
                ::close(fd);
                ::rename(regular.c_str(), ini.c_str());
            }
        }
    }
    return child;
}

void Stop(pid_t child) {
    if (child <= 0) return;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

struct FileState {
    bool exists = false;
    ino_t ino = 0;
    off_t size = 0;
    blkcnt_t blocks = 0;
    timespec mtime{};
    std::string head;  // the first bytes
    bool operator==(const FileState& o) const {
        return exists == o.exists && ino == o.ino && size == o.size && blocks == o.blocks &&
               mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec && head == o.head;
    }
};

FileState StateOf(const std::string& path) {
    FileState state;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return state;
    state.exists = true;
    state.ino = st.st_ino;
    state.size = st.st_size;
    state.blocks = st.st_blocks;
    state.mtime = st.st_mtim;
    if (S_ISREG(st.st_mode)) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW);
        if (fd >= 0) {
            char buffer[256];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) state.head.assign(buffer, static_cast<std::size_t>(n));
            ::close(fd);
        }
    }
    return state;
}

struct Paths {
    std::string box;     // the settings file's folder
    std::string ini;     // the settings file
    std::string victim;  // a file outside it that nobody may change through us
};

struct HostileCase {
    const char* what;
    bool needsRoot;
    std::function<void(const Paths&)> prepare;
    bool writerIsNobody;  // as root: the writer is another user (who cannot list a 0733 folder)
    Result expected;
    std::optional<std::string> readAfter;  // ReadString("S", "k", "DEF") afterwards, when defined
    // After the write: the settings file as a regular file holding kNew
    // (written), or unchanged (refused).
    std::string writtenFile;  // relative to box; "" for tintora.ini
};

class HostileFolderTest : public TempFolderTest {};

TEST_F(HostileFolderTest, WrittenOrRefusedNeverElsewhere) {
    const HostileCase cases[] = {
        {"planted link of another user", true,
         [](const Paths& p) {
             ::chmod(p.box.c_str(), 0777);
             EXPECT_EQ(::symlink(p.victim.c_str(), p.ini.c_str()), 0);
             EXPECT_EQ(::lchown(p.ini.c_str(), NobodyUid(), static_cast<gid_t>(-1)), 0);
         },
         false, Result::Refused, "DEF", ""},
        {"link of another user in a sticky folder", true,
         [](const Paths& p) {
             ::chmod(p.box.c_str(), 01777);
             EXPECT_EQ(::symlink(p.victim.c_str(), p.ini.c_str()), 0);
             EXPECT_EQ(::lchown(p.ini.c_str(), NobodyUid(), static_cast<gid_t>(-1)), 0);
         },
         false, Result::Refused, "DEF", ""},
        {"our own link is followed", false,
         [](const Paths& p) {
             WriteBytes(p.box + "/real.ini", kOld);
             EXPECT_EQ(::symlink("real.ini", p.ini.c_str()), 0);
         },
         false, Result::Written, "1", "real.ini"},
        {"our own link to a device", false, [](const Paths& p) { EXPECT_EQ(::symlink("/dev/zero", p.ini.c_str()), 0); },
         false, Result::Refused, "DEF", ""},
        {"folder we may write but not list (0733)", false,
         [](const Paths& p) {
             WriteBytes(p.ini, kOld);
             ::chmod(p.ini.c_str(), 0666);
             ::chmod(p.box.c_str(), 0733);
         },
         true, Result::Written, "1", ""},
        {"0733 folder without the file", false, [](const Paths& p) { ::chmod(p.box.c_str(), 0733); }, true,
         Result::Written, "1", ""},
        {"writers' lock held by another instance", false, [](const Paths& p) { WriteBytes(p.ini, kOld); }, false,
         Result::Refused, "0", ""},
        {"empty folder of ours at the lock's name", false,
         [](const Paths& p) {
             WriteBytes(p.ini, kOld);
             EXPECT_EQ(::mkdir((p.box + "/.tintora.ini.lock").c_str(), 0700), 0);
         },
         false, Result::Written, "1", ""},
        {"folder with a file at the lock's name", false,
         [](const Paths& p) {
             WriteBytes(p.ini, kOld);
             EXPECT_EQ(::mkdir((p.box + "/.tintora.ini.lock").c_str(), 0700), 0);
             WriteBytes(p.box + "/.tintora.ini.lock/x", "x");
         },
         false, Result::Refused, "0", ""},
        {"FIFO", false, [](const Paths& p) { ::mkfifo(p.ini.c_str(), 0666); }, false, Result::Refused, "DEF", ""},
        {"directory", false, [](const Paths& p) { ::mkdir(p.ini.c_str(), 0777); }, false, Result::Refused, "DEF", ""},
        {"file of mode 000", false,
         [](const Paths& p) {
             WriteBytes(p.ini, kOld);
             ::chmod(p.ini.c_str(), 0);
         },
         false, Result::Refused, std::nullopt, ""},
        {"1 GB sparse file", false,
         [](const Paths& p) {
             WriteBytes(p.ini, kOld);
             EXPECT_EQ(::truncate(p.ini.c_str(), off_t{1} << 30), 0);
         },
         false, Result::TooLarge, "DEF", ""},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !IsRoot()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": needs another user (run as root)\n";
            continue;
        }
        TearDown();
        SetUp();
        ASSERT_EQ(::chmod(FFolder.c_str(), 0755), 0);
        const Paths p{Path("box"), Path("box/tintora.ini"), Path("victim")};
        ASSERT_EQ(::mkdir(p.box.c_str(), 0700), 0);
        WriteBytes(p.victim, kVictim);
        ASSERT_EQ(::chmod(p.victim.c_str(), 0600), 0);
        c.prepare(p);
        const FileState iniBefore = StateOf(p.ini);
        const pid_t holder = std::string(c.what) == "writers' lock held by another instance"
                                 ? HoldLock(p.box + "/.tintora.ini.lock")
                                 : 0;
        ASSERT_GE(holder, 0);

        const std::optional<Result> result = WriteInChild(p.ini, c.writerIsNobody && IsRoot());
        Stop(holder);

        ASSERT_TRUE(result.has_value()) << "the write hung or failed otherwise";
        EXPECT_EQ(*result, c.expected);
        EXPECT_EQ(ReadBytes(p.victim), kVictim);
        EXPECT_EQ(testsupport::ModeBits(p.victim), 0600u);
        if (c.expected == Result::Written) {
            const std::string written = c.writtenFile.empty() ? p.ini : p.box + "/" + c.writtenFile;
            EXPECT_EQ(ReadBytes(written), kNew);
        } else {
            EXPECT_TRUE(StateOf(p.ini) == iniBefore) << "the file is left as it was";
        }
        ::chmod(p.box.c_str(), 0700);
        if (c.readAfter) {
            EXPECT_EQ(TIniFile(p.ini).ReadString("S", "k", "DEF"), *c.readAfter);
        }
        for (const auto& e : std::filesystem::directory_iterator(p.box))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "left behind";
    }
}

// A link swapped in during the writes is never followed: each write either
// goes through or is refused, and the victim stays as it is.
TEST_F(HostileFolderTest, SwappedLinkIsNeverFollowed) {
    if (!IsRoot()) GTEST_SKIP() << "needs another user (run as root)";
    ASSERT_EQ(::chmod(FFolder.c_str(), 0755), 0);
    const Paths p{Path("box"), Path("box/tintora.ini"), Path("victim")};
    ASSERT_EQ(::mkdir(p.box.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(p.box.c_str(), 0777), 0);
    WriteBytes(p.victim, kVictim);
    ASSERT_EQ(::chmod(p.victim.c_str(), 0600), 0);
    WriteBytes(p.ini, kOld);

    const pid_t attacker = SwapLinks(p.box, p.victim);
    ASSERT_GT(attacker, 0);
    int written = 0;
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        try {
            TIniFile(p.ini).WriteInteger("S", "k", i + 2);
            ++written;
        } catch (const EIniFileException&) {
            ++refused;
        }
    }
    Stop(attacker);
    EXPECT_EQ(written + refused, 300);
    EXPECT_EQ(ReadBytes(p.victim), kVictim);
    EXPECT_EQ(testsupport::ModeBits(p.victim), 0600u);
}

// Temporary files that killed writers left behind go with the next
// successful write; one that a writer still holds stays.
TEST_F(HostileFolderTest, StaleTemporaryFilesAreRemoved) {
    WriteBytes(IniPath(), kOld);
    const std::string stale1 = Path(".tintora.ini.0123456789ab.tmp");
    const std::string stale2 = Path(".tintora.ini.ffffffffffff.tmp");
    const std::string held = Path(".tintora.ini.00000000cafe.tmp");
    const std::string foreign = Path(".other.ini.0123456789ab.tmp");
    const std::string unlike = Path(".tintora.ini.notatemp.tmp");
    for (const std::string& name : {stale1, stale2, held, foreign, unlike}) WriteBytes(name, kOld);
    const pid_t holder = HoldLock(held);
    ASSERT_GT(holder, 0);

    TIniFile(IniPath()).WriteString("S", "k", "1");
    Stop(holder);

    EXPECT_FALSE(Exists(stale1));
    EXPECT_FALSE(Exists(stale2));
    EXPECT_TRUE(Exists(held)) << "a writer holds it";
    EXPECT_TRUE(Exists(foreign)) << "another file's";
    EXPECT_TRUE(Exists(unlike)) << "not named as ours";
    EXPECT_EQ(ReadBytes(IniPath()), kNew);
}

// A writer that does not get the lock leaves the lock file to its holder:
// a third writer then waits for the same lock and is refused as well,
// instead of locking a new file and writing beside the holder (whose
// rename would lose that write).
TEST_F(HostileFolderTest, OnlyTheHolderRemovesTheLockFile) {
    WriteBytes(IniPath(), kOld);
    const std::string lock = Path(".tintora.ini.lock");
    const pid_t holder = HoldLock(lock);
    ASSERT_GT(holder, 0);
    struct stat held {};
    ASSERT_EQ(::stat(lock.c_str(), &held), 0);
    for (const char* writer : {"second", "third"}) {
        SCOPED_TRACE(writer);
        EXPECT_EQ(WriteInChild(IniPath(), false), Result::Refused);
        struct stat named {};
        EXPECT_TRUE(::stat(lock.c_str(), &named) == 0 && named.st_ino == held.st_ino)
            << "the holder's lock file is gone";
    }
    Stop(holder);  // whatever failed above: no holder outlives the test
    EXPECT_EQ(ReadBytes(IniPath()), kOld);
}

}  // namespace
