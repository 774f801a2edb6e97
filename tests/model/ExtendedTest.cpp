// TExtended against the native x87 extended format: every operation on
// operands chosen to hit ties, carries, cancellations and all-ones
// significands, then on seeded random operands.

#include "ReferenceConvert.h"
#include "model/Extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

long double ToNative(const TExtended& x) {
    const long double magnitude = std::ldexp(static_cast<long double>(x.Significand()), x.Exponent());
    return x.Negative() ? -magnitude : magnitude;
}

TExtended FromNative(long double x) {
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent);  // [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return TExtended::FromParts(std::signbit(x), exponent - 64, significand);
}

// The same number, and the same sign also for zeros.
::testing::AssertionResult Same(const TExtended& got, long double expected) {
    const long double native = ToNative(got);
    if (native == expected && std::signbit(native) == std::signbit(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got.ToString() << " = " << static_cast<double>(native)
                                         << ", expected " << FromNative(expected).ToString();
}

enum class Op { Add, Sub, Mul, Div };

TExtended Apply(Op op, const TExtended& a, const TExtended& b) {
    switch (op) {
    case Op::Add: return a + b;
    case Op::Sub: return a - b;
    case Op::Mul: return a * b;
    default: return a / b;
    }
}

long double Apply(Op op, long double a, long double b) {
    // volatile keeps the compiler from folding or reordering anything.
    volatile long double x = a, y = b;
    switch (op) {
    case Op::Add: return x + y;
    case Op::Sub: return x - y;
    case Op::Mul: return x * y;
    default: return x / y;
    }
}

class ExtendedTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!reference::NativeExtendedAvailable()) GTEST_SKIP() << "no x87 extended long double";
    }

    // Every operation on a and b, checked against the hardware.
    static void CheckAll(const TExtended& a, const TExtended& b) {
        const long double na = ToNative(a), nb = ToNative(b);
        for (Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div}) {
            if (op == Op::Div && b.IsZero()) continue;
            ASSERT_TRUE(Same(Apply(op, a, b), Apply(op, na, nb)))
                << "op " << static_cast<int>(op) << " on " << a.ToString() << ", " << b.ToString();
        }
    }
};

// Significands that make rounding interesting: powers of two, all ones, a
// single low bit, exactly half and just off half of the dropped bits.
const std::uint64_t kPatterns[] = {
    0x8000000000000000u, 0xFFFFFFFFFFFFFFFFu, 0x8000000000000001u, 0xC000000000000000u,
    0xFFFFFFFF00000000u, 0x80000000FFFFFFFFu, 0xAAAAAAAAAAAAAAAAu, 0xD555555555555555u,
    0x8000000000000400u, 0x8000000000000C00u, 0x80000000000003FFu, 0xFFFFFFFFFFFFF800u,
    0x8080808080808000u, 0xFFFFFFFFFFFFFFFEu,
};

TEST_F(ExtendedTest, ExactConversions) {
    for (std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{255},
                           std::int64_t{-15300}, std::int64_t{65025}, INT64_MAX, INT64_MIN + 1}) {
        EXPECT_TRUE(Same(TExtended::FromInt(v), static_cast<long double>(v))) << v;
    }
    for (double d : {0.0, -0.0, 1.0, 1.0 / 255.0, 0.005, 1.0 / 60.0, -359.75, 0x1p-1074, 0x1.fffffffffffffp+1023,
                     0x1p-1022 * 0.75}) {
        EXPECT_TRUE(Same(TExtended::FromDouble(d), static_cast<long double>(d))) << d;
    }
}

TEST_F(ExtendedTest, PatternOperands) {
    const int kShifts[] = {0, 1, 2, 10, 11, 52, 53, 62, 63, 64, 65, 66, 127, 128, 129, 300};
    for (std::uint64_t sa : kPatterns) {
        for (std::uint64_t sb : kPatterns) {
            for (int shift : kShifts) {
                for (int signs = 0; signs < 4; ++signs) {
                    const TExtended a = TExtended::FromParts(signs & 1, 0, sa);
                    const TExtended b = TExtended::FromParts(signs & 2, -shift, sb);
                    CheckAll(a, b);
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
                const TExtended x = TExtended::FromParts(negative, exponent, s);
                const double expected = static_cast<double>(ToNative(x));
                const double got = x.ToDouble();
                EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
                    << x.ToString();
                if (exponent > -1000) {
                    EXPECT_TRUE(Same(x.RoundedToDouble(), expected)) << x.ToString();
                }
            }
        }
    }
}

TEST_F(ExtendedTest, Truncate) {
    for (long double v : {0.0L, 0.5L, -0.5L, 1.0L, 1.999999L, -1.999999L, 254.99999999999999L, 255.0L,
                          0x1.fffffffffffffffep61L, -0x1.fffffffffffffffep61L, 0x1p-70L}) {
        EXPECT_EQ(FromNative(v).Trunc(), static_cast<std::int64_t>(v)) << static_cast<double>(v);
    }
}

TEST_F(ExtendedTest, SeededRandomOperands) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> exponentNear(-70, 8);
    std::uniform_int_distribution<int> exponentFar(-2000, 2000);
    for (int i = 0; i < 300000; ++i) {
        // Random significands, often with long runs of ones or zeros at the
        // bottom, at exponents both close together and far apart.
        std::uint64_t sa = random() | (std::uint64_t{1} << 63);
        std::uint64_t sb = random() | (std::uint64_t{1} << 63);
        if (i % 3 == 1) sa |= (std::uint64_t{1} << (random() % 64)) - 1;
        if (i % 3 == 2) sb &= ~((std::uint64_t{1} << (random() % 64)) - 1);
        const bool near = i % 4 != 0;
        const int ea = near ? exponentNear(random) : exponentFar(random);
        const int eb = near ? exponentNear(random) : exponentFar(random);
        const TExtended a = TExtended::FromParts(random() & 1, ea, sa);
        const TExtended b = TExtended::FromParts(random() & 1, eb, sb);
        CheckAll(a, b);
        if (HasFatalFailure()) return;
        if (ea < -1000 || ea > 900) continue;  // outside the double's normal range
        const double expected = static_cast<double>(ToNative(a));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(a.ToDouble()), std::bit_cast<std::uint64_t>(expected)) << a.ToString();
        ASSERT_TRUE(Same(a.RoundedToDouble(), expected)) << a.ToString();
        if (ea < -1) {
            ASSERT_EQ(a.Trunc(), static_cast<std::int64_t>(ToNative(a))) << a.ToString();
        }
    }
}

// WholePlus(k, x) against FromInt(k) + x and the hardware: x at and near
// every place below k, patterns and random significands, both signs,
// cancelling exactly, and x outside the quick case (zero, far below k,
// above k).
TEST_F(ExtendedTest, WholePlus) {
    std::mt19937_64 random(255);
    auto check = [&](std::uint32_t k, const TExtended& x) {
        const TExtended got = TExtended::WholePlus(k, x);
        const TExtended general = TExtended::FromInt(k) + x;
        ASSERT_TRUE(got == general && got.Negative() == general.Negative())
            << k << " + " << x.ToString() << ": " << got.ToString() << ", general " << general.ToString();
        ASSERT_TRUE(Same(got, Apply(Op::Add, static_cast<long double>(k), ToNative(x))))
            << k << " + " << x.ToString();
    };
    for (std::uint32_t k : {1u, 2u, 3u, 120u, 240u, 255u, 256u, 360u, 65025u, 0xFFFFFFFFu}) {
        const int top = 63 - std::countl_zero(std::uint64_t{k});
        check(k, TExtended());
        check(k, -TExtended());
        check(k, -TExtended::FromInt(k));
        check(k, TExtended::FromInt(k));
        for (int place = top - 70; place <= top + 2; ++place) {
            for (std::uint64_t pattern : kPatterns) {
                for (bool negative : {false, true}) {
                    check(k, TExtended::FromParts(negative, place - 63, pattern));
                    check(k, TExtended::FromParts(negative, place - 63, random() | (std::uint64_t{1} << 63)));
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
}

// TimesWhole(x, k) against x × FromInt(k) and the hardware: doubles and
// wholes in its quick case (53-bit significands, wholes up to 2047), and
// the rest: zeros, wholes from 2048, significands with more bits.
TEST_F(ExtendedTest, TimesWhole) {
    std::mt19937_64 random(2047);
    auto check = [&](const TExtended& x, std::uint32_t k) {
        const TExtended got = TExtended::TimesWhole(x, k);
        const TExtended general = x * TExtended::FromInt(k);
        ASSERT_TRUE(got == general && got.Negative() == general.Negative())
            << x.ToString() << " x " << k << ": " << got.ToString() << ", general " << general.ToString();
        ASSERT_TRUE(Same(got, Apply(Op::Mul, ToNative(x), static_cast<long double>(k)))) << x.ToString() << " x " << k;
    };
    const std::uint32_t kWholes[] = {0, 1, 2, 3, 60, 255, 1024, 2047, 2048, 4095, 65025, 0xFFFFFFFFu};
    for (std::uint32_t k : kWholes) {
        check(TExtended(), k);
        check(-TExtended(), k);
        for (std::uint64_t pattern : kPatterns) {
            for (bool negative : {false, true}) {
                check(TExtended::FromParts(negative, -60, pattern), k);
                check(TExtended::FromParts(negative, -60, pattern & ~std::uint64_t{0x7FF}), k);
                if (HasFatalFailure()) return;
            }
        }
    }
    std::uniform_int_distribution<int> exponent(-200, 100);
    for (int i = 0; i < 100000; ++i) {
        const double d = std::ldexp(static_cast<double>(random() >> 11), exponent(random)) * (i % 2 ? -1 : 1);
        const auto k = static_cast<std::uint32_t>(i % 4 == 0 ? random() % 5000 : random() % 2048);
        check(TExtended::FromDouble(d), k);
        if (HasFatalFailure()) return;
    }
}

TEST_F(ExtendedTest, Select) {
    const TExtended a = TExtended::FromDouble(-1.5), b = TExtended::FromDouble(0x1p-70);
    for (bool condition : {false, true}) {
        const TExtended got = TExtended::Select(condition, a, b);
        const TExtended& expected = condition ? a : b;
        EXPECT_TRUE(got == expected && got.Negative() == expected.Negative() &&
                    got.Exponent() == expected.Exponent());
    }
    EXPECT_TRUE(TExtended::Select(true, -TExtended(), TExtended()).Negative());
    EXPECT_FALSE(TExtended::Select(false, -TExtended(), TExtended()).Negative());
}

// The nearest integer, halves up, of a value as double: what the hue is made
// of. Computed here in x87 arithmetic: value + 1/2 is exact below 2^62.
std::int64_t NativeHalfUp(long double value) {
    return static_cast<std::int64_t>(std::floor(value + 0.5L));
}

TEST_F(ExtendedTest, RoundHalfUp) {
    for (long double v : {0.0L, 0.25L, 0.4999999999L, 0.5L, 0.75L, 1.0L, 1.5L, 2.5L, 359.5L, 359.49999999999999L,
                          0x1p-70L, 0x1.fffffffffffffffep61L}) {
        EXPECT_EQ(FromNative(v).RoundHalfUp(), NativeHalfUp(v)) << static_cast<double>(v);
    }
    std::mt19937_64 random(5);
    std::uniform_int_distribution<int> exponent(-130, -2);
    for (int i = 0; i < 100000; ++i) {
        const TExtended x = TExtended::FromParts(false, exponent(random), random() | (std::uint64_t{1} << 63));
        ASSERT_EQ(x.RoundHalfUp(), NativeHalfUp(ToNative(x))) << x.ToString();
    }
}

// SumToDoubleRoundHalfUp(k, x) against its definition in TExtended and
// against the hardware, on sums that fall near half degrees and near
// doubles' ties, and across its quick case and beyond it.
TEST_F(ExtendedTest, SumToDoubleRoundHalfUp) {
    std::mt19937_64 random(360);
    auto check = [&](std::uint32_t k, const TExtended& x) {
        const long double sum = Apply(Op::Add, static_cast<long double>(k), ToNative(x));
        if (sum < 0) return;  // outside its domain
        const std::int64_t got = TExtended::SumToDoubleRoundHalfUp(k, x);
        const std::int64_t general = (TExtended::FromInt(k) + x).RoundedToDouble().RoundHalfUp();
        ASSERT_EQ(got, general) << k << " + " << x.ToString();
        ASSERT_EQ(got, NativeHalfUp(static_cast<double>(sum))) << k << " + " << x.ToString();
    };
    const std::uint32_t kWholes[] = {0, 1, 120, 240, 255, 360, 511, 512, 1000, 1u << 21, 0xFFFFFFFFu};
    for (std::uint32_t k : kWholes) {
        check(k, TExtended());
        check(k, TExtended::FromParts(false, -120, 0x8000000000000001u));
        check(k, TExtended::FromParts(true, -120, 0x8000000000000001u));
        for (int place = -50; place <= 12; ++place) {
            for (std::uint64_t pattern : kPatterns) {
                for (bool negative : {false, true}) {
                    check(k, TExtended::FromParts(negative, place - 63, pattern));
                    check(k, TExtended::FromParts(negative, place - 63, random() | (std::uint64_t{1} << 63)));
                    if (HasFatalFailure()) return;
                }
            }
        }
        // Sums about half a double's unit from a half degree, give or take
        // quarters of the 64-bit unit: there the rounding to 64 bits, then
        // to double, decide on which side of the half the hue falls.
        for (int i = 0; i < 20000; ++i) {
            const auto degrees = static_cast<std::int64_t>(k) + static_cast<std::int64_t>(random() % 121) - 60;
            if (degrees < 0 || degrees > 510) continue;
            const long double half = static_cast<long double>(degrees) + 0.5L;
            const long double unit = std::ldexp(1.0L, std::ilogb(half) - 63);  // of the 64-bit format
            const long double quarters = static_cast<long double>(static_cast<std::int64_t>(random() % 33) - 16);
            const long double offset = (1024 + quarters / 4) * unit * (i % 2 ? 1 : -1);
            check(k, FromNative(half - static_cast<long double>(k) + offset));
            if (HasFatalFailure()) return;
        }
    }
}

// Small integers and the conversion constants, as the conversions combine them.
TEST_F(ExtendedTest, SeededRandomConversionOperands) {
    std::mt19937_64 random(7);
    std::vector<TExtended> operands;
    for (double c : {1.0 / 255.0, 0.005, 1.0 / 60.0, 0.5, 120.0, 240.0, 360.0}) operands.push_back(TExtended::FromDouble(c));
    std::uniform_int_distribution<int> small(-15300, 65025);
    for (int i = 0; i < 200000; ++i) {
        const TExtended a = i % 2 ? TExtended::FromInt(small(random)) : operands[random() % operands.size()];
        const TExtended b = TExtended::FromInt(small(random));
        CheckAll(a * b, b);
        CheckAll(b, (a * b).IsZero() ? a : a * b);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
