#pragma once
// The two representations of a colour that the model holds and converts.

#include <cstdint>

// Red, green and blue, in this order; meaningful range 0 to 255 each.
struct TRGBValue {
    std::int32_t R = 0;
    std::int32_t G = 0;
    std::int32_t B = 0;
};

// Hue in whole degrees (0 to 360; 360 is the same hue as 0), saturation and
// value in half percents (0 to 200), in this order.
struct THSVValue {
    std::int32_t H = 0;
    std::int32_t S = 0;
    std::int32_t V = 0;
};

// A component brought into 0..255.
constexpr std::int32_t ClampByte(std::int32_t x) { return x < 0 ? 0 : x > 255 ? 255 : x; }

// A colour as one number 0xRRGGBB (each component brought into 0..255), as
// texts and files write it, and back.
constexpr std::uint32_t PackRGB(const TRGBValue& rgb) {
    return static_cast<std::uint32_t>(ClampByte(rgb.R) << 16 | ClampByte(rgb.G) << 8 | ClampByte(rgb.B));
}
constexpr TRGBValue UnpackRGB(std::uint32_t rgb) {
    return {static_cast<std::int32_t>((rgb >> 16) & 0xFF), static_cast<std::int32_t>((rgb >> 8) & 0xFF),
            static_cast<std::int32_t>(rgb & 0xFF)};
}

constexpr bool operator==(const TRGBValue& a, const TRGBValue& b) { return a.R == b.R && a.G == b.G && a.B == b.B; }
constexpr bool operator==(const THSVValue& a, const THSVValue& b) { return a.H == b.H && a.S == b.S && a.V == b.V; }
