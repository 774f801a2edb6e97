#pragma once
// Moving the pointer from the keyboard while picking: by whole device pixels,
// whatever the scale factor, and never past the screen's edges.

#include <QPointF>

// Moves the pointer by dx, dy device pixels, stopped at the edges of the
// screen it is on, and returns its new position in Qt's global
// (device-independent) coordinates. On X11 the pointer is moved in the
// server's own pixels; elsewhere through Qt, at the screen's pixel ratio.
QPointF MovePointerBy(int dx, int dy);
