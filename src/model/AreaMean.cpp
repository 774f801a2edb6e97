#include "model/AreaMean.h"

#include "model/Contrast.h"
#include "model/OKLab.h"

#include <cmath>

namespace {

// Linear light to the nearest 8-bit coded value (IEC 61966-2-1); the way
// in is the contrast's LinearLight, the same transfer for every 8-bit value.
std::int32_t Coded(double linear) {
    return ClampByte(static_cast<std::int32_t>(std::lround(LinearToSRGB(linear) * 255.0)));
}

}  // namespace

std::optional<TRGBValue> AreaMean(std::span<const TRGBValue> pixels) {
    if (pixels.empty()) return std::nullopt;
    double r = 0, g = 0, b = 0;
    for (const TRGBValue& p : pixels) {
        r += LinearLight(p.R);
        g += LinearLight(p.G);
        b += LinearLight(p.B);
    }
    const double n = static_cast<double>(pixels.size());
    return TRGBValue{Coded(r / n), Coded(g / n), Coded(b / n)};
}
