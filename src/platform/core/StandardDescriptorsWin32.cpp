#include "platform/core/StandardDescriptors.h"

#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <io.h>

namespace {

// The runtime reports a number it does not hold to its invalid-parameter
// handler, which by default may end the program; here that answer is the
// one asked for, so a handler that returns is put in place while asking.
void IgnoreInvalidParameter(const wchar_t*, const wchar_t*, const wchar_t*, unsigned, std::uintptr_t) {}

// Whether a file is behind the C runtime's number `fd`. None is behind a
// number the runtime does not hold, nor behind the 0, 1 and 2 it holds for a
// program started without standard handles (a GUI program started so, or
// by a launcher): these have the handle -2 or, in older runtimes, -1.
bool HasFile(int fd) {
    const _invalid_parameter_handler previous = ::_set_invalid_parameter_handler(IgnoreInvalidParameter);
    const std::intptr_t handle = ::_get_osfhandle(fd);
    ::_set_invalid_parameter_handler(previous);
    return handle != -1 && handle != -2;
}

}  // namespace

bool OpenClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (HasFile(fd)) continue;
        const int opened = ::_open("NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
        if (opened < 0) return false;
        // The lowest free number is this one when the runtime did not hold
        // it, as those below it are held.
        if (opened != fd) {
            const bool moved = ::_dup2(opened, fd) == 0;
            ::_close(opened);
            if (!moved) return false;
        }
    }
    return true;
}
