# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the compiler
# with POSIX threads, which std::thread and std::mutex need). The C and C++
# runtimes are linked statically, so the programs need no DLL beside them.
# The tests run under Wine: CTest starts each program through it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(TINTORA_WINE wine REQUIRED)
# Through a launcher that runs a program again once when Wine, not the
# program, failed it (scripts/wine-test-run says when).
get_filename_component(TINTORA_WINE_TEST_RUN ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-test-run ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TINTORA_WINE_TEST_RUN} ${TINTORA_WINE})

# A test program is listed by running it, which under Wine is slow to start:
# list the tests when CTest runs them, not when the program is linked.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
