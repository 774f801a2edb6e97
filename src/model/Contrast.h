#pragma once
// The contrast of text on a background as WCAG 2.x defines it: relative
// luminance from sRGB, ratio (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of
// the two, and the conformance levels that ratio passes.

#include "model/ColorTypes.h"

#include <string>

struct TContrast {
    // The ratio in hundredths, rounded down: 447 for 4.478:1, so that a
    // ratio just under a threshold never shows as reaching it.
    int Hundredths = 100;
    bool AA = false;        // normal text, 4.5:1
    bool AALarge = false;   // large text, 3:1
    bool AAA = false;       // normal text, 7:1
    bool AAALarge = false;  // large text, 4.5:1

    // "4.47": two decimals, whatever the locale.
    std::string RatioText() const;
};

// Relative luminance of an sRGB colour (components 0 to 255, clamped), 0 to 1.
double RelativeLuminance(const TRGBValue& color);

// The contrast of two colours; the order does not matter.
TContrast ContrastOf(const TRGBValue& text, const TRGBValue& background);
