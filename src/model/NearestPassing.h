#pragma once
// The nearest colour that passes a contrast level: of all 16,777,216 8-bit
// sRGB colours whose WCAG 2.x contrast ratio against another colour reaches
// the level (unrounded), the one with the least OKLab distance ΔE_OK to the
// colour asked about; of two equally near, the smaller code RRGGBB.
//
// Exact: the result is that of comparing every colour with RelativeLuminance,
// ContrastRatio, OKLabOf and OKLabDistanceSquared, found by a best-first
// search over the cube of colours split in eighths, which skips a part only
// when it holds no passing colour or none as near as the best found so far.

#include "model/ColorTypes.h"
#include "model/Contrast.h"
#include "model/OKLab.h"

#include <optional>

struct TPassingColor {
    TRGBValue Color;
    double Ratio = 1.0;     // its contrast ratio against the other colour, unrounded
    double Distance = 0.0;  // ΔE_OK from the colour asked about
};

// The nearest colour to `color` that reaches `level` against `other`, or
// nothing when no colour does (AAA against a mid grey). A colour that
// passes already is its own answer.
std::optional<TPassingColor> NearestPassingColor(const TRGBValue& color, const TRGBValue& other, TContrastLevel level);

// The same for any point of OKLab, a colour or not.
std::optional<TPassingColor> NearestPassingColorTo(const TOKLab& target, const TRGBValue& other, TContrastLevel level);
