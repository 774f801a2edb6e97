#pragma once
// TExtended: binary floating point with a 64-bit significand, the precision of
// the x87 80-bit extended format, computed in software so that every build
// gives the same bits whatever the CPU, the compiler or the FPU's precision
// control say.
//
// Only what the colour conversions need: exact conversion from integers and
// doubles; +, -, * and / each computed exactly, then rounded once to 64 bits;
// rounding to the nearest double, kept in the type; truncation toward zero
// and rounding to the nearest integer, halves up. Every rounding to 64 or to
// 53 bits is made by Round, to nearest, ties to even: the operations and the
// conversion to double only bring the exact value into its form. There are
// no infinities, NaNs or subnormals: the exponent is a plain 32-bit integer,
// so no operation overflows or underflows for the operands the conversions
// use, and division by zero is not allowed. Zero keeps a sign as IEEE
// arithmetic does.
//
// The operations are inline and take no branch whose direction varies with
// the operands (only rare cases, such as a rounding that carries out, branch
// away): the conversions chain several of them per input, and the sweeps call
// them tens of millions of times. Needs unsigned __int128 (GCC and Clang on
// every 64-bit target).

#include "model/WideDivision.h"

#include <bit>
#include <cstdint>

// Inlined even where the compiler would not: their operands then stay in
// registers.
#if defined(__GNUC__) || defined(__clang__)
#define TINTORA_EXTENDED_INLINE [[gnu::always_inline]] inline
#else
#define TINTORA_EXTENDED_INLINE inline
#endif

// The IEEE double format, as far as FromDouble and the rounding to double
// need it.
namespace double_format {
inline constexpr int kSignificandBits = 53;                  // the hidden bit included
inline constexpr int kFractionBits = kSignificandBits - 1;   // stored
inline constexpr std::uint64_t kBiasedExponentMask = 0x7FF;  // all ones: infinity or NaN
inline constexpr int kExponentBias = 1023;
// The weight of a normal value's lowest significand bit is
// 2^(biased exponent - kLowestBitBias); a subnormal's is 2^kSubnormalLowestBit.
inline constexpr int kLowestBitBias = kExponentBias + kFractionBits;
inline constexpr int kSubnormalLowestBit = 1 - kLowestBitBias;
}  // namespace double_format

class TExtended {
public:
    __extension__ using TUInt128 = unsigned __int128;

    // The format: value = (-1)^Negative × Significand × 2^Exponent, the
    // significand kSignificandBits wide with its top bit set (0 for zero),
    // the exponent unbiased: the weight of the significand's lowest bit.
    static constexpr int kSignificandBits = 64;
    // The precisions Round rounds to.
    static constexpr int kExtendedPrecision = kSignificandBits;
    static constexpr int kDoublePrecision = double_format::kSignificandBits;

    // +0.
    constexpr TExtended() = default;

    // Exact.
    static constexpr TExtended FromInt(std::int64_t value) {
        // The magnitude by a mask, not by a branch on the sign.
        const auto sign = static_cast<std::uint64_t>(value >> 63);  // all ones when negative
        const std::uint64_t magnitude = (static_cast<std::uint64_t>(value) ^ sign) - sign;
        if (magnitude == 0) return TExtended();
        const int shift = std::countl_zero(magnitude);
        return TExtended(sign != 0, -shift, magnitude << shift);
    }

    // Exact; value must be finite.
    static constexpr TExtended FromDouble(double value) {
        using namespace double_format;
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> kFractionBits) & kBiasedExponentMask);
        std::uint64_t fraction = bits & ((std::uint64_t{1} << kFractionBits) - 1);
        if (biased == 0) {
            if (fraction == 0) return TExtended(negative, 0, 0);
            const int shift = std::countl_zero(fraction);  // subnormal
            return TExtended(negative, kSubnormalLowestBit - shift, fraction << shift);
        }
        fraction |= std::uint64_t{1} << kFractionBits;
        constexpr int kWiden = kSignificandBits - double_format::kSignificandBits;
        return TExtended(negative, biased - kLowestBitBias - kWiden, fraction << kWiden);
    }

    bool Negative() const { return FNegative; }
    std::int32_t Exponent() const { return FExponent; }
    // Top bit set, or 0 for zero.
    std::uint64_t Significand() const { return FSignificand; }
    bool IsZero() const { return FSignificand == 0; }

    // The rounding routine, the end of every operation and of the rounding
    // to double. The exact value is (-1)^negative × (high + extra / 2^64) ×
    // 2^exponent with high's top bit set, extra holding the next 64 bits (or
    // as many of them as rounding needs) and any nonzero bits below those
    // folded into its lowest bit (a value just above a tie then never looks
    // like one); high and extra both 0 give a zero of that sign. The result is the nearest value with a significand
    // of precision bits (kExtendedPrecision or kDoublePrecision), ties to
    // even. No branch on the rounding itself: with varied operands it would
    // be mispredicted half the time.
    TINTORA_EXTENDED_INLINE static TExtended Round(bool negative, std::int64_t exponent, std::uint64_t high,
                                                   std::uint64_t extra, int precision) {
        std::uint64_t kept;
        if (precision == kSignificandBits) {
            // All of high kept, extra alone decides. Adding just under half
            // of 2^64 (exactly half when high is odd) carries into high
            // exactly when rounding goes up.
            const std::uint64_t bias = (std::uint64_t{1} << 63) - 1 + (high & 1);
            kept = high + std::uint64_t{extra + bias < bias};
        } else {
            // The low bits of high dropped too; extra lies wholly below them
            // and counts only as sticky. Adding just under half a unit
            // (exactly half when the kept part is odd) carries into the kept
            // part exactly when rounding goes up.
            const int dropped = kSignificandBits - precision;
            const std::uint64_t unit = std::uint64_t{1} << dropped;
            const std::uint64_t sum = (high | std::uint64_t{extra != 0}) + (unit / 2 - 1) + ((high >> dropped) & 1);
            kept = sum & ~(unit - 1);
        }
        if (kept == 0) [[unlikely]] {
            // Zero, or all ones rounded up to 2^64: both rare in the
            // conversions, so they share one branch off the usual path.
            if (high == 0) return TExtended(negative, 0, 0);
            kept = std::uint64_t{1} << 63;
            exponent += 1;
        }
        return TExtended(negative, static_cast<std::int32_t>(exponent), kept);
    }

    // Round for an exact value (-1)^negative × significand × 2^exponent of
    // up to 128 bits, not normalised; 0 gives zero.
    TINTORA_EXTENDED_INLINE static TExtended NormalizeAndRound(bool negative, std::int64_t exponent,
                                                               TUInt128 significand, int precision) {
        auto high = static_cast<std::uint64_t>(significand >> 64);
        auto low = static_cast<std::uint64_t>(significand);
        if (high == 0) [[unlikely]] {
            // Below 2^64: a difference that almost cancelled, or zero.
            if (low == 0) return TExtended(negative, 0, 0);
            high = low;
            low = 0;
            exponent -= 64;
        }
        // Now a shift of less than 64 normalises.
        const int shift = std::countl_zero(high);
        high = (high << shift) | ((low >> 1) >> (63 - shift));  // no shift by 64 for shift = 0
        low <<= shift;
        return Round(negative, exponent + 64 - shift, high, low, precision);
    }

    // ifTrue when condition holds, otherwise ifFalse, chosen by masks: a
    // branch would be mispredicted whenever the condition varies with the
    // input.
    TINTORA_EXTENDED_INLINE static TExtended Select(bool condition, const TExtended& ifTrue, const TExtended& ifFalse) {
        const std::uint64_t mask = std::uint64_t{0} - std::uint64_t{condition};
        const auto mask32 = static_cast<std::uint32_t>(mask);
        const auto exponent = (static_cast<std::uint32_t>(ifTrue.FExponent) & mask32) |
                              (static_cast<std::uint32_t>(ifFalse.FExponent) & ~mask32);
        return TExtended((ifTrue.FNegative & condition) | (ifFalse.FNegative & !condition),
                         static_cast<std::int32_t>(exponent),
                         (ifTrue.FSignificand & mask) | (ifFalse.FSignificand & ~mask));
    }

    // The nearest double, ties to even, kept as a TExtended: the value a
    // store to double gives in the double's normal range.
    TINTORA_EXTENDED_INLINE TExtended RoundedToDouble() const {
        return Round(FNegative, FExponent, FSignificand, 0, kDoublePrecision);
    }

    // The integer part, truncated toward zero. |value| must be below 2^63.
    TINTORA_EXTENDED_INLINE std::int64_t Trunc() const {
        if (FExponent >= 0) return FSignificand == 0 ? 0 : FNegative ? INT64_MIN : INT64_MAX;  // out of range
        const std::int64_t shift = -std::int64_t{FExponent};
        const auto magnitude = shift >= 64 ? 0 : static_cast<std::int64_t>(FSignificand >> shift);
        return FNegative ? -magnitude : magnitude;
    }

    // The integer part of value + 1/2 for 0 <= value < 2^62: the nearest
    // integer, halves up. value + 1/2 is exact, so this is the integer part
    // of 2 × value, plus one, halved.
    TINTORA_EXTENDED_INLINE std::int64_t RoundHalfUp() const {
        const std::int64_t shift = -std::int64_t{FExponent};      // bits below the binary point
        if (FSignificand == 0 || shift > 64) return 0;            // below one half
        const std::uint64_t twice = FSignificand >> (shift - 1);  // below 2^63 in range
        return static_cast<std::int64_t>((twice + 1) >> 1);
    }

    friend TExtended operator-(TExtended a) {
        a.FNegative = !a.FNegative;
        return a;
    }

    TINTORA_EXTENDED_INLINE friend TExtended operator*(const TExtended& a, const TExtended& b) {
        // Two significands with their top bit set: the product has 127 or
        // 128 bits, so normalising is at most one shift, made by arithmetic:
        // a branch on it would be mispredicted half the time. A zero operand
        // gives a zero product, which Round keeps.
        const TUInt128 product = static_cast<TUInt128>(a.FSignificand) * b.FSignificand;
        auto high = static_cast<std::uint64_t>(product >> 64);
        auto low = static_cast<std::uint64_t>(product);
        const std::uint64_t shift = 1 - (high >> 63);
        high = (high << shift) | ((low >> 63) & shift);
        low <<= shift;
        const std::int64_t exponent = std::int64_t{a.FExponent} + b.FExponent + 64 - static_cast<std::int64_t>(shift);
        return Round(a.FNegative != b.FNegative, exponent, high, low, kExtendedPrecision);
    }

    // Its one wide division is wide_division::Divide (model/WideDivision.h).
    TINTORA_EXTENDED_INLINE friend TExtended operator/(const TExtended& a, const TExtended& b) {
        // Both significands have their top bit set (or a is zero), so a/b
        // lies in (1/2, 2). Dividing a × 2^63 when a >= b, a × 2^64
        // otherwise, puts the integer quotient in [2^63, 2^64): it is the
        // significand before rounding, and the remainder stands for the
        // rest. A zero dividend gives quotient and remainder 0: a zero.
        const std::uint64_t atLeast = a.FSignificand >= b.FSignificand ? 1 : 0;
        const std::uint64_t high = a.FSignificand >> atLeast;
        const std::uint64_t low = (a.FSignificand << 63) & (std::uint64_t{0} - atLeast);
        std::uint64_t remainder = 0;
        const std::uint64_t quotient = wide_division::Divide(high, low, b.FSignificand, remainder);
        // The bits after the quotient, as far as rounding needs them. The
        // rest, remainder / b, is never exactly one half: 2 × remainder = b
        // would make a × 2^64 or a × 2^65, a multiple of 2^64, an odd
        // multiple of b < 2^64. So above one half (remainder > b / 2,
        // rounded down) all ones stand for it, and below one half the
        // remainder itself, under 2^63 and zero only when nothing is left.
        // The bound is ready before the division ends, and a mask rather
        // than a branch picks: the path after the division stays short.
        const std::uint64_t halfDivisor = b.FSignificand >> 1;
        const std::uint64_t extra = (std::uint64_t{0} - std::uint64_t{halfDivisor < remainder}) | remainder;
        const std::int64_t exponent = std::int64_t{a.FExponent} - b.FExponent - 64 + static_cast<std::int64_t>(atLeast);
        return Round(a.FNegative != b.FNegative, exponent, quotient, extra, kExtendedPrecision);
    }

    TINTORA_EXTENDED_INLINE friend TExtended operator+(const TExtended& a, const TExtended& b) {
        // Order by magnitude, a zero below everything. Selections rather than
        // branches: which operand is larger, and whether the signs differ,
        // vary from input to input.
        constexpr std::int64_t kBelowAll = std::int64_t{INT32_MIN} * 4;
        const std::int64_t ea = a.FSignificand != 0 ? a.FExponent : kBelowAll;
        const std::int64_t eb = b.FSignificand != 0 ? b.FExponent : kBelowAll;
        const bool swap = ea < eb || (ea == eb && a.FSignificand < b.FSignificand);
        const std::uint64_t largeSignificand = swap ? b.FSignificand : a.FSignificand;
        const std::uint64_t smallSignificand = swap ? a.FSignificand : b.FSignificand;
        const bool largeNegative = swap ? b.FNegative : a.FNegative;
        const bool smallNegative = swap ? a.FNegative : b.FNegative;
        const std::int64_t largeExponent = swap ? eb : ea;
        const std::int64_t shift = largeExponent - (swap ? ea : eb);
        if (largeSignificand == 0) return TExtended(a.FNegative && b.FNegative, 0, 0);  // both zero

        // Align the smaller magnitude below the larger one, with a bit of
        // headroom for the carry. Bits shifted out are folded into the lowest
        // bit, which lies far below the rounding position: the result then
        // rounds as the exact sum would, since it can never look like a tie.
        const TUInt128 larger = static_cast<TUInt128>(largeSignificand) << 63;
        const TUInt128 unshifted = static_cast<TUInt128>(smallSignificand) << 63;
        const bool far = shift >= 127;
        const int bits = far ? 0 : static_cast<int>(shift);
        const bool lost = (unshifted & ((TUInt128{1} << bits) - 1)) != 0;
        const TUInt128 smaller = far ? TUInt128{smallSignificand != 0} : (unshifted >> bits) | TUInt128{lost};

        // For different signs the difference, modulo 2^128: never negative,
        // and +0 when the two cancel exactly.
        const TUInt128 sum = larger + (largeNegative != smallNegative ? TUInt128{0} - smaller : smaller);
        return NormalizeAndRound(largeNegative && sum != 0, largeExponent - 63, sum, kExtendedPrecision);
    }

    TINTORA_EXTENDED_INLINE friend TExtended operator-(const TExtended& a, const TExtended& b) { return a + (-b); }

private:
    constexpr TExtended(bool negative, std::int32_t exponent, std::uint64_t significand)
        : FNegative(negative), FExponent(exponent), FSignificand(significand) {}

    bool FNegative = false;
    std::int32_t FExponent = 0;
    std::uint64_t FSignificand = 0;
};
