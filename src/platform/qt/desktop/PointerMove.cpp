#include "platform/qt/desktop/PointerMove.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include <xcb/xcb.h>

namespace {

// A device pixel of the desktop in Qt's global coordinates: the screen that
// holds it keeps its top left corner, its size is divided by its ratio.
QPointF FromDevicePixel(const QPoint& device) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        const QRect native(logical.topLeft(), (QSizeF(logical.size()) * ratio).toSize());
        if (native.contains(device)) return QPointF(logical.topLeft()) + QPointF(device - logical.topLeft()) / ratio;
    }
    return QPointF(device) / qGuiApp->devicePixelRatio();
}

// Qt places the pointer in whole layout pixels: a step of device pixels
// becomes the nearest number of them, at least one.
int LayoutStep(int device, qreal ratio) {
    if (device == 0) return 0;
    const int layout = static_cast<int>(std::lround(device / ratio));
    return layout != 0 ? layout : (device > 0 ? 1 : -1);
}

// On X11: the root window the pointer is on, warped to within its size.
std::optional<QPointF> MoveX11Pointer(xcb_connection_t* connection, int dx, int dy) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* first = xcb_setup_roots_iterator(setup).data;
    if (!first) return std::nullopt;
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, first->root), nullptr), &std::free);
    if (!pointer) return std::nullopt;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        if (s.data->root != pointer->root) continue;
        const int x = std::clamp(pointer->root_x + dx, 0, s.data->width_in_pixels - 1);
        const int y = std::clamp(pointer->root_y + dy, 0, s.data->height_in_pixels - 1);
        xcb_warp_pointer(connection, XCB_NONE, s.data->root, 0, 0, 0, 0, static_cast<std::int16_t>(x),
                         static_cast<std::int16_t>(y));
        xcb_flush(connection);
        return FromDevicePixel(QPoint(x, y));
    }
    return std::nullopt;
}

}  // namespace

QPointF MovePointerBy(int dx, int dy) {
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (const std::optional<QPointF> moved = MoveX11Pointer(x11->connection(), dx, dy)) return *moved;
    const QPoint now = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(now);
    if (!screen) return now;
    const qreal ratio = screen->devicePixelRatio();
    const QRect bounds = screen->geometry();
    const QPoint to(std::clamp(now.x() + LayoutStep(dx, ratio), bounds.left(), bounds.right()),
                    std::clamp(now.y() + LayoutStep(dy, ratio), bounds.top(), bounds.bottom()));
    QCursor::setPos(to);
    return to;
}
