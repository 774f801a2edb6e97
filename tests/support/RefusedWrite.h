#pragma once
// The error a refused write of a settings file gives (one of its own for a
// file too large), and the check that a write is refused with it.

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// What a refused write says: the path as it was given.
inline std::string RefusalMessage(const std::string& path) { return path + " に書き込めません"; }
// What a write refused for the file's size says.
inline std::string TooLargeMessage(const std::string& path) {
    return "Cannot write " + path + ": the file is too large, over 1 MiB";
}

// Passes when `write` throws EIniFileException with the message for `path`.
template <class TWrite>
::testing::AssertionResult WriteIsRefused(TWrite&& write, const std::string& path) {
    try {
        write();
    } catch (const EIniFileException& e) {
        if (e.what() == RefusalMessage(path)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "refused with \"" << e.what() << "\"";
    }
    return ::testing::AssertionFailure() << "the write went through";
}

}  // namespace testsupport
