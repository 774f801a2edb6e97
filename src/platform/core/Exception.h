#pragma once
// The platform's error class: its message is what the error box shows.
// Messages are UTF-8.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A write to an INI file was refused. The message names the file in the
// words of the window's own captions; the application shows it in the
// user's language from FileName (ExceptionText).
class EIniFileException : public Exception {
public:
    explicit EIniFileException(const std::string& fileName)
        : Exception(fileName + " に書き込めません"), FFileName(fileName) {}
    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
};

// A text that is no integer was given to StrToInt.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
