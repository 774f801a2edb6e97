// Number texts as the platform's run-time library writes them, always ASCII
// and independent of the user's locale. StrToInt lives in StrToInt.cpp.

#include "platform/core/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string IntToHex(std::int32_t value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::uint32_t rest = static_cast<std::uint32_t>(value);  // two's complement for negatives
    std::string text;
    do {
        text.insert(text.begin(), kDigits[rest & 0xF]);
        rest >>= 4;
    } while (rest != 0);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::string IntToStr(std::int32_t value) {
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";  // also for -0
    // The shortest digits that read back as the same double, in the "C"
    // locale's form: plain decimals for ordinary magnitudes, otherwise a
    // mantissa and a power of ten written as 1.5E20 or 2E-7.
    char text[40];
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-5 && magnitude < 1e15) {
        const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        return std::string(text, result.ptr);
    }
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    std::string digits(text, result.ptr);
    const std::size_t e = digits.find('e');
    std::string exponent = digits.substr(e + 1);
    digits.erase(e);
    if (exponent[0] == '+') exponent.erase(0, 1);
    const bool negativeExponent = exponent[0] == '-';
    if (negativeExponent) exponent.erase(0, 1);
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return digits + (negativeExponent ? "E-" : "E") + exponent;
}
