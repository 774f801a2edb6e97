#include "platform/desktop/ScreenPickerGrab.h"

#include <QGuiApplication>
#include <QWindow>

bool GrabPointerAndKeyboard(QWidget& view) {
    // QWidget's grabs route the events inside the program but drop the
    // server's answer; the window's grabs give it. (The offscreen platform
    // offers X11's native interface too, but grabs nothing.)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QWindow* window = view.windowHandle();
        if (!window || !window->setMouseGrabEnabled(true)) return false;
        if (!window->setKeyboardGrabEnabled(true)) {
            window->setMouseGrabEnabled(false);
            return false;
        }
    }
    view.grabMouse(Qt::CrossCursor);
    view.grabKeyboard();
    return true;
}
