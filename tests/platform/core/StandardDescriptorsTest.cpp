// A program started with standard descriptors closed gets /dev/null there,
// so that the next file it opens takes a number of its own.

#include "platform/core/StandardDescriptors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_rdev == b.st_rdev;
}

// In a child with the descriptors of `closedMask` (bit n: descriptor n)
// closed: 0 when every closed one became /dev/null, the open ones stayed,
// and the next file opened is numbered 3 or more; else a code of what failed.
int RunClosed(unsigned closedMask) {
    struct stat null {};
    struct stat before[3]{};
    if (::stat("/dev/null", &null) != 0) return 10;
    for (int fd = 0; fd < 3; ++fd)
        if (::fstat(fd, &before[fd]) != 0) return 11;
    for (int fd = 0; fd < 3; ++fd)
        if (closedMask & (1u << fd)) ::close(fd);
    if (!OpenClosedStandardDescriptors()) return 12;
    for (int fd = 0; fd < 3; ++fd) {
        struct stat now {};
        if (::fstat(fd, &now) != 0) return 20 + fd;
        if (!SameFile(now, (closedMask & (1u << fd)) ? null : before[fd])) return 30 + fd;
    }
    const int next = ::open("/dev/null", O_RDONLY);
    return next >= 3 ? 0 : 40;
}

TEST(StandardDescriptors, ClosedOnesBecomeDevNull) {
    // Every combination, none closed included.
    for (unsigned mask = 0; mask < 8; ++mask) {
        SCOPED_TRACE(mask);
        // The child's own stdin, stdout and stderr must be files other than
        // /dev/null, so that an untouched one can be told from a replaced one.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int pipeFds[2];
            if (::pipe(pipeFds) != 0 || ::dup2(pipeFds[0], 0) != 0 || ::dup2(pipeFds[1], 1) != 1 ||
                ::dup2(pipeFds[1], 2) != 2)
                ::_exit(50);
            ::_exit(RunClosed(mask));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
