#pragma once
// The one division the extended arithmetic makes: a 128-bit number by a
// 64-bit divisor with its top bit set, giving a 64-bit quotient and the
// remainder. Two ways, with the same results:
//   - the processor's own 128-by-64-bit division (x86-64's divq);
//   - a reciprocal of the divisor, worked out with multiplications from a
//     small table (Newton steps), then one multiplication by it and an exact
//     correction (Möller and Granlund, "Improved division by invariant
//     integers", 2011): no divide instruction at all.
// Divide takes the processor's division on x86-64, where it is quicker than
// the reciprocal (measured both ways with bench-conversion), and the
// reciprocal elsewhere, where a 128-bit division is a library call (ARM64
// has no such instruction).

#include <array>
#include <cstdint>

#if defined(__GNUC__) || defined(__clang__)
#define TINTORA_WIDE_DIVISION_INLINE [[gnu::always_inline]] inline
#else
#define TINTORA_WIDE_DIVISION_INLINE inline
#endif

namespace wide_division {

__extension__ using TUInt128 = unsigned __int128;

namespace detail {

// The first 11 bits of the reciprocal, by the divisor's top 9 bits (256 to
// 511): (2^19 - 3 × 2^8) / top, rounded down.
inline constexpr std::array<std::uint16_t, 256> kReciprocalSeeds = [] {
    std::array<std::uint16_t, 256> seeds{};
    for (std::uint32_t i = 0; i < seeds.size(); ++i) seeds[i] = static_cast<std::uint16_t>(0x7FD00 / (256 + i));
    return seeds;
}();

TINTORA_WIDE_DIVISION_INLINE constexpr std::uint64_t HighProduct(std::uint64_t a, std::uint64_t b) {
    return static_cast<std::uint64_t>((static_cast<TUInt128>(a) * b) >> 64);
}

}  // namespace detail

// (2^128 - 1) / divisor - 2^64, rounded down, for a divisor with its top bit
// set: the reciprocal DivideByReciprocal takes. Exact: 11 bits from the
// table, then steps to 21, 34 and 64 bits, and a last correction of one.
TINTORA_WIDE_DIVISION_INLINE constexpr std::uint64_t Reciprocal(std::uint64_t divisor) {
    using detail::HighProduct;
    const std::uint64_t d0 = divisor & 1;
    const std::uint64_t d40 = (divisor >> 24) + 1;  // the top 40 bits, rounded up
    const std::uint64_t d63 = (divisor >> 1) + d0;  // the top 63 bits, rounded up
    const std::uint64_t v0 = detail::kReciprocalSeeds[(divisor >> 55) - 256];
    const std::uint64_t v1 = (v0 << 11) - ((v0 * v0 * d40) >> 40) - 1;
    const std::uint64_t v2 = (v1 << 13) + ((v1 * ((std::uint64_t{1} << 60) - v1 * d40)) >> 47);
    const std::uint64_t error = ((v2 >> 1) & (std::uint64_t{0} - d0)) - v2 * d63;  // modulo 2^64
    const std::uint64_t v3 = (v2 << 31) + (HighProduct(v2, error) >> 1);
    const TUInt128 product = static_cast<TUInt128>(v3) * divisor + divisor;
    return v3 - static_cast<std::uint64_t>(product >> 64) - divisor;
}

// (high × 2^64 + low) / divisor with high < divisor and the divisor's top
// bit set, by its Reciprocal: quotient and remainder. The estimate is at most
// one too large or two too small; a mask takes back the one (frequent, so no
// branch), a branch the rare one more.
TINTORA_WIDE_DIVISION_INLINE constexpr std::uint64_t DivideByReciprocal(std::uint64_t high, std::uint64_t low,
                                                                        std::uint64_t divisor, std::uint64_t reciprocal,
                                                                        std::uint64_t& remainder) {
    const TUInt128 estimate =
        static_cast<TUInt128>(reciprocal) * high + ((static_cast<TUInt128>(high + 1) << 64) | low);
    auto quotient = static_cast<std::uint64_t>(estimate >> 64);
    const auto fraction = static_cast<std::uint64_t>(estimate);
    std::uint64_t rest = low - quotient * divisor;  // modulo 2^64
    const std::uint64_t tooLarge = std::uint64_t{0} - std::uint64_t{rest > fraction};
    quotient += tooLarge;
    rest += divisor & tooLarge;
    if (rest >= divisor) [[unlikely]] {
        quotient += 1;
        rest -= divisor;
    }
    remainder = rest;
    return quotient;
}

// (high × 2^64 + low) / divisor with high < divisor and the divisor's top
// bit set: quotient and remainder, the quicker way on this processor.
TINTORA_WIDE_DIVISION_INLINE std::uint64_t Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                                  std::uint64_t& remainder) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    std::uint64_t quotient;
    __asm__("divq %[d]" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), [d] "rm"(divisor));
    return quotient;
#else
    return DivideByReciprocal(high, low, divisor, Reciprocal(divisor), remainder);
#endif
}

}  // namespace wide_division
