#pragma once
// TExtended: binary floating point with a 64-bit significand, the precision of
// the x87 80-bit extended format, computed in software so that every build
// gives the same bits whatever the CPU, the compiler or the FPU's precision
// control say.
//
// Only what the colour conversions need: exact conversion from integers and
// doubles; +, -, * and / each computed exactly and then rounded once to 64
// bits, to nearest, ties to even; rounding to the nearest double, as a double
// or kept in the type; truncation toward zero and rounding to the nearest
// integer, halves up. There are
// no infinities, NaNs or subnormals: the exponent is a plain 32-bit integer,
// so no operation overflows or underflows for the operands the conversions
// use, and division by zero is not allowed. Zero keeps a sign as IEEE
// arithmetic does.
//
// The operations are inline and take no branch whose direction varies with
// the operands (only rare cases, such as a rounding that carries out, branch
// away): the conversions chain several of them per input, and the sweeps call
// them tens of millions of times. Where the conversions know more about an
// operand (a whole number, a value stored as double) quicker forms give the
// same bits: TimesWhole, WholePlus, SumToDoubleRoundHalfUp. Needs unsigned
// __int128 (GCC and Clang on every 64-bit target).

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

// Inlined even where the compiler would not: their operands then stay in
// registers.
#if defined(__GNUC__) || defined(__clang__)
#define TINTORA_EXTENDED_INLINE [[gnu::always_inline]] inline
#else
#define TINTORA_EXTENDED_INLINE inline
#endif

class TExtended {
public:
    __extension__ using TUInt128 = unsigned __int128;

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
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (biased == 0) {
            if (fraction == 0) return TExtended(negative, 0, 0);
            const int shift = std::countl_zero(fraction);  // subnormal
            return TExtended(negative, -1074 - shift, fraction << shift);
        }
        fraction |= std::uint64_t{1} << 52;
        return TExtended(negative, biased - 1075 - 11, fraction << 11);
    }

    // value = (-1)^negative × significand × 2^exponent, exactly; a significand
    // without its top bit set is normalised, 0 gives zero.
    static constexpr TExtended FromParts(bool negative, std::int32_t exponent, std::uint64_t significand) {
        if (significand == 0) return TExtended(negative, 0, 0);
        const int shift = std::countl_zero(significand);
        return TExtended(negative, exponent - shift, significand << shift);
    }

    bool Negative() const { return FNegative; }
    std::int32_t Exponent() const { return FExponent; }
    // Top bit set, or 0 for zero.
    std::uint64_t Significand() const { return FSignificand; }
    bool IsZero() const { return FSignificand == 0; }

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

    // The nearest double, ties to even. Exact for the double's normal range;
    // below it the result may be rounded twice, above it is infinite.
    TINTORA_EXTENDED_INLINE double ToDouble() const {
        if (FSignificand == 0) return FNegative ? -0.0 : 0.0;
        // The same rounding as RoundNormalized, 11 bits dropped.
        const TUInt128 sum = TUInt128{FSignificand} + 0x3FF + ((FSignificand >> 11) & 1);
        const auto carry = static_cast<std::uint64_t>(sum >> 64);  // all ones rounded up to 2^64
        const std::uint64_t kept = (static_cast<std::uint64_t>(sum) >> 11) | (carry << 52);
        const std::int64_t exponent = std::int64_t{FExponent} + 11 + static_cast<std::int64_t>(carry);
        // Now value = kept × 2^exponent with kept in [2^52, 2^53).
        const std::int64_t biased = exponent + 52 + 1023;
        if (biased >= 1 && biased <= 2046) {
            const std::uint64_t bits = (std::uint64_t{FNegative} << 63) |
                                       (static_cast<std::uint64_t>(biased) << 52) |
                                       (kept & ((std::uint64_t{1} << 52) - 1));
            return std::bit_cast<double>(bits);
        }
        const double magnitude = std::ldexp(static_cast<double>(kept), static_cast<int>(exponent));
        return FNegative ? -magnitude : magnitude;
    }

    // The nearest double, ties to even, kept as a TExtended: the same as
    // FromDouble(ToDouble()) in the double's normal range, without leaving
    // the type.
    TINTORA_EXTENDED_INLINE TExtended RoundedToDouble() const {
        const std::uint64_t sum = FSignificand + 0x3FF + ((FSignificand >> 11) & 1);
        if (sum < FSignificand) [[unlikely]] {
            // Carried out: all ones above the dropped bits, rounded up to
            // 2^64. Rare, so a branch keeps the usual path short.
            return TExtended(FNegative, FExponent + 1, std::uint64_t{1} << 63);
        }
        return TExtended(FNegative, FExponent, sum & ~std::uint64_t{0x7FF});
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
    // of value plus its 2^-1 bit.
    TINTORA_EXTENDED_INLINE std::int64_t RoundHalfUp() const {
        const std::int64_t shift = -std::int64_t{FExponent};  // bits below the binary point
        if (FSignificand == 0 || shift > 64) return 0;         // below one half
        const std::uint64_t whole = shift == 64 ? 0 : FSignificand >> shift;
        const std::uint64_t half = (FSignificand >> (shift - 1)) & 1;
        return static_cast<std::int64_t>(whole + half);
    }

    friend TExtended operator-(TExtended a) {
        a.FNegative = !a.FNegative;
        return a;
    }

    TINTORA_EXTENDED_INLINE friend TExtended operator*(const TExtended& a, const TExtended& b) {
        const bool negative = a.FNegative != b.FNegative;
        // Two significands with their top bit set: the product has 127 or
        // 128 bits, so normalising is at most one shift, made by arithmetic:
        // a branch on it would be mispredicted half the time.
        const TUInt128 product = static_cast<TUInt128>(a.FSignificand) * b.FSignificand;
        auto high = static_cast<std::uint64_t>(product >> 64);
        auto low = static_cast<std::uint64_t>(product);
        const std::uint64_t shift = 1 - (high >> 63);
        high = (high << shift) | ((low >> 63) & shift);
        low <<= shift;
        std::uint64_t significand = high + RoundsUp(high, low);
        std::int64_t exponent = std::int64_t{a.FExponent} + b.FExponent + 64 - static_cast<std::int64_t>(shift);
        if (significand == 0) [[unlikely]] {
            // A zero operand, or all ones rounded up to 2^64. Both are rare
            // in the conversions, so they share one branch off the usual
            // path instead of lengthening it.
            if (a.FSignificand == 0 || b.FSignificand == 0) return TExtended(negative, 0, 0);
            significand = std::uint64_t{1} << 63;
            exponent += 1;
        }
        return TExtended(negative, static_cast<std::int32_t>(exponent), significand);
    }

    TINTORA_EXTENDED_INLINE friend TExtended operator/(const TExtended& a, const TExtended& b) {
        const bool negative = a.FNegative != b.FNegative;
        if (a.FSignificand == 0) return TExtended(negative, 0, 0);
        // Both significands have their top bit set, so a/b lies in (1/2, 2).
        // Dividing a × 2^63 when a >= b, a × 2^64 otherwise, puts the integer
        // quotient in [2^63, 2^64): it is the significand before rounding,
        // and the remainder alone decides the rounding.
        const std::uint64_t atLeast = a.FSignificand >= b.FSignificand ? 1 : 0;
        const std::uint64_t high = a.FSignificand >> atLeast;
        const std::uint64_t low = (a.FSignificand << 63) & (std::uint64_t{0} - atLeast);
        std::uint64_t remainder = 0;
        std::uint64_t quotient = DivideWide(high, low, b.FSignificand, remainder);
        // Up when the dropped part remainder / b is above one half, or
        // exactly half with an odd quotient; remainder < b, so neither side
        // of the comparison overflows. Rounding up never carries out: the
        // quotient is all ones only for b = 2^63 and a all ones, and then
        // the remainder is 0.
        quotient += remainder + (quotient & 1) > b.FSignificand - remainder ? 1 : 0;
        const std::int64_t exponent = std::int64_t{a.FExponent} - b.FExponent - 64 + static_cast<std::int64_t>(atLeast);
        return TExtended(negative, static_cast<std::int32_t>(exponent), quotient);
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
        return Round(largeNegative && sum != 0, largeExponent - 63, sum, false);
    }

    TINTORA_EXTENDED_INLINE friend TExtended operator-(const TExtended& a, const TExtended& b) { return a + (-b); }

    // x × FromInt(whole), the same bits. Quicker when x is a double (at
    // most 53 significant bits) and whole < 2^11: the product then has at
    // most 64 bits, is exact, and one integer multiplication gives it. The
    // conversions multiply values stored as double by a component or a
    // number of degrees. Anything else goes the general way.
    TINTORA_EXTENDED_INLINE static TExtended TimesWhole(const TExtended& x, std::uint32_t whole) {
        constexpr std::uint64_t kBelowDouble = (std::uint64_t{1} << 11) - 1;  // bits a double does not have
        const std::uint64_t product = (x.FSignificand >> 11) * whole;
        if ((x.FSignificand & kBelowDouble) != 0 || whole > kBelowDouble || product == 0) [[unlikely]]
            return x * FromInt(whole);
        const int shift = std::countl_zero(product);
        return TExtended(x.FNegative, x.FExponent + 11 - shift, product << shift);
    }

    // FromInt(whole) + x for a whole number 0 < whole < 2^32, the same
    // bits. Quicker when |x| <= whole and x is not far below it: the
    // conversions add 120, 240, 360 or take from 255 values of the same
    // order, so the larger operand and its place are known beforehand, and
    // the sum is exact in 128 bits before its one rounding. Any other x goes
    // the general way.
    TINTORA_EXTENDED_INLINE static TExtended WholePlus(std::uint32_t whole, const TExtended& x) {
        // whole with its top bit at 126, one bit of headroom above it.
        const int top = 63 - std::countl_zero(std::uint64_t{whole});
        const TUInt128 placed = static_cast<TUInt128>(whole) << (126 - top);
        // x in the same place: its top bit at 63 + shift, at most 126.
        const std::int64_t shift = std::int64_t{x.FExponent} + 126 - top;
        if (x.FSignificand == 0 || shift < 0 || shift > 63) [[unlikely]] return FromInt(whole) + x;
        const auto bits = static_cast<int>(shift);
        const std::uint64_t partHigh = (x.FSignificand >> 1) >> (63 - bits);  // no shift by 64 for bits = 0
        const TUInt128 part = (static_cast<TUInt128>(partHigh) << 64) | (x.FSignificand << bits);
        if (x.FNegative && part > placed) [[unlikely]] return FromInt(whole) + x;  // the sum would be negative
        const TUInt128 negate = TUInt128{0} - TUInt128{x.FNegative};  // all ones for a negative x
        const TUInt128 sum = placed + ((part ^ negate) - negate);
        return Round(false, top - 126, sum, false);  // +0 when the two cancel
    }

    // (FromInt(whole) + x).RoundedToDouble().RoundHalfUp() for a sum from 0
    // to below 2^62: rounded to 64 bits, then to double, then to the nearest
    // integer, halves up. Quicker for sums from 2^-43 up to 2^9 with x not
    // below 2^-107 in magnitude (the hue in degrees, an offset plus a
    // quotient): the sum is then exact in 128 bits with 107 of them after
    // the binary point, and each rounding is made at its bit in place,
    // without normalising. Any other operands go the general way.
    TINTORA_EXTENDED_INLINE static std::int64_t SumToDoubleRoundHalfUp(std::uint32_t whole, const TExtended& x) {
        constexpr int kPoint = 107;                                // bits after the binary point
        const std::int64_t shift = std::int64_t{x.FExponent} + kPoint;  // place of x's lowest bit
        if (x.FSignificand == 0 || shift < 0 || shift > 63 || whole >= 512) [[unlikely]]
            return (FromInt(whole) + x).RoundedToDouble().RoundHalfUp();
        const auto bits = static_cast<int>(shift);
        const std::uint64_t partHigh = (x.FSignificand >> 1) >> (63 - bits);  // no shift by 64 for bits = 0
        const TUInt128 part = (static_cast<TUInt128>(partHigh) << 64) | (x.FSignificand << bits);
        const TUInt128 negate = TUInt128{0} - TUInt128{x.FNegative};  // all ones for a negative x
        const TUInt128 sum = (static_cast<TUInt128>(whole) << kPoint) + ((part ^ negate) - negate);
        // In range, its top bit lies in the high half, at bit 64 to 115 of
        // the sum; a negative sum wraps around to far above.
        const auto high = static_cast<std::uint64_t>(sum >> 64);
        if (high == 0 || high >= std::uint64_t{1} << 52) [[unlikely]]
            return (FromInt(whole) + x).RoundedToDouble().RoundHalfUp();

        // Both roundings at once. The top bit is bit 63 + t (t = 1 to 52):
        // the 64-bit rounding keeps the bits from t up, the double the bits
        // from t + 11 up, and all dropped bits lie in the low half. Rounding
        // to 64 bits first moves the part the double drops, 'dropped', to
        // the nearest multiple of 2 × h64 (h64: half a 64-bit unit); it
        // becomes exactly h53 (half a double's unit, an even multiple of that
        // unit, so ties go to it) from all of [h53 - h64, h53 + h64]. So the
        // double is one unit up when the dropped part is above that range,
        // or in it with an odd kept part: to nearest, ties to even, as after
        // the 64-bit rounding.
        const auto low = static_cast<std::uint64_t>(sum);
        const int lowest = 64 - std::countl_zero(high);  // t
        const std::uint64_t h64 = std::uint64_t{1} << (lowest - 1);
        const std::uint64_t h53 = h64 << 11;
        const std::uint64_t droppedMask = (h53 << 1) - 1;
        const std::uint64_t dropped = low & droppedMask;
        const std::uint64_t odd = (low >> (lowest + 11)) & 1;
        const std::uint64_t up = (dropped > h53 + h64) | ((dropped >= h53 - h64) & odd);
        // Rounding up carries into the high half when all kept low bits are
        // ones. The nearest integer, halves up, of the double then needs
        // only the high half: the binary point is at bit 107, bit 43 of it.
        const std::uint64_t carry = up & static_cast<std::uint64_t>((low | droppedMask) == ~std::uint64_t{0});
        return static_cast<std::int64_t>((high + carry + (std::uint64_t{1} << (kPoint - 65))) >> (kPoint - 64));
    }

    // The same number, zeros of either sign counting as equal.
    friend bool operator==(const TExtended& a, const TExtended& b) {
        if (a.FSignificand == 0 || b.FSignificand == 0) return a.FSignificand == b.FSignificand;
        return a.FNegative == b.FNegative && a.FExponent == b.FExponent && a.FSignificand == b.FSignificand;
    }

    // "-0x8000000000000000p-63": sign, significand in hexadecimal, power of two.
    std::string ToString() const;

private:
    constexpr TExtended(bool negative, std::int32_t exponent, std::uint64_t significand)
        : FNegative(negative), FExponent(exponent), FSignificand(significand) {}

    // The exact value (significand + f) × 2^exponent, with f = 0 when sticky
    // is false and 0 < f < 1 otherwise, normalised and rounded.
    TINTORA_EXTENDED_INLINE static TExtended Round(bool negative, std::int64_t exponent, TUInt128 significand, bool sticky) {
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
        return RoundNormalized(negative, exponent + 64 - shift, high, low, sticky);
    }

    // The one rounding routine: the exact value is
    // (high + (low + f) / 2^64) × 2^exponent, high with its top bit set and
    // 0 <= f < 1 (f > 0 exactly when sticky is set). It becomes the nearest
    // value with a 64-bit significand, ties to even.
    TINTORA_EXTENDED_INLINE static TExtended RoundNormalized(bool negative, std::int64_t exponent, std::uint64_t high, std::uint64_t low,
                                     bool sticky) {
        // Adding just under half (exactly half when the kept part is odd)
        // carries into the kept part exactly when rounding goes up. A sticky
        // bit folded into the lowest dropped bit keeps a true value just
        // above half from looking like a tie. No branch on the rounding
        // itself: with varied operands it would be mispredicted half the time.
        const std::uint64_t bias = (std::uint64_t{1} << 63) - 1 + (high & 1);
        const TUInt128 sum = ((static_cast<TUInt128>(high) << 64) | (low | std::uint64_t{sticky})) + bias;
        high = static_cast<std::uint64_t>(sum >> 64);
        if (high == 0) [[unlikely]] {
            // All ones rounded up to 2^64: rare, so a branch keeps the usual
            // path short.
            high = std::uint64_t{1} << 63;
            exponent += 1;
        }
        return TExtended(negative, static_cast<std::int32_t>(exponent), high);
    }

    // 1 when a value kept × 2^64 + dropped (the dropped part exact) rounds up
    // to kept + 1: to nearest, ties to even.
    TINTORA_EXTENDED_INLINE static std::uint64_t RoundsUp(std::uint64_t kept, std::uint64_t dropped) {
        return dropped > (std::uint64_t{1} << 63) - (kept & 1) ? 1 : 0;
    }

    // (high × 2^64 + low) / divisor with high < divisor: quotient and remainder.
    TINTORA_EXTENDED_INLINE static std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                    std::uint64_t& remainder) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        // One hardware division; the library call behind a 128-bit division
        // takes several times as long.
        std::uint64_t quotient;
        __asm__("divq %[d]" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), [d] "rm"(divisor));
        return quotient;
#else
        const TUInt128 dividend = (static_cast<TUInt128>(high) << 64) | low;
        remainder = static_cast<std::uint64_t>(dividend % divisor);
        return static_cast<std::uint64_t>(dividend / divisor);
#endif
    }

    bool FNegative = false;
    std::int32_t FExponent = 0;
    std::uint64_t FSignificand = 0;
};
