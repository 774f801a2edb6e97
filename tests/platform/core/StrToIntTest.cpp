// The integer conversion behind ReadInteger and StrToInt, case by case.

#include "platform/core/Exception.h"
#include "platform/core/SysUtils.h"

#include "IntegerTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using testsupport::kIntegerTexts;
using testsupport::TIntegerText;

TEST(StrToIntTest, EveryFormAndBoundary) {
    for (const TIntegerText& c : kIntegerTexts) {
        SCOPED_TRACE("text \"" + c.Text + "\"");
        // A start value other than 0 shows up a failed conversion that clears or half fills the
        // result.
        std::int32_t value = 12345;
        const bool ok = TryStrToInt(c.Text, value);
        // A wrong verdict ends the whole test here, so later rows are not tried; the trace above
        // names the text at fault.
        ASSERT_EQ(ok, c.Value.has_value());
        if (c.Value) {
            EXPECT_EQ(value, *c.Value);
            EXPECT_EQ(StrToInt(c.Text), *c.Value);
        } else {
            EXPECT_EQ(value, 12345) << "a failed conversion leaves the result alone";
            EXPECT_THROW(StrToInt(c.Text), EConvertError);
        }
    }
}

// Every value written in decimal reads back as itself.
TEST(StrToIntTest, DecimalTextsReadBack) {
    // The counter is 64 bits wide because the last step goes past INT32_MAX. The stride samples
    // the range at some 65,500 values.
    for (std::int64_t v = INT32_MIN; v <= INT32_MAX; v += 65521) {
        std::int32_t value = 0;
        ASSERT_TRUE(TryStrToInt(std::to_string(v), value)) << v;
        ASSERT_EQ(value, v);
    }
}

}  // namespace
