// libFuzzer target for the integer conversion: TryStrToInt against a second,
// plainly written reading of the same rules, and StrToInt against both.

#include "platform/core/Exception.h"
#include "platform/core/SysUtils.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool AllOf(const std::string& s, int (*pred)(int)) {
    // No digits at all is a failure, which is what rejects a bare "$", "0x" or "-".
    if (s.empty()) return false;
    // Read as unsigned char, so that bytes from 0x80 up do not turn into negative numbers.
    for (unsigned char c : s)
        if (!pred(c)) return false;
    return true;
}

int IsHex(int c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int IsDec(int c) { return c >= '0' && c <= '9'; }

// Leaves at least one digit: "007" becomes "7" and "000" becomes "0". The length limits below then
// count only digits that matter.
std::string WithoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

std::optional<std::int32_t> Reference(std::string s) {
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = "$" + s.substr(2);
    // Skips leading spaces only, not tabs; a text of nothing but spaces becomes empty and fails
    // later.
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));

    std::optional<std::string> hex;  // the digits after a hexadecimal prefix
    if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X'))
        hex = s.substr(1);
    else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        hex = s.substr(2);
    if (hex) {
        if (!AllOf(*hex, IsHex)) return std::nullopt;
        const std::string digits = WithoutLeadingZeros(*hex);
        // Eight digits fill 32 bits, and the top bit becomes the sign: "$FFFFFFFF" reads as -1.
        if (digits.size() > 8) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16)));
    }

    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s = s.substr(1);
    }
    if (!AllOf(s, IsDec)) return std::nullopt;
    s = WithoutLeadingZeros(s);
    // Ten digits are enough for 2147483647 and keep strtoll far from overflow. The sign is applied
    // in 64 bits, so "-2147483648" passes while "2147483648" does not.
    if (s.size() > 10) return std::nullopt;
    const long long v = std::strtoll(s.c_str(), nullptr, 10) * (negative ? -1 : 1);
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A marker: a failed conversion must leave the variable untouched, which is checked below.
    std::int32_t value = 0x5A5A5A5A;
    const bool ok = TryStrToInt(text, value);
    const std::optional<std::int32_t> expected = Reference(text);
    if (ok != expected.has_value()) std::abort();
    if (ok && value != *expected) std::abort();
    if (!ok && value != 0x5A5A5A5A) std::abort();
    // StrToInt must throw exactly when TryStrToInt fails. An exception of another type is not
    // caught and ends the run.
    try {
        const std::int32_t thrown = StrToInt(text);
        if (!ok || thrown != value) std::abort();
    } catch (const EConvertError&) {
        if (ok) std::abort();
    }
    return 0;
}
