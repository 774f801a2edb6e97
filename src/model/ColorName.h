#pragma once
// The colour's name: the nearest of CSS's named colours (the table of
// ColorText.h) by CIEDE2000 between their CIE Lab values (D50, as lab()
// reads them). Where two names give the same colour the first in
// alphabetical order is the one: aqua (not cyan), fuchsia (not magenta) and
// the spellings with "gray" (not "grey"). A tie between different colours
// goes to the first in alphabetical order too.

#include "model/ColorTypes.h"

#include <string_view>

std::string_view NearestColorName(const TRGBValue& rgb);
