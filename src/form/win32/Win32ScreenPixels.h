#pragma once
// Reading the pixels the screen shows, other programs' windows included,
// around a point of the virtual screen, in device pixels.

#include "form/PickerRules.h"

#include <windows.h>

// The square of 2 * radius + 1 pixels centred on `centre` (virtual screen
// coordinates, as GetCursorPos gives them to a per-monitor aware program),
// read by BitBlt from the screen's DC; a pixel on no monitor is none. An
// area of no pixels at all when the screen cannot be read.
TPickerArea ReadScreenAround(POINT centre, int radius);
