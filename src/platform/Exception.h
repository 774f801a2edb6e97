#pragma once
// The platform's error class: its message is what the error box shows.
// Messages are UTF-8.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A write to an INI file was refused.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

// A text that is no integer was given to StrToInt.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
