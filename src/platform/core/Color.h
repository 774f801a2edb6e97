#pragma once
// TColor: the platform's 32-bit colour value. An RGB colour is 0x00BBGGRR, red
// in the low byte. A value with its top bit set names a system colour whose
// index is its low byte; ColorToRGB resolves it to the present RGB value.

#include <cstdint>

using TColor = std::int32_t;

// System colour indices, as the platform numbers them.
enum TSystemColorIndex : int {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
};

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindow = clSystemColor | COLOR_WINDOW;
constexpr TColor clWindowText = clSystemColor | COLOR_WINDOWTEXT;
constexpr TColor clBtnFace = clSystemColor | COLOR_BTNFACE;

// A value with the top bit set becomes the present RGB value of the system
// colour its low byte names; any other value is returned unchanged.
TColor ColorToRGB(TColor color);

// Replaces the present RGB value of one system colour (the window fills the
// table from its toolkit's palette). Indices outside 0..255 are ignored.
void SetSystemColor(int index, TColor rgb);

constexpr TColor RGBToColor(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
