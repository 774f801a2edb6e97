#pragma once
// A pick from the screen that the command line asks for (--pick), made before
// the window shows, and what the window then does with it.

#include <QString>

#include "platform/core/Color.h"

class TColorPicker;
class THSVWindow;

struct TStartPick {
    enum class TResult { Picked, Cancelled, Failed };
    TResult Result = TResult::Cancelled;
    TColor Color = clBlack;  // the picked colour
    QString Message;         // why no picker could be reached
};

// Starts `picker`, its magnified view showing codes as the window's code field
// does, and runs the application's event loop until it reports. A request to
// end the program (a signal) counts as a cancel.
TStartPick PickBeforeShowing(TColorPicker& picker, const THSVWindow& window);

// Before the window shows: a picked colour becomes the start colour, as
// --color gives it, and goes on the clipboard as a pick in the window puts
// it there; a failure is shown over the window once the window is up; a
// cancel changes nothing.
void TakeStartPick(const TStartPick& pick, THSVWindow& window);
