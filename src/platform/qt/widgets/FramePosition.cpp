#include "platform/qt/widgets/FramePosition.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

template <class T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return connection && !xcb_connection_has_error(connection) ? connection : nullptr;
}

// The X window of a top-level widget, once Qt has made it.
xcb_window_t X11Window(const QWidget* window) {
    if (!window->testAttribute(Qt::WA_WState_Created) || !window->windowHandle()) return XCB_WINDOW_NONE;
    return static_cast<xcb_window_t>(window->winId());
}

}  // namespace

std::optional<QPoint> ScreenFramePosition(const QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    xcb_window_t w = connection ? X11Window(window) : xcb_window_t(XCB_WINDOW_NONE);
    if (w == XCB_WINDOW_NONE) return std::nullopt;
    // The frame is the window's ancestor that is a child of the root (the
    // window itself without a reparenting window manager); its place
    // relative to the root includes its border.
    for (int depth = 0; depth < 16; ++depth) {
        TReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, w), nullptr),
                                            &std::free);
        if (!tree) return std::nullopt;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            TReply<xcb_get_geometry_reply_t> geometry(
                xcb_get_geometry_reply(connection, xcb_get_geometry(connection, w), nullptr), &std::free);
            if (!geometry) return std::nullopt;
            return QPoint(geometry->x, geometry->y);
        }
        w = tree->parent;
    }
    return std::nullopt;
}

bool PlaceScreenFrame(QWidget* window, QPoint frame) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || window->isVisible()) return false;
    // Made now, at the logical position already given, so that its place
    // in device pixels can be set before the window manager first sees it.
    const auto w = static_cast<xcb_window_t>(window->winId());
    // Qt asks for the frame's corner (north-west gravity) for a window
    // moved before it was shown; an unmapped window takes the place as given.
    const uint32_t values[] = {static_cast<uint32_t>(frame.x()), static_cast<uint32_t>(frame.y())};
    xcb_configure_window(connection, w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
    return true;
}

QPoint LogicalFromScreen(const QWidget* window, QPoint device) {
    const qreal ratio = window->devicePixelRatioF();
    return QPoint(static_cast<int>(std::lround(device.x() / ratio)), static_cast<int>(std::lround(device.y() / ratio)));
}
