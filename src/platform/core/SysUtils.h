#pragma once
// Number texts as the platform's run-time library writes and reads them.
// Every text here is ASCII and independent of the user's locale.

#include <cstdint>
#include <string>

// value as upper-case hexadecimal digits, at least `digits` of them
// (zero-filled); a negative value is written as its 32-bit two's complement.
std::string IntToHex(std::int32_t value, int digits);

// value in decimal: "-" before a negative value, no leading zeros.
std::string IntToStr(std::int32_t value);

// The shortest decimal text that reads back as value: 37.5, 100, 0, 0.5.
std::string FloatToStr(double value);

// text as a 32-bit integer: optional blanks, an optional sign, decimal digits;
// or a hexadecimal number after "$", "x", "X", "0x" or "0X". Throws
// EConvertError on anything else.
std::int32_t StrToInt(const std::string& text);

// The same reading without the error: true and the value in `result` when
// text is one of the forms above and fits in 32 bits; false otherwise.
bool TryStrToInt(const std::string& text, std::int32_t& result);
