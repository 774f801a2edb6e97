#include "platform/qt/desktop/ScreenPickerGrab.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

// Whether the X server gives this program the pointer for `window` now. Qt's
// own grab of the pointer (through XInput 2) takes only an error for a
// refusal, and another client's grab is no error but a status: the core
// grab asks the same question and is let go at once, for Qt's grab to take
// its place (one grab type per device and client).
bool PointerFree(xcb_connection_t* connection, xcb_window_t window) {
    const std::unique_ptr<xcb_grab_pointer_reply_t, decltype(&std::free)> reply(
        xcb_grab_pointer_reply(connection,
                               xcb_grab_pointer(connection, 0, window, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                               nullptr),
        &std::free);
    if (!reply || reply->status != XCB_GRAB_STATUS_SUCCESS) return false;
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    return true;
}

}  // namespace

bool GrabPointerAndKeyboard(QWidget& view) {
    // QWidget's grabs route the events inside the program but drop the
    // server's answer. (The offscreen platform offers X11's native interface
    // too, but grabs nothing.)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QWindow* window = view.windowHandle();
        if (!x11 || !window || !PointerFree(x11->connection(), static_cast<xcb_window_t>(view.winId()))) return false;
        // The keyboard's grab gives the server's answer.
        if (!window->setKeyboardGrabEnabled(true)) return false;
    }
    view.grabMouse(Qt::CrossCursor);
    view.grabKeyboard();
    return true;
}
