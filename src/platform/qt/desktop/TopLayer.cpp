#include "platform/qt/desktop/TopLayer.h"

#include <QWidget>
#include <QWindow>

// QWidget::setWindowFlags would hide the window and may recreate it. The
// widget's copy of the flags is overridden without telling the window system,
// and the live QWindow takes the flag itself: on X11 Qt then asks the window
// manager for _NET_WM_STATE_ABOVE (a mapped window) or writes the state the
// window will be mapped with (a window not yet shown).
void SetWindowTopmost(QWidget* window, bool topmost) {
    if (!window) return;
    window = window->window();
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (flags != window->windowFlags()) window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle()) {
        if (handle->flags().testFlag(Qt::WindowStaysOnTopHint) != topmost)
            handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
    }
}

bool IsWindowTopmost(const QWidget* window) {
    if (!window) return false;
    window = window->window();
    if (const QWindow* handle = window->windowHandle()) return handle->flags().testFlag(Qt::WindowStaysOnTopHint);
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}
