#pragma once
// The colour functions CSS Color 4 added beside rgb() and hsl(), read for
// ColorText.h's one reader, and the oklch() form written.
//
// Read, in CSS Color 4's space-separated syntax only (a comma is refused):
//   hwb(H W B)      W and B a percentage or a number, 0 to 100 each; a sum
//                   of 100 or more is the grey W / (W + B)
//   lab(L a b)      D50; L 0 to 100 (100% = 100), a and b 100% = 125
//   lch(L C H)      C 100% = 150
//   oklab(L a b)    L 0 to 1 (100% = 1), a and b 100% = 0.4
//   oklch(L C H)    C 100% = 0.4
// with each component also "none" (zero), H a number of degrees or an
// angle (deg, grad, rad, turn), and an optional "/ A" whose alpha (a number,
// a percentage or none) is read and ignored. As CSS Color 4 says, a
// lightness below 0 or above its maximum is clamped, as is a negative
// chroma, and a and b are unbounded; W or B below 0 is refused. A colour
// outside sRGB is gamut mapped (GamutMapping.h), then each channel is
// rounded half up to a byte.

#include "model/ColorTypes.h"

#include <optional>
#include <string>
#include <string_view>

// Whether `name` (lower case) is one of the five functions above.
bool IsCSSColor4Function(std::string_view name);
// The colour of that function with the text between its parentheses (lower
// case), or nothing when the arguments are not as above.
std::optional<TRGBValue> CSSColor4FunctionColor(std::string_view name, std::string_view inside);

// "oklch(62.796% 0.25768 29.234)": the lightness as a percentage with three
// decimals (five of the number CSS serialises), the chroma with five
// decimals, the hue in degrees with three, each rounded half up and without
// trailing zeros; the hue 0 where the chroma is written as 0.
std::string OKLCHFunctionText(const TRGBValue& rgb);
