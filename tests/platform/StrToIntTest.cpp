// The integer conversion behind ReadInteger and StrToInt, case by case.

#include "platform/Exception.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

struct Case {
    std::string text;
    std::optional<std::int32_t> value;  // nullopt: no integer, the default applies
};

const Case kCases[] = {
    // decimal
    {"0", 0},
    {"7", 7},
    {"007", 7},
    {"+7", 7},
    {"-1", -1},
    {"-0", 0},
    {"2", 2},
    {"-200", -200},
    {"2147483647", 2147483647},
    {"+2147483647", 2147483647},
    {"00000000000000002147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    // hexadecimal prefixes, digits in either case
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
    {"yes", std::nullopt},
    {"on", std::nullopt},
    {"false", std::nullopt},
    {"7\0"s, std::nullopt},
    {"\xef\xbc\x97", std::nullopt},  // a full-width digit seven
};

TEST(StrToIntTest, EveryFormAndBoundary) {
    for (const Case& c : kCases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        std::int32_t value = 12345;
        const bool ok = TryStrToInt(c.text, value);
        ASSERT_EQ(ok, c.value.has_value());
        if (c.value) {
            EXPECT_EQ(value, *c.value);
            EXPECT_EQ(StrToInt(c.text), *c.value);
        } else {
            EXPECT_EQ(value, 12345) << "a failed conversion leaves the result alone";
            EXPECT_THROW(StrToInt(c.text), EConvertError);
        }
    }
}

// Every value written in decimal reads back as itself.
TEST(StrToIntTest, DecimalTextsReadBack) {
    for (std::int64_t v = INT32_MIN; v <= INT32_MAX; v += 65521) {
        std::int32_t value = 0;
        ASSERT_TRUE(TryStrToInt(std::to_string(v), value)) << v;
        ASSERT_EQ(value, v);
    }
}

}  // namespace
