/*
 * Reads and writes the list of recent colours as text, one hexadecimal code a line. Both
 * directions stop at kRecentColorEntries, and saving goes through a held TOwnFolder, so the file
 * is replaced or removed only in a folder that passed its checks.
 */
#include "settings/RecentColorsFile.h"

#include "platform/core/SysUtils.h"
#include "platform/ini/SmallFile.h"
#include "settings/OwnFolder.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool ReadColorCode(const std::string& text, std::uint32_t& rgb) {
    // Checked before the conversion, so that no sign, blank or shorter number gets through; `rgb`
    // is left alone on failure.
    if (text.size() != 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    std::int32_t value = 0;
    if (!TryStrToInt("$" + text, value)) return false;
    rgb = static_cast<std::uint32_t>(value);
    return true;
}

std::optional<std::vector<std::uint32_t>> ReadRecentColors(const std::string& path) {
    const std::optional<std::string> text = ReadSmallFile(path, kMaxRecentColorsFileSize);
    if (!text) return std::nullopt;
    std::vector<std::uint32_t> colors;
    std::string_view rest = *text;
    while (!rest.empty() && colors.size() < kRecentColorEntries) {
        // A last line without a line feed ends at the end of the text; the removal below is capped
        // in the same way.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::uint32_t rgb = 0;
        if (ReadColorCode(std::string(TrimBlanks(rest.substr(0, end))), rgb) &&
            std::find(colors.begin(), colors.end(), rgb) == colors.end())
            colors.push_back(rgb);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return colors;
}

bool SaveRecentColors(const std::string& path, const std::vector<std::uint32_t>& newestFirst) {
    // Folders are made only when there is something to save; clearing the list creates none.
    const TOwnFolder folder(path, !newestFirst.empty());
    if (!folder.Valid()) return newestFirst.empty();  // no folder: no file to remove
    if (newestFirst.empty()) return RemoveSmallFile(folder.Held());
    std::string text;
    for (std::size_t i = 0; i < newestFirst.size() && i < kRecentColorEntries; ++i)
        text += IntToHex(static_cast<std::int32_t>(newestFirst[i] & 0xFFFFFF), 6) + "\n";
    return ReplaceSmallFile(folder.Held(), text);
}
