#pragma once
// The integer texts and what each one reads as: the one table behind the
// tests of StrToInt, of TIniFile::ReadInteger and ReadBool, and of the read
// pass's positions and options. Each layer applies its own rule on top (the
// file drops the blanks around a value; a negative position gives 10).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

using namespace std::string_literals;

struct TIntegerText {
    std::string Text;
    std::optional<std::int32_t> Value;  // nullopt: no integer, the default applies
};

inline const TIntegerText kIntegerTexts[] = {
    // decimal
    {"0", 0},
    {"1", 1},
    {"2", 2},
    {"7", 7},
    {"10", 10},
    {"007", 7},
    {"+7", 7},
    {"-1", -1},
    {"-7", -7},
    {"-0", 0},
    {"-200", -200},
    {"99999", 99999},
    {"2147483647", 2147483647},
    {"+2147483647", 2147483647},
    {"00000000000000002147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    // hexadecimal prefixes, digits in either case
    {"0x0", 0},
    {"$1", 1},
    {"0x10", 16},
    {"$10", 16},
    {"0x20", 32},
    {"0X20", 32},
    {"$20", 32},
    {"x20", 32},
    {"X20", 32},
    {"0x1f", 31},
    {"$aBcD", 0xABCD},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"0xFFFFFFFE", -2},
    {"$000000000001", 1},
    {"$100000000", std::nullopt},
    {"0x100000000", std::nullopt},
    // leading spaces are skipped; nothing may be left over
    {" 7", 7},
    {"   -7", -7},
    {"  0x10", 16},
    {"  $10", 16},
    {"7 ", std::nullopt},
    {"\t7", std::nullopt},
    {"12px", std::nullopt},
    {"1.5", std::nullopt},
    {"1e3", std::nullopt},
    {"0x20 ", std::nullopt},
    // a sign is followed directly by decimal digits
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"- 7", std::nullopt},
    {"+ 7", std::nullopt},
    {"--7", std::nullopt},
    {"-$5", std::nullopt},
    {"-0x10", std::nullopt},
    {"+x10", std::nullopt},
    // a prefix needs at least one hexadecimal digit, and only those
    {"0x", std::nullopt},
    {"0X", std::nullopt},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"0x-1", std::nullopt},
    {"$-1", std::nullopt},
    {"0xg", std::nullopt},
    {"$ 1", std::nullopt},
    {"00x10", std::nullopt},
    {"0$10", std::nullopt},
    // words and empty text
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"true", std::nullopt},
    {"false", std::nullopt},
    {"yes", std::nullopt},
    {"on", std::nullopt},
    {"off", std::nullopt},
    {"7\0"s, std::nullopt},
    {"\xef\xbc\x97", std::nullopt},  // a full-width digit seven
};

// The value a text reads as when it stands as an entry's value in the
// settings file: the blanks around it are not part of it. Every text of the
// table, so trimmed, is itself a row of the table.
inline std::optional<std::int32_t> ValueInFile(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    text = first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    for (const TIntegerText& row : kIntegerTexts)
        if (row.Text == text) return row.Value;
    throw std::logic_error("no row for the text \"" + std::string(text) + "\"");
}

}  // namespace testsupport
