#include "model/Contrast.h"

#include "model/OKLab.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// sRGB component to linear light. The threshold is the sRGB standard's
// 0.04045; WCAG's older 0.03928 gives the same result for every 8-bit value.
double Decode(int component) { return SRGBToLinear(component / 255.0); }

}  // namespace

double RequiredRatio(TContrastLevel level) {
    switch (level) {
        case TContrastLevel::AA: return 4.5;
        case TContrastLevel::AAA: return 7.0;
        case TContrastLevel::AALarge: return 3.0;
    }
    return 0.0;
}

double LinearLight(std::int32_t component) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int c = 0; c < 256; ++c) values[c] = Decode(c);
        return values;
    }();
    return table[static_cast<std::size_t>(ClampByte(component))];
}

double RelativeLuminance(const TRGBValue& color) {
    return 0.2126 * LinearLight(color.R) + 0.7152 * LinearLight(color.G) + 0.0722 * LinearLight(color.B);
}

double ContrastRatio(double luminanceA, double luminanceB) {
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

TContrast ContrastOf(const TRGBValue& text, const TRGBValue& background) {
    const double ratio = ContrastRatio(RelativeLuminance(text), RelativeLuminance(background));
    // Rounded down; the small allowance keeps exact ratios such as 21 (which
    // the division may give as 20.999999999999996) on their own hundredth,
    // and is far below the gaps that pairs of 8-bit colours leave under a
    // threshold (4.4999999996 for C14E60 on 00000D), which thus never show
    // as reaching it.
    TContrast contrast;
    contrast.Hundredths = static_cast<int>(std::floor(ratio * 100.0 + 1e-11));
    contrast.AA = ratio >= RequiredRatio(TContrastLevel::AA);
    contrast.AALarge = ratio >= RequiredRatio(TContrastLevel::AALarge);
    contrast.AAA = ratio >= RequiredRatio(TContrastLevel::AAA);
    contrast.AAALarge = ratio >= RequiredRatio(TContrastLevel::AA);
    return contrast;
}

std::string TContrast::RatioText() const {
    const int fraction = Hundredths % 100;
    return std::to_string(Hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}
