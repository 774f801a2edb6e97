#pragma once
// The hue strip's size and its seven fixed columns. The generator draws them
// (tools/make-hue-strip.cpp) and the tests read them back from the picture,
// the window and the screen; the display test reads the rows below with sed,
// so each stays on one line as {column, red, green, blue}.

#include <array>

struct THueStripColumn {
    int Column;
    int Red, Green, Blue;
};

inline constexpr int kHueStripWidth = 200;

inline constexpr std::array<THueStripColumn, 7> kHueStripFixedColumns{{
    {0, 255, 0, 0},      // red
    {32, 255, 255, 0},   // yellow
    {66, 0, 255, 0},     // green
    {102, 0, 255, 255},  // cyan
    {134, 0, 0, 255},    // blue
    {170, 255, 0, 255},  // magenta
    {199, 255, 0, 5},    // the last column, just short of red
}};
