// The quicker forms of TExtended arithmetic against the general forms they
// stand for and against the native x87 extended format: operands in and
// around each quick case, at ties, carries and exact cancellations.

#include "model/ExtendedFastPaths.h"
#include "ExtendedTestSupport.h"
#include "model/Extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

using ExtendedFastPathsTest = NativeExtendedTest;

// WholePlus(k, x) against FromInt(k) + x and the hardware: x at and near
// every place below k, patterns and random significands, both signs,
// cancelling exactly, and x outside the quick case (zero, far below k,
// above k).
TEST_F(ExtendedFastPathsTest, WholePlus) {
    std::mt19937_64 random(255);
    auto check = [&](std::uint32_t k, const TExtended& x) {
        const TExtended got = extended_fast::WholePlus(k, x);
        const TExtended general = TExtended::FromInt(k) + x;
        ASSERT_TRUE(got == general && got.Negative() == general.Negative())
            << k << " + " << ToString(x) << ": " << ToString(got) << ", general " << ToString(general);
        ASSERT_TRUE(Same(got, Apply(Op::Add, static_cast<long double>(k), ToNative(x)))) << k << " + " << ToString(x);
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
                    check(k, FromParts(negative, place - 63, pattern));
                    check(k, FromParts(negative, place - 63, random() | (std::uint64_t{1} << 63)));
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
}

// WholeOverWhole(n, k) against FromInt(n) / FromInt(k) and the hardware:
// every divisor of its quick case (1 to 255) with dividends that divide
// exactly, fall just beside a multiple, are zero or negative; and divisors
// from 256, outside it.
TEST_F(ExtendedFastPathsTest, WholeOverWhole) {
    auto check = [&](std::int64_t n, std::uint32_t k) {
        const TExtended got = extended_fast::WholeOverWhole(n, k);
        const TExtended general = TExtended::FromInt(n) / TExtended::FromInt(k);
        ASSERT_TRUE(got == general && got.Negative() == general.Negative())
            << n << " / " << k << ": " << ToString(got) << ", general " << ToString(general);
        ASSERT_TRUE(Same(got, Apply(Op::Div, static_cast<long double>(n), static_cast<long double>(k))))
            << n << " / " << k;
    };
    const std::uint32_t kLargeDivisors[] = {256, 257, 1000, 65025, 0xFFFFFFFFu};
    for (std::uint32_t k = 1; k <= 260; ++k) {
        for (std::int64_t n : {std::int64_t{0}, std::int64_t{1}, std::int64_t{255}, std::int64_t{65025},
                               std::int64_t{-15300}, INT64_MAX, INT64_MIN + 1}) {
            check(n, k);
            if (HasFatalFailure()) return;
        }
        for (std::int64_t multiple : {1, 60, 255, 65025})
            for (std::int64_t beside = -1; beside <= 1; ++beside) check(multiple * k + beside, k);
        if (HasFatalFailure()) return;
    }
    for (std::uint32_t k : kLargeDivisors)
        for (std::int64_t n : {std::int64_t{0}, std::int64_t{7}, std::int64_t{-65025}, INT64_MAX}) check(n, k);
}

// TimesWhole(x, k) against x × FromInt(k) and the hardware: doubles and
// wholes in its quick case (53-bit significands, wholes up to 2047), and
// the rest: zeros, wholes from 2048, significands with more bits.
TEST_F(ExtendedFastPathsTest, TimesWhole) {
    std::mt19937_64 random(2047);
    auto check = [&](const TExtended& x, std::uint32_t k) {
        const TExtended got = extended_fast::TimesWhole(x, k);
        const TExtended general = x * TExtended::FromInt(k);
        ASSERT_TRUE(got == general && got.Negative() == general.Negative())
            << ToString(x) << " x " << k << ": " << ToString(got) << ", general " << ToString(general);
        ASSERT_TRUE(Same(got, Apply(Op::Mul, ToNative(x), static_cast<long double>(k)))) << ToString(x) << " x " << k;
    };
    const std::uint32_t kWholes[] = {0, 1, 2, 3, 60, 255, 1024, 2047, 2048, 4095, 65025, 0xFFFFFFFFu};
    for (std::uint32_t k : kWholes) {
        check(TExtended(), k);
        check(-TExtended(), k);
        for (std::uint64_t pattern : kPatterns) {
            for (bool negative : {false, true}) {
                check(FromParts(negative, -60, pattern), k);
                check(FromParts(negative, -60, pattern & ~std::uint64_t{0x7FF}), k);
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

// SumToDoubleRoundHalfUp(k, x) against its definition in TExtended and
// against the hardware, on sums that fall near half degrees and near
// doubles' ties, and across its quick case and beyond it.
TEST_F(ExtendedFastPathsTest, SumToDoubleRoundHalfUp) {
    std::mt19937_64 random(360);
    auto check = [&](std::uint32_t k, const TExtended& x) {
        const long double sum = Apply(Op::Add, static_cast<long double>(k), ToNative(x));
        if (sum < 0) return;  // outside its domain
        const std::int64_t got = extended_fast::SumToDoubleRoundHalfUp(k, x);
        const std::int64_t general = (TExtended::FromInt(k) + x).RoundedToDouble().RoundHalfUp();
        ASSERT_EQ(got, general) << k << " + " << ToString(x);
        ASSERT_EQ(got, NativeHalfUp(static_cast<double>(sum))) << k << " + " << ToString(x);
    };
    const std::uint32_t kWholes[] = {0, 1, 120, 240, 255, 360, 511, 512, 1000, 1u << 21, 0xFFFFFFFFu};
    for (std::uint32_t k : kWholes) {
        check(k, TExtended());
        check(k, FromParts(false, -120, 0x8000000000000001u));
        check(k, FromParts(true, -120, 0x8000000000000001u));
        for (int place = -50; place <= 12; ++place) {
            for (std::uint64_t pattern : kPatterns) {
                for (bool negative : {false, true}) {
                    check(k, FromParts(negative, place - 63, pattern));
                    check(k, FromParts(negative, place - 63, random() | (std::uint64_t{1} << 63)));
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

}  // namespace
