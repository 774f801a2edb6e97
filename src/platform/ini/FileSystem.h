#pragma once
// The file layer under TIniFile and SmallFile.h: one interface, one
// implementation per system, chosen by CMake (FileSystemPosix.cpp,
// FileSystemWin32.cpp). Paths are UTF-8 on both; the text rules stay in
// ProfileText.cpp, so both systems write the same bytes. Each
// implementation also defines CopyIniFileIfMissing (IniFile.h) and the
// functions of SmallFile.h.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace filesystem_layer {

// How a whole read ended.
enum class TRead { File, Missing, Refused, TooLarge };

// The file's bytes into `text` when it is a regular file of at most
// `maxSize` bytes.
TRead ReadWholeFile(const std::string& path, std::size_t maxSize, std::string& text);

// How a locked write ended; the file is as it was unless Done.
enum class TWritten { Done, Refused, TooLarge };

// What a write makes of the file's text ("" for a missing file); nullopt:
// nothing to write.
using TTextEdit = std::function<std::optional<std::string>(std::string_view text)>;

// Under the writers' lock (a lock file beside the file, waited for 2 s at
// most): reads the file, gives its text to `edit` and replaces the file
// atomically with the result, which may hold `maxSize` bytes at most.
// Refused when the file or its folder is read-only.
TWritten WriteUnderLock(const std::string& path, std::size_t maxSize, const TTextEdit& edit);

// The names beside the file, the same on every system: the writers' lock
// ".<name>.lock" and the temporary files ".<name>.<12 hex digits>.tmp".
inline std::string LockFileName(const std::string& name) { return "." + name + ".lock"; }

inline std::string TemporaryName(const std::string& name, std::uint64_t random) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%012llx.tmp", static_cast<unsigned long long>(random & 0xFFFFFFFFFFFFull));
    return "." + name + "." + suffix;
}

inline bool IsTemporaryOf(const std::string& name, std::string_view candidate) {
    const std::string prefix = "." + name + ".";
    return candidate.size() == prefix.size() + 12 + 4 && candidate.starts_with(prefix) && candidate.ends_with(".tmp") &&
           std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(prefix.size()), candidate.end() - 4,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace filesystem_layer
