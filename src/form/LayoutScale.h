#pragma once
// The layout's rows at a screen's dpi. The rows hold pixels at 96 dpi; at
// another dpi each length is multiplied by dpi / 96, as Qt multiplies its
// logical pixels by the device pixel ratio. A rectangle's position and its
// size are scaled each on its own (as Qt scales a window's geometry), so
// controls of one size stay of one size, and rounded to the nearest pixel,
// halves away from zero (as MulDiv rounds). A font's character height is
// rounded to the nearest pixel too, but a half towards zero: Qt draws the
// exact height (31.5 pixels for 21 at 150 %), GDI only whole ones, and the
// smaller of the two keeps a caption that fits its label at 96 dpi within
// the label's scaled width.

#include "form/HSVFormLayout.h"

inline constexpr int kLayoutDpi = 96;

// A length of the rows (pixels at 96 dpi, either sign) at `dpi`.
int ScaledLength(int length, int dpi);
// A control's bounds at `dpi`.
TBounds ScaledBounds(const TBounds& bounds, int dpi);
// A font's height of the rows (negative: the character height) at `dpi`.
int ScaledFontHeight(int height, int dpi);
