// Reading an integer the way the platform's run-time library does: the same
// rules serve StrToInt and the INI file's ReadInteger.

#include "platform/core/Exception.h"
#include "platform/core/SysUtils.h"

#include <cstdint>
#include <string_view>

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// One or more hexadecimal digits whose value fits in 32 bits, taken as a
// signed number (eight digits with the top bit set give a negative value).
bool ParseHex(std::string_view digits, std::int32_t& result) {
    if (digits.empty()) return false;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0) return false;
        value = value * 16 + static_cast<unsigned>(d);
        if (value > 0xFFFFFFFFu) return false;
    }
    result = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return true;
}

// One or more decimal digits within the 32-bit signed range.
bool ParseDecimal(std::string_view digits, bool negative, std::int32_t& result) {
    if (digits.empty()) return false;
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (!IsDecimalDigit(c)) return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > limit) return false;
    }
    result = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value)) : static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

bool TryStrToInt(const std::string& text, std::int32_t& result) {
    std::string s = text;
    // A leading "0x" or "0X" becomes "$", but only when something follows it.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.replace(0, 2, "$");

    std::string_view rest = s;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty()) return false;

    std::int32_t value = 0;
    bool ok = false;
    if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
        ok = ParseHex(rest.substr(1), value);
    } else if (rest.size() > 1 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        ok = ParseHex(rest.substr(2), value);
    } else if (rest.front() == '-' || rest.front() == '+') {
        ok = ParseDecimal(rest.substr(1), rest.front() == '-', value);
    } else {
        ok = ParseDecimal(rest, false, value);
    }
    if (ok) result = value;
    return ok;
}

std::int32_t StrToInt(const std::string& text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value)) throw EConvertError("'" + text + "' is not a valid integer value");
    return value;
}
