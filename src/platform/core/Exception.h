#pragma once
// The platform's error class: its message is what the error box shows.
// Messages are UTF-8.

#include <stdexcept>
#include <string>
#include <string_view>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#include "platform/core/TranslationMark.h"

// Whether the error box adds a full stop to a message: when it is not empty
// and its last character sorts after the full stop (any character beyond
// ASCII does, in UTF-8 as in UTF-16).
inline bool NeedsFullStop(std::string_view message) {
    return !message.empty() && static_cast<unsigned char>(message.back()) > '.';
}

// The words of a refused write, "%1" standing for the file.
inline constexpr const char kRefusedWriteWords[] = QT_TRANSLATE_NOOP("TApplication", "%1 に書き込めません");
// The words when the file is refused for its size: no settings file is so large.
inline constexpr const char kTooLargeWords[] =
    QT_TRANSLATE_NOOP("TApplication", "Cannot write %1: the file is too large, over 1 MiB");

// Why a write of an INI file was refused.
enum class TWriteRefusal {
    Refused,   // read-only, not a regular file, locked, or a step failed
    TooLarge,  // the file is, or would become, larger than a settings file may be
};

inline const char* RefusalWords(TWriteRefusal why) {
    return why == TWriteRefusal::TooLarge ? kTooLargeWords : kRefusedWriteWords;
}

// The message of a refused write of `fileName`: `words` (the ones above, or
// their translation) with the file in place of "%1".
inline std::string RefusedWriteText(const std::string& fileName, const std::string& words = kRefusedWriteWords) {
    const auto at = words.find("%1");
    if (at == std::string::npos) return words;
    return words.substr(0, at) + fileName + words.substr(at + 2);
}

// A write to an INI file was refused. The message is RefusedWriteText's
// untranslated; the application shows it in the user's language from
// FileName and Why (ExceptionText).
class EIniFileException : public Exception {
public:
    explicit EIniFileException(const std::string& fileName, TWriteRefusal why = TWriteRefusal::Refused)
        : Exception(RefusedWriteText(fileName, RefusalWords(why))), FFileName(fileName), FWhy(why) {}
    const std::string& FileName() const { return FFileName; }
    TWriteRefusal Why() const { return FWhy; }

private:
    std::string FFileName;
    TWriteRefusal FWhy;
};

// A text that is no integer was given to StrToInt.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
