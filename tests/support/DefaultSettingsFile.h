#pragma once
// The settings file that a first close writes with every value at its
// default: the eight lines every settings test compares with.

#include <string>

namespace testsupport {

inline const std::string kDefaultSettingsFile =
    "[Window Position]\r\n"
    "Left=10\r\n"
    "Top=10\r\n"
    "[Option]\r\n"
    "Stay on Top=1\r\n"
    "RGB Hex=1\r\n"
    "RGB LowerCase=0\r\n"
    "Window Position=1\r\n";

}  // namespace testsupport
