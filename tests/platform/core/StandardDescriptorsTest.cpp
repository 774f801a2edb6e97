// A program started with standard descriptors closed gets the null device
// there, so that the next file it opens takes a number of its own.

#include "platform/core/StandardDescriptors.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32

// NUL is a character device that takes every byte and reads as empty.
bool IsNul(int fd) {
    const std::intptr_t handle = ::_get_osfhandle(fd);
    char byte = 'x';
    return handle != -1 && handle != -2 && ::GetFileType(reinterpret_cast<HANDLE>(handle)) == FILE_TYPE_CHAR &&
           (fd == 0 ? ::_read(fd, &byte, 1) == 0 : ::_write(fd, &byte, 1) == 1);
}

bool NextFileTakesANumberOfItsOwn() {
    const int next = ::_open("NUL", _O_RDONLY);
    if (next >= 0) ::_close(next);
    return next >= 3;
}

// With the descriptors of `closedMask` (bit n: descriptor n) closed, in this
// process: 0 when every closed one became NUL, the open ones stayed, and the
// next file opened is numbered 3 or more; else a code of what failed. Before
// that, 0, 1 and 2 are made ends of a pipe, so that an untouched one can be
// told from a replaced one; afterwards they are put back.
int RunClosed(unsigned closedMask) {
    int saved[3];
    for (int fd = 0; fd < 3; ++fd)
        if ((saved[fd] = ::_dup(fd)) < 0) return 10;
    int pipeFds[2];
    if (::_pipe(pipeFds, 4096, _O_BINARY) != 0) return 11;
    int result = 0;
    std::intptr_t before[3]{};
    if (::_dup2(pipeFds[0], 0) != 0 || ::_dup2(pipeFds[1], 1) != 0 || ::_dup2(pipeFds[1], 2) != 0) result = 50;
    for (int fd = 0; fd < 3 && result == 0; ++fd) before[fd] = ::_get_osfhandle(fd);
    for (int fd = 0; fd < 3 && result == 0; ++fd)
        if (closedMask & (1u << fd)) ::_close(fd);
    if (result == 0 && !OpenClosedStandardDescriptors()) result = 12;
    for (int fd = 0; fd < 3 && result == 0; ++fd) {
        if (closedMask & (1u << fd)) {
            if (!IsNul(fd)) result = 20 + fd;
        } else if (::_get_osfhandle(fd) != before[fd]) {
            result = 30 + fd;
        }
    }
    if (result == 0 && !NextFileTakesANumberOfItsOwn()) result = 40;
    for (int fd = 0; fd < 3; ++fd) {
        ::_dup2(saved[fd], fd);
        ::_close(saved[fd]);
    }
    ::_close(pipeFds[0]);
    ::_close(pipeFds[1]);
    return result;
}

TEST(StandardDescriptors, ClosedOnesBecomeNul) {
    // Every combination, none closed included.
    for (unsigned mask = 0; mask < 8; ++mask) {
        SCOPED_TRACE(mask);
        EXPECT_EQ(RunClosed(mask), 0);
    }
}

// In a process started without standard input and output, which the C
// runtime then holds as 0 and 1 with no handle behind them (the handle -2,
// or -1 in older runtimes): 0 when both became NUL, the standard error
// stayed, and the next file opened is numbered 3 or more.
int RunStartedWithoutHandles() {
    for (int fd = 0; fd < 2; ++fd) {
        const std::intptr_t handle = ::_get_osfhandle(fd);
        if (handle != -1 && handle != -2) return 10 + fd;
    }
    const std::intptr_t error = ::_get_osfhandle(2);
    if (!OpenClosedStandardDescriptors()) return 12;
    for (int fd = 0; fd < 2; ++fd)
        if (!IsNul(fd)) return 20 + fd;
    if (::_get_osfhandle(2) != error) return 32;
    return NextFileTakesANumberOfItsOwn() ? 0 : 40;
}

// The way a launcher or the desktop may start a program: the child of the
// death test is given this process's standard handles, here none for input
// and output (its standard error is the test's capture of it).
TEST(StandardDescriptorsDeathTest, StartedWithoutHandlesGetsNul) {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    ::SetStdHandle(STD_INPUT_HANDLE, nullptr);
    ::SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
    EXPECT_EXIT(std::_Exit(RunStartedWithoutHandles()), ::testing::ExitedWithCode(0), "");
    ::SetStdHandle(STD_INPUT_HANDLE, input);
    ::SetStdHandle(STD_OUTPUT_HANDLE, output);
}

#else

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

#endif

}  // namespace
