#pragma once
// The colour of a small area of the screen, as a pick of more than one pixel
// takes it: the mean of its pixels in linear light, not of their coded values
// (a fine black-and-white pattern looks, and gives, a light grey #BCBCBC, not
// #808080).

#include <optional>
#include <span>

#include "model/ColorTypes.h"

// Each channel decoded from sRGB to linear light (the transfer function of
// IEC 61966-2-1), averaged over the pixels, encoded again and rounded to the
// nearest of 0..255. Components are brought into 0..255 first. None for no
// pixels.
std::optional<TRGBValue> AreaMean(std::span<const TRGBValue> pixels);
