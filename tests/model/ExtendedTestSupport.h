#pragma once
// What the tests of TExtended share: building values from their parts,
// reading them as text, as double and as native x87 long double, comparing
// them, and operand patterns that make rounding interesting.

#include "ReferenceConvert.h"
#include "model/Extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

// value = (-1)^negative × significand × 2^exponent, exactly; a significand
// without its top bit set is normalised, 0 gives zero.
inline TExtended FromParts(bool negative, std::int32_t exponent, std::uint64_t significand) {
    const int shift = significand == 0 ? 0 : std::countl_zero(significand);
    return TExtended::Round(negative, std::int64_t{exponent} - shift, significand << shift, 0,
                            TExtended::kExtendedPrecision);  // exact: nothing to round
}

// The same number, zeros of either sign counting as equal.
inline bool operator==(const TExtended& a, const TExtended& b) {
    if (a.IsZero() || b.IsZero()) return a.IsZero() == b.IsZero();
    return a.Negative() == b.Negative() && a.Exponent() == b.Exponent() && a.Significand() == b.Significand();
}

// "-0x8000000000000000p-63": sign, significand in hexadecimal, power of two.
inline std::string ToString(const TExtended& x) {
    char text[64];
    std::snprintf(text, sizeof text, "%s0x%016llxp%+d", x.Negative() ? "-" : "",
                  static_cast<unsigned long long>(x.Significand()), static_cast<int>(x.Exponent()));
    return text;
}

// The nearest double, ties to even: RoundedToDouble packed into the double
// format. Exact for the double's normal range; below it the result may be
// rounded twice, above it is infinite.
inline double ToDouble(const TExtended& x) {
    using namespace double_format;
    const TExtended rounded = x.RoundedToDouble();
    if (rounded.IsZero()) return x.Negative() ? -0.0 : 0.0;
    constexpr int kWiden = TExtended::kSignificandBits - kSignificandBits;
    const std::uint64_t kept = rounded.Significand() >> kWiden;               // [2^52, 2^53)
    const std::int64_t exponent = std::int64_t{rounded.Exponent()} + kWiden;  // weight of kept's lowest bit
    const std::int64_t biased = exponent + kLowestBitBias;
    if (biased >= 1 && biased < static_cast<std::int64_t>(kBiasedExponentMask)) {
        const std::uint64_t bits = (std::uint64_t{x.Negative()} << 63) |
                                   (static_cast<std::uint64_t>(biased) << kFractionBits) |
                                   (kept & ((std::uint64_t{1} << kFractionBits) - 1));
        return std::bit_cast<double>(bits);
    }
    const double magnitude = std::ldexp(static_cast<double>(kept), static_cast<int>(exponent));
    return x.Negative() ? -magnitude : magnitude;
}

inline long double ToNative(const TExtended& x) {
    const long double magnitude = std::ldexp(static_cast<long double>(x.Significand()), x.Exponent());
    return x.Negative() ? -magnitude : magnitude;
}

inline TExtended FromNative(long double x) {
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent);  // [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return FromParts(std::signbit(x), exponent - 64, significand);
}

// The same number, and the same sign also for zeros.
inline ::testing::AssertionResult Same(const TExtended& got, long double expected) {
    const long double native = ToNative(got);
    if (native == expected && std::signbit(native) == std::signbit(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << ToString(got) << " = " << static_cast<double>(native)
                                         << ", expected " << ToString(FromNative(expected));
}

enum class Op { Add, Sub, Mul, Div };

inline TExtended Apply(Op op, const TExtended& a, const TExtended& b) {
    switch (op) {
        case Op::Add: return a + b;
        case Op::Sub: return a - b;
        case Op::Mul: return a * b;
        default: return a / b;
    }
}

inline long double Apply(Op op, long double a, long double b) {
    // volatile keeps the compiler from folding or reordering anything.
    volatile long double x = a, y = b;
    switch (op) {
        case Op::Add: return x + y;
        case Op::Sub: return x - y;
        case Op::Mul: return x * y;
        default: return x / y;
    }
}

// The nearest integer, halves up, of a value: what the hue is made of.
// Computed in x87 arithmetic: value + 1/2 is exact below 2^62.
inline std::int64_t NativeHalfUp(long double value) { return static_cast<std::int64_t>(std::floor(value + 0.5L)); }

// Significands that make rounding interesting: powers of two, all ones, a
// single low bit, exactly half and just off half of the dropped bits.
inline constexpr std::uint64_t kPatterns[] = {
    0x8000000000000000u, 0xFFFFFFFFFFFFFFFFu, 0x8000000000000001u, 0xC000000000000000u, 0xFFFFFFFF00000000u,
    0x80000000FFFFFFFFu, 0xAAAAAAAAAAAAAAAAu, 0xD555555555555555u, 0x8000000000000400u, 0x8000000000000C00u,
    0x80000000000003FFu, 0xFFFFFFFFFFFFF800u, 0x8080808080808000u, 0xFFFFFFFFFFFFFFFEu,
};

// Skipped where long double is not the x87 extended format.
class NativeExtendedTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!reference::NativeExtendedAvailable()) GTEST_SKIP() << "no x87 extended long double";
    }
};
