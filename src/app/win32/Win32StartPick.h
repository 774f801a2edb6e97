#pragma once
// A pick from the screen that the command line asks for (--pick), made with
// the window's own picker before the window shows.

#include "platform/core/Color.h"

#include <optional>

class TWin32ScreenPicker;

// Starts `picker` and runs the thread's messages until it has picked or the
// pick was cancelled (Escape, a right click, the focus gone elsewhere): the
// picked colour, or nothing. A request to quit that comes meanwhile ends the
// pick and is posted again for the main loop.
std::optional<TColor> PickBeforeShowing(TWin32ScreenPicker& picker);
