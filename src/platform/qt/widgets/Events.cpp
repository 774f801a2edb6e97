#include "platform/qt/widgets/Events.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

void PrintError(const std::exception& error) { std::fprintf(stderr, "%s\n", error.what()); }

std::function<void(const std::exception&)>& ErrorHandler() {
    static std::function<void(const std::exception&)> handler = PrintError;
    return handler;
}

// Reports one error; an error inside the error handler itself must not
// escape either, so it falls back to stderr.
void Report(const std::exception& error) {
    try {
        ErrorHandler()(error);
    } catch (const std::exception& inner) {
        PrintError(inner);
    } catch (...) {
        std::fputs("error while reporting an error\n", stderr);
    }
}

}  // namespace

void SetEventErrorHandler(std::function<void(const std::exception&)> handler) {
    ErrorHandler() = handler ? std::move(handler) : PrintError;
}

bool RaiseEvent(const std::function<void()>& call) {
    if (!call) return true;
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Report(error);
    } catch (...) {
        Report(std::runtime_error("Unknown error"));
    }
    return false;
}
