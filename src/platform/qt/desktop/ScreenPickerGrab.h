#pragma once
// Taking the pointer and the keyboard for the screen picker's view, and
// knowing whether the platform gave them.

#include <QWidget>

// Grabs the pointer (with a crosshair) and the keyboard for `view`, which is
// shown. Under X11 another program may hold either (a shortcut daemon the
// keyboard while its key is down): then nothing is kept and the answer is
// false. Where no other program can hold them, Qt's grab is taken as given.
bool GrabPointerAndKeyboard(QWidget& view);
