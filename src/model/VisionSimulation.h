#pragma once
// A colour as a dichromat or an achromat sees it, worked out on linear light:
// the colour is decoded from sRGB, transformed, clamped to 0..1 and encoded
// again (a transform of the coded values would be wrong). Greys stay grey.
//   protanopia, deuteranopia  Machado, Oliveira and Fernandes (2009), the
//                             matrices of severity 1.0 for linear RGB
//   tritanopia                Brettel, Viénot and Mollon (1997), two
//                             half-planes
//   achromatopsia             the relative luminance (Rec. 709 weights)

#include "model/OKLab.h"

#include <optional>
#include <string_view>

enum class TVision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

// The transform on linear values, neither clamped nor encoded.
TLinearRGB SeenLinear(TVision vision, const TLinearRGB& linear);

// The colour as that vision sees it; Normal gives the colour itself.
TRGBValue SeenWith(TVision vision, const TRGBValue& rgb);

// The lower-case English name ("protanopia", ..., "normal"), as the command
// line writes it, and the vision of such a name.
std::string_view VisionName(TVision vision);
std::optional<TVision> VisionNamed(std::string_view name);
