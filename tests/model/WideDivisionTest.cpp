// The wide division by a reciprocal against the compiler's own 128-bit
// division: the reciprocal itself where its table entries change and at the
// ends of the divisor's range, then quotient and remainder for dividends at
// the edges (high one below the divisor, low all ones or zero) and seeded
// random ones. On x86-64 Divide, the processor's division, is checked too.

#include "model/WideDivision.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using wide_division::TUInt128;

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// Divisors at the ends of the range and around every change of the seed
// table (the top nine bits).
std::vector<std::uint64_t> EdgeDivisors() {
    std::vector<std::uint64_t> divisors = {kTopBit, kTopBit + 1, ~std::uint64_t{0}, ~std::uint64_t{0} - 1};
    for (std::uint64_t top = 256; top < 512; ++top) {
        const std::uint64_t start = top << 55;
        for (std::uint64_t near : {start, start + 1, start + (std::uint64_t{1} << 55) - 1, start + 0x5555555555555})
            divisors.push_back(near);
    }
    return divisors;
}

void CheckDivision(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    const TUInt128 dividend = (static_cast<TUInt128>(high) << 64) | low;
    const auto expectedQuotient = static_cast<std::uint64_t>(dividend / divisor);
    const auto expectedRemainder = static_cast<std::uint64_t>(dividend % divisor);
    std::uint64_t remainder = 0;
    const std::uint64_t quotient =
        wide_division::DivideByReciprocal(high, low, divisor, wide_division::Reciprocal(divisor), remainder);
    ASSERT_EQ(quotient, expectedQuotient) << std::hex << high << ":" << low << " / " << divisor;
    ASSERT_EQ(remainder, expectedRemainder) << std::hex << high << ":" << low << " / " << divisor;
    std::uint64_t divideRemainder = 0;
    ASSERT_EQ(wide_division::Divide(high, low, divisor, divideRemainder), expectedQuotient);
    ASSERT_EQ(divideRemainder, expectedRemainder);
}

TEST(WideDivision, ReciprocalIsExact) {
    for (std::uint64_t divisor : EdgeDivisors()) {
        // (2^128 - 1) / divisor - 2^64, done the long way.
        const TUInt128 all = ~TUInt128{0};
        const auto expected = static_cast<std::uint64_t>(all / divisor);  // the 2^64 drops out modulo 2^64
        ASSERT_EQ(wide_division::Reciprocal(divisor), expected) << std::hex << divisor;
    }
}

TEST(WideDivision, EdgeDividends) {
    for (std::uint64_t divisor : EdgeDivisors()) {
        for (std::uint64_t high : {std::uint64_t{0}, std::uint64_t{1}, divisor >> 1, divisor - 1}) {
            for (std::uint64_t low : {std::uint64_t{0}, std::uint64_t{1}, kTopBit, ~std::uint64_t{0}, divisor - 1}) {
                CheckDivision(high, low, divisor);
                if (HasFatalFailure()) return;
            }
        }
    }
}

TEST(WideDivision, SeededRandomDividends) {
    std::mt19937_64 random(5511);
    for (int i = 0; i < 1000000; ++i) {
        std::uint64_t divisor = random() | kTopBit;
        if (i % 4 == 1) divisor |= (std::uint64_t{1} << (random() % 63)) - 1;  // a run of ones at the bottom
        const std::uint64_t high = i % 5 == 0 ? divisor - 1 - random() % 4 : random() % divisor;
        CheckDivision(high, random(), divisor);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
