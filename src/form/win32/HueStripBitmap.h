#pragma once
// The hue strip's picture, resources/hue_strip.bmp as it is committed: a BMP
// file in memory, built into the program.

#include <cstddef>

extern const unsigned char kHueStripBmp[];
extern const std::size_t kHueStripBmpSize;
