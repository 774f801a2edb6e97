#pragma once
// The text form of an INI file, held whole in memory: what one key reads,
// and the text with one key set or one section taken out. No file is
// touched here; TIniFile reads the files and writes them. The rules of the
// text form are listed in IniFile.h.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace profile {

// A value is read as at most this many characters.
inline constexpr std::size_t kMaxValueLength = 2047;
// A larger file is no settings file: it is neither read nor written.
inline constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

// The value of `key` in `section` as read; nullopt when the text holds
// none (the key is missing or stands without "=").
std::optional<std::string> ReadValue(std::string_view text, std::string_view section, std::string_view key);

// The text with key=value set: one line rewritten or lines added, every
// other byte as it was. Nullopt when the text holds that value already.
std::optional<std::string> WriteValue(std::string_view text, std::string_view section, std::string_view key,
                                      std::string_view value);

// Whether the text holds a header of `section`.
bool HasSection(std::string_view text, std::string_view section);

// The text without `section`: every header of it and every line up to the
// next header of another section go, every other byte stays. Nullopt when
// the text holds no such section.
std::optional<std::string> EraseSection(std::string_view text, std::string_view section);

}  // namespace profile
