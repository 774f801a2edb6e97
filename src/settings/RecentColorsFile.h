#pragma once
// The recent colours' own file: history, not settings, so kept apart from
// "tintora.ini" in the user's state folder (SettingsLocation.h says where).
// One colour a line, "RRGGBB" and a line feed, newest first. Written whole
// and atomically, so that the last program to save wins its whole list;
// read with care: a line that is no colour code, or repeats one before it,
// is skipped, a file larger than a list could be is not read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// At most this many colours are kept.
constexpr std::size_t kRecentColorEntries = 8;
// A larger file is none of ours.
constexpr std::size_t kMaxRecentColorsFileSize = 4096;
inline constexpr const char* kRecentColorsFileName = "recent-colors";

// Six hexadecimal digits, either case, as 0xRRGGBB.
bool ReadColorCode(const std::string& text, std::uint32_t& rgb);

// The colours of the file, newest first; nullopt when there is no file to
// read (missing, too large, unreadable).
std::optional<std::vector<std::uint32_t>> ReadRecentColors(const std::string& path);

// Makes the file hold `newestFirst` (the first kRecentColorEntries): written
// whole, or removed when the list is empty; the missing folders are made
// for the user alone, and a folder that is not the user's own refuses. True
// when the file now holds the list.
bool SaveRecentColors(const std::string& path, const std::vector<std::uint32_t>& newestFirst);
