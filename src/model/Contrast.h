#pragma once
// The contrast of text on a background as WCAG 2.x defines it: relative
// luminance from sRGB, ratio (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of
// the two, and the conformance levels that ratio passes. A level is reached
// when the ratio itself, unrounded, is at least the level's: 4.4999 fails 4.5.

#include "model/ColorTypes.h"

#include <cstdint>
#include <string>

// The levels a colour can be made to pass.
enum class TContrastLevel {
    AA,       // normal text, 4.5:1 (also AAA for large text)
    AAA,      // normal text, 7:1
    AALarge,  // large text, 3:1
};

// The least ratio of the level: 4.5, 7 or 3.
double RequiredRatio(TContrastLevel level);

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

// An sRGB component (0 to 255, clamped) in linear light, 0 to 1: the sRGB
// standard's decoding, from a table filled on first use.
double LinearLight(std::int32_t component);

// Relative luminance of an sRGB colour (components 0 to 255, clamped), 0 to 1.
double RelativeLuminance(const TRGBValue& color);

// The ratio of two relative luminances, 1 to 21; the order does not matter.
double ContrastRatio(double luminanceA, double luminanceB);

// The contrast of two colours; the order does not matter.
TContrast ContrastOf(const TRGBValue& text, const TRGBValue& background);
