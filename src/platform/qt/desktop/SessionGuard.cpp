#include "platform/qt/desktop/SessionGuard.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int signalPipe[2] = {-1, -1};
// Set while a guard listens; without one a signal is absorbed.
volatile sig_atomic_t listening = 0;

// Only async-signal-safe work here: one byte into the pipe.
extern "C" void OnSignal(int signal) {
    if (!listening) return;
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

TSessionGuard::TSessionGuard(std::function<void()> closeRequest, TCommitData commitData)
    : FCloseRequest(std::move(closeRequest)), FCommitData(std::move(commitData)) {
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        signalPipe[0] = signalPipe[1] = -1;
    }
    if (signalPipe[0] >= 0) {
        FNotifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(FNotifier.get(), &QSocketNotifier::activated, this, [this] { ReadSignals(); });
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int s : kSignals) sigaction(s, &action, nullptr);
        listening = 1;
    }

#ifndef QT_NO_SESSIONMANAGER
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            if (!FCommitData) return;
            bool interacting = false;
            const bool ok = FCommitData([&] {
                interacting = manager.allowsErrorInteraction();
                return interacting;
            });
            // The answer must be given before the interaction is released.
            if (!ok) manager.cancel();
            if (interacting) manager.release();
        });
    }
#endif
}

TSessionGuard::~TSessionGuard() {
    // The handler stays: the program is ending, and a signal of the same
    // storm arriving during the rest of the shut-down must change nothing
    // (the default action would kill the process with another status).
    listening = 0;
    FNotifier.reset();
    // The pipe stays open for the next guard: a signal arriving just now must
    // not write into a closed or reused descriptor.
}

void TSessionGuard::ReadSignals() {
    char buffer[64];
    bool any = false;
    while (read(signalPipe[0], buffer, sizeof buffer) > 0) any = true;
    if (any && FCloseRequest) FCloseRequest();
}
