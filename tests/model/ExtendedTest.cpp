// TExtended against the native x87 extended format: every operation on
// operands chosen to hit ties, carries, cancellations and all-ones
// significands, then on seeded random operands; and its rounding routine at
// both precisions against rounding done the long way.

#include "model/Extended.h"
#include "ExtendedTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Tests on this fixture inherit a SetUp that skips them where long double is not the x87 format,
// since the native results would then prove nothing. A failed ASSERT in CheckAll returns from
// CheckAll alone, so callers that loop look at HasFatalFailure to stop.
class ExtendedTest : public NativeExtendedTest {
protected:
    // Every operation on a and b, checked against the hardware.
    static void CheckAll(const TExtended& a, const TExtended& b) {
        const long double na = ToNative(a), nb = ToNative(b);
        for (Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div}) {
            // Only a zero divisor is left out: 0 / 1 is still compared, and the other three
            // operations still see zeros on either side.
            if (op == Op::Div && b.IsZero()) continue;
            ASSERT_TRUE(Same(Apply(op, a, b), Apply(op, na, nb)))
                << "op " << static_cast<int>(op) << " on " << ToString(a) << ", " << ToString(b);
        }
    }
};

TEST_F(ExtendedTest, ExactConversions) {
    // A 64-bit significand holds each of these integers exactly, so the cast on the expected side
    // does not round.
    for (std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{255}, std::int64_t{-15300},
                           std::int64_t{65025}, INT64_MAX, INT64_MIN + 1}) {
        EXPECT_TRUE(Same(TExtended::FromInt(v), static_cast<long double>(v))) << v;
    }
    // 2^-1074 and 0.75 × 2^-1022 are subnormal as doubles but normal in the wider x87 exponent
    // range, so widening stays exact for them too.
    for (double d : {0.0, -0.0, 1.0, 1.0 / 255.0, 0.005, 1.0 / 60.0, -359.75, 0x1p-1074, 0x1.fffffffffffffp+1023,
                     0x1p-1022 * 0.75}) {
        EXPECT_TRUE(Same(TExtended::FromDouble(d), static_cast<long double>(d))) << d;
    }
}

TEST_F(ExtendedTest, PatternOperands) {
    // Both significands have their top bit set, so the shift is the distance between leading bits.
    // At 63 b's leading bit lands on a's lowest bit, at 64 on half a unit, at 65 on a quarter.
    const int kShifts[] = {0, 1, 2, 10, 11, 52, 53, 62, 63, 64, 65, 66, 127, 128, 129, 300};
    for (std::uint64_t sa : kPatterns) {
        for (std::uint64_t sb : kPatterns) {
            for (int shift : kShifts) {
                // Bit 0 negates a and bit 1 negates b, so Add and Sub both get to add magnitudes
                // and to cancel them.
                for (int signs = 0; signs < 4; ++signs) {
                    const TExtended a = FromParts(signs & 1, 0, sa);
                    const TExtended b = FromParts(signs & 2, -shift, sb);
                    CheckAll(a, b);
                    // Subtraction and division depend on the order, and swapping also puts the
                    // smaller exponent first.
                    CheckAll(b, a);
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
}

TEST_F(ExtendedTest, ZerosAndCancellation) {
    const TExtended zero, one = TExtended::FromInt(1), three = TExtended::FromInt(3);
    CheckAll(zero, zero);
    // Zeros must match in sign as well: rounding to nearest, -0 + 0 is +0 but -0 + -0 is -0.
    CheckAll(-zero, zero);
    CheckAll(-zero, -zero);
    CheckAll(zero, one);
    CheckAll(one, zero);
    CheckAll(-one, zero);
    CheckAll(three, three);
    CheckAll(three, -three);
    EXPECT_TRUE(Same(three - three, 0.0L));  // +0, not -0
}

TEST_F(ExtendedTest, RoundToDouble) {
    // Every pattern at several scales: the eleven dropped bits decide.
    for (std::uint64_t s : kPatterns) {
        for (int exponent : {-1000, -200, -64, -63, 0, 100, 900}) {
            for (bool negative : {false, true}) {
                const TExtended x = FromParts(negative, exponent, s);
                // The native cast rounds once, ties to even. 0x8000000000000400 drops exactly half
                // from an even significand and goes down; 0x8000000000000C00 drops half from an
                // odd one and goes up; all ones carries into the next power of two.
                const double expected = static_cast<double>(ToNative(x));
                const double got = ToDouble(x);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected)) << ToString(x);
                if (exponent > -1000) {
                    EXPECT_TRUE(Same(x.RoundedToDouble(), expected)) << ToString(x);
                }
            }
        }
    }
}

TEST_F(ExtendedTest, Truncate) {
    // The L suffix matters: as a double, 254.99999999999999 would round to 255 and no longer test
    // truncation just below a whole number.
    for (long double v : {0.0L, 0.5L, -0.5L, 1.0L, 1.999999L, -1.999999L, 254.99999999999999L, 255.0L,
                          0x1.fffffffffffffffep61L, -0x1.fffffffffffffffep61L, 0x1p-70L}) {
        EXPECT_EQ(FromNative(v).Trunc(), static_cast<std::int64_t>(v)) << static_cast<double>(v);
    }
}

TEST_F(ExtendedTest, SeededRandomOperands) {
    // The fixed seed repeats the same operands on each run with the same standard library.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> exponentNear(-70, 8);
    std::uniform_int_distribution<int> exponentFar(-2000, 2000);
    for (int i = 0; i < 300000; ++i) {
        // Random significands, often with long runs of ones or zeros at the
        // bottom, at exponents both close together and far apart.
        std::uint64_t sa = random() | (std::uint64_t{1} << 63);
        std::uint64_t sb = random() | (std::uint64_t{1} << 63);
        // With k = random() % 64, this sets the k lowest bits of sa, or the next line clears those
        // of sb. As k is at most 63, the top bit survives and both stay normalised.
        if (i % 3 == 1) sa |= (std::uint64_t{1} << (random() % 64)) - 1;
        if (i % 3 == 2) sb &= ~((std::uint64_t{1} << (random() % 64)) - 1);
        const bool near = i % 4 != 0;
        const int ea = near ? exponentNear(random) : exponentFar(random);
        const int eb = near ? exponentNear(random) : exponentFar(random);
        const TExtended a = FromParts(random() & 1, ea, sa);
        const TExtended b = FromParts(random() & 1, eb, sb);
        CheckAll(a, b);
        if (HasFatalFailure()) return;
        if (ea < -1000 || ea > 900) continue;  // outside the double's normal range
        const double expected = static_cast<double>(ToNative(a));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ToDouble(a)), std::bit_cast<std::uint64_t>(expected)) << ToString(a);
        ASSERT_TRUE(Same(a.RoundedToDouble(), expected)) << ToString(a);
        // From ea = -2 down the magnitude is below 2^64 × 2^-2 = 2^62, so the native cast fits;
        // out of range it would be undefined.
        if (ea < -1) {
            ASSERT_EQ(a.Trunc(), static_cast<std::int64_t>(ToNative(a))) << ToString(a);
        }
    }
}

TEST_F(ExtendedTest, Select) {
    // The two differ in sign, exponent and significand, so a field taken from the wrong one shows.
    const TExtended a = TExtended::FromDouble(-1.5), b = TExtended::FromDouble(0x1p-70);
    for (bool condition : {false, true}) {
        const TExtended got = TExtended::Select(condition, a, b);
        const TExtended& expected = condition ? a : b;
        EXPECT_TRUE(got == expected && got.Negative() == expected.Negative() && got.Exponent() == expected.Exponent());
    }
    // The two zeros compare equal with ==, so only their signs tell which was selected.
    EXPECT_TRUE(TExtended::Select(true, -TExtended(), TExtended()).Negative());
    EXPECT_FALSE(TExtended::Select(false, -TExtended(), TExtended()).Negative());
}

TEST_F(ExtendedTest, RoundHalfUp) {
    // 359.49999999999999L must give 359; as a double it would become 359.5 and give 360.
    for (long double v : {0.0L, 0.25L, 0.4999999999L, 0.5L, 0.75L, 1.0L, 1.5L, 2.5L, 359.5L, 359.49999999999999L,
                          0x1p-70L, 0x1.fffffffffffffffep61L}) {
        EXPECT_EQ(FromNative(v).RoundHalfUp(), NativeHalfUp(v)) << static_cast<double>(v);
    }
    std::mt19937_64 random(5);
    // Exponent -2 keeps values below 2^62, where NativeHalfUp is exact. At -64 they lie in [0.5,
    // 1) and give 1, at -65 in [0.25, 0.5) and give 0.
    std::uniform_int_distribution<int> exponent(-130, -2);
    for (int i = 0; i < 100000; ++i) {
        const TExtended x = FromParts(false, exponent(random), random() | (std::uint64_t{1} << 63));
        ASSERT_EQ(x.RoundHalfUp(), NativeHalfUp(ToNative(x))) << ToString(x);
    }
}

// Round at both precisions against rounding done the long way: the dropped
// bits as one 128-bit number compared with half a unit, ties to even, a
// carry out renormalised. Significands and extra words from the patterns,
// their neighbours and random words; and zero.
TEST(ExtendedRound, BothPrecisionsAgainstLongHand) {
    using TUInt128 = TExtended::TUInt128;
    // Works in integers alone, so it needs no x87 long double and no fixture. The value is (high +
    // extra / 2^64) × 2^7, and high must have its top bit set.
    auto check = [](std::uint64_t high, std::uint64_t extra, int precision) {
        const int dropped = TExtended::kSignificandBits - precision;
        // Kept is 128 bits wide because rounding up 64 ones gives 2^64, which would wrap to 0 in a
        // 64-bit word and hide the carry.
        TUInt128 kept = high >> dropped;
        std::int64_t exponent = 7 + dropped;  // the weight of kept's lowest bit
        const TUInt128 rest = (static_cast<TUInt128>(high & ((std::uint64_t{1} << dropped) - 1)) << 64) | extra;
        // With 11 bits dropped, rest has 11 + 64 = 75 bits and half is 2^74; with none dropped,
        // rest is extra alone and half is 2^63.
        const TUInt128 half = TUInt128{1} << (63 + dropped);
        if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
        // After a carry kept is exactly 2^precision, so the shift loses only a zero bit.
        if ((kept >> precision) != 0) {
            kept >>= 1;
            ++exponent;
        }
        for (bool negative : {false, true}) {
            const TExtended got = TExtended::Round(negative, 7, high, extra, precision);
            ASSERT_EQ(got.Negative(), negative);
            ASSERT_EQ(got.Significand(), static_cast<std::uint64_t>(kept << dropped))
                << precision << " bits of " << high << ", " << extra;
            // Shifting kept back up by dropped lowers the exponent by as much, leaving 7, or 8
            // after a carry.
            ASSERT_EQ(std::int64_t{got.Exponent()}, exponent - dropped)
                << precision << " bits of " << high << ", " << extra;
        }
    };
    std::mt19937_64 random(64053);
    std::vector<std::uint64_t> words;
    for (std::uint64_t pattern : kPatterns) {
        // Adding or subtracting 1 turns an exact half into just over or just under; all ones plus
        // 1 wraps to 0.
        for (std::uint64_t word : {pattern, pattern + 1, pattern - 1, pattern >> 1, ~pattern}) words.push_back(word);
    }
    for (int i = 0; i < 20; ++i) words.push_back(random());
    for (int precision : {TExtended::kExtendedPrecision, TExtended::kDoublePrecision}) {
        for (std::uint64_t high : words) {
            for (std::uint64_t extra : words) {
                check(high | (std::uint64_t{1} << 63), extra, precision);
                check(high | (std::uint64_t{1} << 63), 0, precision);
                if (HasFatalFailure()) return;
            }
        }
        // Zero needs its own check because the loops above force the top bit; its sign must
        // survive.
        for (bool negative : {false, true}) {
            const TExtended zero = TExtended::Round(negative, 7, 0, 0, precision);
            EXPECT_TRUE(zero.IsZero());
            EXPECT_EQ(zero.Negative(), negative);
        }
    }
}

// Small integers and the conversion constants, as the conversions combine them.
TEST_F(ExtendedTest, SeededRandomConversionOperands) {
    std::mt19937_64 random(7);
    std::vector<TExtended> operands;
    for (double c : {1.0 / 255.0, 0.005, 1.0 / 60.0, 0.5, 120.0, 240.0, 360.0})
        operands.push_back(TExtended::FromDouble(c));
    std::uniform_int_distribution<int> small(-15300, 65025);
    for (int i = 0; i < 200000; ++i) {
        const TExtended a = i % 2 ? TExtended::FromInt(small(random)) : operands[random() % operands.size()];
        const TExtended b = TExtended::FromInt(small(random));
        CheckAll(a * b, b);
        // The product is zero when either factor is; a then takes its place, so a nonzero a still
        // gets divided into b.
        CheckAll(b, (a * b).IsZero() ? a : a * b);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
