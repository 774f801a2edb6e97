#pragma once
// Reading the pixels the screen shows, other programs' windows included, at
// the device pixels under the pointer whatever the scale factor.

#include <QImage>
#include <QPointF>

// The square of (2 * radius + 1) device pixels centred on the pixel under
// the pointer, as the screen shows it now; pixels outside the screen are
// transparent. On X11 the centre is the pointer's own position in device
// pixels, read from the server; elsewhere the device pixel of `global` (in
// Qt's device-independent coordinates) on the screen holding it. A null
// image when the screen cannot be read.
QImage ReadScreenAround(const QPointF& global, int radius);
