/*
 * Watches one window's events: the first paint queues a zero-delay timer, whose callback reads the
 * clock, then the peak memory, prints both and exits.
 */
#include "platform/desktop/StartupProbe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long PeakRssKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            // strtol skips the blanks and stops at the unit, so "VmHWM:   5120 kB" gives 5120;
            // without such a line the result stays -1.
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !FSeen) {
            FSeen = true;
            // Report once this paint pass (children included) has been
            // flushed to the display, which happens before the next timer.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
                std::printf("first_paint_ns %lld\nvmhwm_kb %ld\n", ns, PeakRssKb());
                // _exit leaves stdio buffers unflushed, so output to a pipe would be lost without
                // this.
                std::fflush(stdout);
                _exit(0);
            });
        }
        // False passes the event on, so the window still paints itself.
        return false;
    }

private:
    bool FSeen = false;
};

}  // namespace

bool FirstPaintProbeRequested() {
    const char* value = std::getenv("TINTORA_BENCH_FIRST_PAINT");
    // An empty value counts as unset, while "0" turns the probe on.
    return value && *value;
}

void InstallFirstPaintProbe(QWidget* window) {
    if (!window || !FirstPaintProbeRequested()) return;
    window->installEventFilter(new FirstPaintProbe(window));
}
