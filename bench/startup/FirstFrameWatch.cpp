// Measures a program's start-up from outside: starts it on the X display of
// DISPLAY and watches the display, through the DAMAGE extension, for the
// first frame of the program's window that is not one uniform colour. Then
// prints
//   frame_ns <nanoseconds from the start (fork and exec) to that frame>
//   vmhwm_kb <peak resident set size at that moment>
//   vmrss_kb <resident set size at that moment>
// and kills the program (nothing of it runs after the frame: no close, no
// write). Exits 1 when no such frame comes within the time limit.
// Usage: startup-watch PROGRAM [ARGS...]

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr int kTimeLimitMs = 30000;

template <class T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
TReply<T> Owned(T* reply) {
    return TReply<T>(reply, &std::free);
}

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One "Name:   value kB" line of /proc/PID/status; -1 when absent.
long StatusKb(pid_t pid, const char* name) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return -1;
    const std::size_t nameLength = std::strlen(name);
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, name, nameLength) == 0 && line[nameLength] == ':') {
            kb = std::strtol(line + nameLength + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(file);
    return kb;
}

class TFrameWatch {
public:
    explicit TFrameWatch(xcb_connection_t* connection) : FConnection(connection) {}

    // False when the display lacks what the watch needs.
    bool Prepare() {
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(FConnection, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "startup-watch: the display has no DAMAGE extension\n");
            return false;
        }
        FDamageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            FConnection, xcb_damage_query_version(FConnection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const xcb_setup_t* setup = xcb_get_setup(FConnection);
        FScreen = xcb_setup_roots_iterator(setup).data;
        FLsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        const char* atomName = "_NET_WM_PID";
        auto atom = Owned(xcb_intern_atom_reply(
            FConnection, xcb_intern_atom(FConnection, 0, std::strlen(atomName), atomName), nullptr));
        if (!atom) return false;
        FPidAtom = atom->atom;
        // Every new top-level window is reported, the program's among them.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(FConnection, FScreen->root, XCB_CW_EVENT_MASK, &mask);
        // A round trip: the server has taken the mask before the program starts.
        std::free(xcb_get_input_focus_reply(FConnection, xcb_get_input_focus(FConnection), nullptr));
        return true;
    }

    // Waits for the first non-uniform frame of a window of `pid`; true with
    // the time it was seen, false when the program ended or time ran out.
    bool WaitForFrame(pid_t pid, long long deadlineNs, long long& frameNs) {
        const int fd = xcb_get_file_descriptor(FConnection);
        for (;;) {
            while (auto event = Owned(xcb_poll_for_event(FConnection))) {
                if (Handle(event.get(), pid)) {
                    frameNs = NowNs();
                    return true;
                }
            }
            if (xcb_connection_has_error(FConnection)) return false;
            // Left unreaped: the caller's kill must not reach a reused id.
            siginfo_t ended{};
            if (waitid(P_PID, pid, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == pid) return false;
            const long long leftMs = (deadlineNs - NowNs()) / 1000000;
            if (leftMs <= 0) return false;
            pollfd watched{fd, POLLIN, 0};
            // Short slices, so that a program that ends is noticed.
            if (poll(&watched, 1, static_cast<int>(leftMs < 100 ? leftMs : 100)) < 0 && errno != EINTR) return false;
        }
    }

private:
    // True when the event shows the program's first painted frame.
    bool Handle(xcb_generic_event_t* event, pid_t pid) {
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent != FScreen->root) return false;
            // Whose window it is shows later (the property is set after
            // creation); the damage must be watched from the start.
            xcb_damage_create(FConnection, xcb_generate_id(FConnection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(FConnection);
            return false;
        }
        if (type != FDamageEvent) return false;  // errors of windows gone meanwhile included
        auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        // Report the next drawing as well.
        xcb_damage_subtract(FConnection, damaged->damage, XCB_NONE, XCB_NONE);
        return IsProgramWindow(damaged->drawable, pid) && ShowsNonUniformFrame(damaged->drawable);
    }

    bool IsProgramWindow(xcb_window_t window, pid_t pid) {
        if (FProgramWindows.count(window)) return true;
        auto reply = Owned(xcb_get_property_reply(
            FConnection, xcb_get_property(FConnection, 0, window, FPidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != 4) return false;
        std::uint32_t owner = 0;
        std::memcpy(&owner, xcb_get_property_value(reply.get()), sizeof owner);
        if (owner != static_cast<std::uint32_t>(pid)) return false;
        FProgramWindows.insert(window);
        return true;
    }

    bool ShowsNonUniformFrame(xcb_window_t window) {
        auto geometry = Owned(xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, window), nullptr));
        if (!geometry || geometry->width == 0 || geometry->height == 0) return false;
        // Fails while the window is not viewable; a later drawing tells again.
        auto image = Owned(xcb_get_image_reply(
            FConnection,
            xcb_get_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
            nullptr));
        if (!image) return false;
        const unsigned bitsPerPixel = BitsPerPixel(image->depth);
        if (bitsPerPixel % 8 != 0 || bitsPerPixel == 0 || bitsPerPixel > 32) return false;
        const unsigned bytesPerPixel = bitsPerPixel / 8;
        const int length = xcb_get_image_data_length(image.get());
        const std::uint8_t* data = xcb_get_image_data(image.get());
        const int stride = length / geometry->height;
        const std::uint32_t depthMask = image->depth >= 32 ? 0xFFFFFFFFu : (1u << image->depth) - 1;
        auto pixelAt = [&](int x, int y) {
            const std::uint8_t* p = data + y * stride + x * bytesPerPixel;
            std::uint32_t value = 0;
            for (unsigned i = 0; i < bytesPerPixel; ++i) {
                const unsigned shift = FLsbFirst ? 8 * i : 8 * (bytesPerPixel - 1 - i);
                value |= static_cast<std::uint32_t>(p[i]) << shift;
            }
            return value & depthMask;
        };
        const std::uint32_t first = pixelAt(0, 0);
        for (int y = 0; y < geometry->height; ++y)
            for (int x = 0; x < geometry->width; ++x)
                if (pixelAt(x, y) != first) return true;
        return false;
    }

    unsigned BitsPerPixel(std::uint8_t depth) const {
        for (auto it = xcb_setup_pixmap_formats_iterator(xcb_get_setup(FConnection)); it.rem; xcb_format_next(&it))
            if (it.data->depth == depth) return it.data->bits_per_pixel;
        return 0;
    }

    xcb_connection_t* FConnection;
    xcb_screen_t* FScreen = nullptr;
    bool FLsbFirst = true;
    std::uint8_t FDamageEvent = 0;
    xcb_atom_t FPidAtom = XCB_NONE;
    std::set<xcb_window_t> FProgramWindows;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup-watch: cannot open the display\n");
        xcb_disconnect(connection);
        return 1;
    }
    // The program gets a connection of its own, not this one.
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    TFrameWatch watch(connection);
    if (!watch.Prepare()) {
        xcb_disconnect(connection);
        return 1;
    }

    const long long execNs = NowNs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    long long frameNs = 0;
    const bool seen = watch.WaitForFrame(pid, execNs + kTimeLimitMs * 1000000LL, frameNs);
    const long hwmKb = seen ? StatusKb(pid, "VmHWM") : -1;
    const long rssKb = seen ? StatusKb(pid, "VmRSS") : -1;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!seen) {
        std::fprintf(stderr, "startup-watch: %s showed no painted frame\n", argv[1]);
        return 1;
    }
    std::printf("frame_ns %lld\nvmhwm_kb %ld\nvmrss_kb %ld\n", frameNs - execNs, hwmKb, rssKb);
    return 0;
}
