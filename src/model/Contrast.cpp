#include "model/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// The thresholds in hundredths of the ratio.
constexpr int kAA = 450;
constexpr int kAALarge = 300;
constexpr int kAAA = 700;
constexpr int kAAALarge = 450;

// sRGB component to linear light. The threshold is the sRGB standard's
// 0.04045; WCAG's older 0.03928 gives the same result for every 8-bit value.
double Linear(int component) {
    const double c = std::clamp(component, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const TRGBValue& color) {
    return 0.2126 * Linear(color.R) + 0.7152 * Linear(color.G) + 0.0722 * Linear(color.B);
}

TContrast ContrastOf(const TRGBValue& text, const TRGBValue& background) {
    const double a = RelativeLuminance(text);
    const double b = RelativeLuminance(background);
    const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    // Rounded down; the small allowance keeps exact ratios such as 21 (which
    // the division may give as 20.999999999999996) on their own hundredth.
    // The 8-bit colours closest to a threshold stay some 1e-7 away from it.
    TContrast contrast;
    contrast.Hundredths = static_cast<int>(std::floor(ratio * 100.0 + 1e-7));
    contrast.AA = contrast.Hundredths >= kAA;
    contrast.AALarge = contrast.Hundredths >= kAALarge;
    contrast.AAA = contrast.Hundredths >= kAAA;
    contrast.AAALarge = contrast.Hundredths >= kAAALarge;
    return contrast;
}

std::string TContrast::RatioText() const {
    const int fraction = Hundredths % 100;
    return std::to_string(Hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}
