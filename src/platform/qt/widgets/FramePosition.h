#pragma once
// The outer frame of a top-level window on the screen, in the screen's own
// pixels. At a fractional scale factor Qt's logical coordinates name only
// every second or third device pixel, and a position read through them and
// written back drifts; under X11 the frame is read and placed through the X
// server in device pixels instead.

#include <QPoint>
#include <optional>

class QWidget;

// Where the frame's outer top-left corner is now; nothing where the window
// system cannot tell (no X11 window, the window not created, the connection
// lost).
std::optional<QPoint> ScreenFramePosition(const QWidget* window);
// Puts the frame's outer top-left corner at `frame` when the window is next
// mapped. Only for a window not yet shown; false where the window system
// takes no device position (then the logical position Qt was given holds).
bool PlaceScreenFrame(QWidget* window, QPoint frame);
// Device pixels to Qt's logical ones and back, for the logical position kept
// beside (and for the window systems without device positions).
QPoint LogicalFromScreen(const QWidget* window, QPoint device);
