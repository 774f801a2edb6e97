#include "model/AreaMean.h"

#include <array>
#include <cmath>

namespace {

// IEC 61966-2-1, coded value to linear light, for every 8-bit value.
const std::array<double, 256>& LinearOf() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table;
}

// And back, linear light to the nearest 8-bit coded value.
std::int32_t Coded(double linear) {
    const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
    return ClampByte(static_cast<std::int32_t>(std::lround(c * 255.0)));
}

}  // namespace

std::optional<TRGBValue> AreaMean(std::span<const TRGBValue> pixels) {
    if (pixels.empty()) return std::nullopt;
    const std::array<double, 256>& linear = LinearOf();
    double r = 0, g = 0, b = 0;
    for (const TRGBValue& p : pixels) {
        r += linear[ClampByte(p.R)];
        g += linear[ClampByte(p.G)];
        b += linear[ClampByte(p.B)];
    }
    const double n = static_cast<double>(pixels.size());
    return TRGBValue{Coded(r / n), Coded(g / n), Coded(b / n)};
}
