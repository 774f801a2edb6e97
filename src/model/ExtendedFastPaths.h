#pragma once
// Quicker forms of TExtended arithmetic for operands the conversions know
// more about: a value stored as double, a small whole number, a sum of known
// size. Each gives the same bits as the general form it names, for every
// operand (outside its quick case it takes the general form itself), and the
// test named beside it checks this against the general form and against the
// hardware's extended arithmetic. Every value they build goes through
// TExtended::Round.

#include "model/Extended.h"
#include "model/WideDivision.h"

#include <array>
#include <bit>
#include <cstdint>

namespace extended_fast {

// Equals x * TExtended::FromInt(whole); ExtendedFastPathsTest.TimesWhole.
// Quick when x is a double (at most 53 significant bits) and whole < 2^11:
// the product then has at most 64 bits, is exact, and one integer
// multiplication gives it. The conversions multiply values stored as double
// by a component or a number of degrees.
TINTORA_EXTENDED_INLINE TExtended TimesWhole(const TExtended& x, std::uint32_t whole) {
    constexpr int kBeyondDouble = TExtended::kSignificandBits - double_format::kSignificandBits;
    constexpr std::uint64_t kBelowDouble = (std::uint64_t{1} << kBeyondDouble) - 1;  // bits a double does not have
    const std::uint64_t product = (x.Significand() >> kBeyondDouble) * whole;
    if ((x.Significand() & kBelowDouble) != 0 || whole > kBelowDouble || product == 0) [[unlikely]]
        return x * TExtended::FromInt(whole);
    const int shift = std::countl_zero(product);
    return TExtended::Round(x.Negative(), std::int64_t{x.Exponent()} + kBeyondDouble - shift, product << shift, 0,
                            TExtended::kExtendedPrecision);  // exact: nothing to round
}

namespace detail {

// The reciprocals (wide_division::Reciprocal) of the whole numbers 1 to 255
// normalised, by the number; worked out at compile time.
inline constexpr std::array<std::uint64_t, 256> kSmallWholeReciprocals = [] {
    std::array<std::uint64_t, 256> reciprocals{};
    for (std::uint64_t whole = 1; whole < reciprocals.size(); ++whole)
        reciprocals[whole] = wide_division::Reciprocal(whole << std::countl_zero(whole));
    return reciprocals;
}();

}  // namespace detail

// Equals TExtended::FromInt(dividend) / TExtended::FromInt(divisor) for
// 0 < divisor; ExtendedFastPathsTest.WholeOverWhole. Quick for divisor < 2^8
// (the conversions divide by a component): its reciprocal comes from a table,
// and the division is two multiplications with no divide instruction.
TINTORA_EXTENDED_INLINE TExtended WholeOverWhole(std::int64_t dividend, std::uint32_t divisor) {
    const TExtended a = TExtended::FromInt(dividend);
    const TExtended b = TExtended::FromInt(divisor);
    if (divisor >= detail::kSmallWholeReciprocals.size()) [[unlikely]]
        return a / b;
    const std::uint64_t reciprocal = detail::kSmallWholeReciprocals[divisor];
    return TExtended::Quotient(
        a, b, [reciprocal](std::uint64_t high, std::uint64_t low, std::uint64_t normalised, std::uint64_t& remainder) {
            return wide_division::DivideByReciprocal(high, low, normalised, reciprocal, remainder);
        });
}

namespace detail {

// |x| as a 128-bit integer, shifted so that its lowest bit lands at
// lowest (0 to 63); x nonzero.
TINTORA_EXTENDED_INLINE TExtended::TUInt128 PlacedMagnitude(const TExtended& x, int lowest) {
    using TUInt128 = TExtended::TUInt128;
    const std::uint64_t high = (x.Significand() >> 1) >> (63 - lowest);  // no shift by 64 for lowest = 0
    return (static_cast<TUInt128>(high) << 64) | (x.Significand() << lowest);
}

// magnitude with the sign of negative, in two's complement modulo 2^128.
TINTORA_EXTENDED_INLINE TExtended::TUInt128 WithSign(TExtended::TUInt128 magnitude, bool negative) {
    const TExtended::TUInt128 negate =
        TExtended::TUInt128{0} - TExtended::TUInt128{negative};  // all ones when negative
    return (magnitude ^ negate) - negate;
}

}  // namespace detail

// Equals TExtended::FromInt(whole) + x for 0 < whole < 2^32;
// ExtendedFastPathsTest.WholePlus. Quick when |x| <= whole and x is not far
// below it: the conversions take values of the same order from 255, so the
// larger operand and its place are known beforehand, and the sum is exact in
// 128 bits before its one rounding.
TINTORA_EXTENDED_INLINE TExtended WholePlus(std::uint32_t whole, const TExtended& x) {
    using TUInt128 = TExtended::TUInt128;
    // whole with its top bit at 126, one bit of headroom above it.
    const int top = 63 - std::countl_zero(std::uint64_t{whole});
    const TUInt128 placed = static_cast<TUInt128>(whole) << (126 - top);
    // x in the same place: its top bit at 63 + lowest, at most 126.
    const std::int64_t lowest = std::int64_t{x.Exponent()} + 126 - top;
    if (x.IsZero() || lowest < 0 || lowest > 63) [[unlikely]]
        return TExtended::FromInt(whole) + x;
    const TUInt128 part = detail::PlacedMagnitude(x, static_cast<int>(lowest));
    if (x.Negative() && part > placed) [[unlikely]]
        return TExtended::FromInt(whole) + x;  // a negative sum
    const TUInt128 sum = placed + detail::WithSign(part, x.Negative());
    return TExtended::NormalizeAndRound(false, top - 126, sum, TExtended::kExtendedPrecision);  // +0 when they cancel
}

// Equals (TExtended::FromInt(whole) + x).RoundedToDouble().RoundHalfUp() for
// a sum from 0 to below 2^62; ExtendedFastPathsTest.SumToDoubleRoundHalfUp.
// Quick for whole < 2^9 and x from 2^-44 to below 2^20 in magnitude (the hue in
// degrees: an offset plus a quotient): the sum then fits 128 bits exactly
// with a fixed binary point, whatever the offset, zero included.
TINTORA_EXTENDED_INLINE std::int64_t SumToDoubleRoundHalfUp(std::uint32_t whole, const TExtended& x) {
    using TUInt128 = TExtended::TUInt128;
    constexpr int kPoint = 107;    // bits after the binary point
    constexpr int kWholeBits = 9;  // whole < 2^9, and so is a sum in range
    const std::int64_t lowest = std::int64_t{x.Exponent()} + kPoint;
    if (x.IsZero() || lowest < 0 || lowest > 63 || whole >= (1u << kWholeBits)) [[unlikely]]
        return (TExtended::FromInt(whole) + x).RoundedToDouble().RoundHalfUp();
    const TUInt128 part = detail::PlacedMagnitude(x, static_cast<int>(lowest));
    const TUInt128 sum = (static_cast<TUInt128>(whole) << kPoint) + detail::WithSign(part, x.Negative());
    // A sum in range lies below 2^(kPoint + kWholeBits); a negative one wraps
    // around to far above.
    if ((sum >> (kPoint + kWholeBits)) != 0) [[unlikely]]
        return (TExtended::FromInt(whole) + x).RoundedToDouble().RoundHalfUp();
    return TExtended::NormalizeAndRound(false, -kPoint, sum, TExtended::kExtendedPrecision)
        .RoundedToDouble()
        .RoundHalfUp();
}

}  // namespace extended_fast
