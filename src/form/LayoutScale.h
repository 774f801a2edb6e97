#pragma once
// The layout's rows at a screen's dpi. The rows hold pixels at 96 dpi; at
// another dpi each length is multiplied by dpi / 96 and rounded to the
// nearest pixel, halves away from zero, as Qt multiplies its logical pixels by
// the device pixel ratio and as MulDiv rounds. A rectangle's position and its
// size are scaled each on its own (as Qt scales a window's geometry), so
// controls of one size stay of one size; a font's character height is scaled
// as the point size it stands for (at 96 dpi a pixel is three quarters of a
// point).

#include "form/HSVFormLayout.h"

inline constexpr int kLayoutDpi = 96;

// A length of the rows (pixels at 96 dpi, either sign) at `dpi`.
int ScaledLength(int length, int dpi);
// A control's bounds at `dpi`.
TBounds ScaledBounds(const TBounds& bounds, int dpi);
