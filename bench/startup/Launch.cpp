// Starts a program and says when: prints "exec_ns <CLOCK_MONOTONIC ns>" just
// before the exec, so that the program's own first-paint report can be set
// against it. Usage: startup-launch PROGRAM [ARGS...]

#include <cstdio>
#include <ctime>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("exec_ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
