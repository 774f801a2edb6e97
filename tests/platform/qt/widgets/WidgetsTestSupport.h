#pragma once
// Helpers of the control tests: counting events, showing a widget and
// reading back its pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "platform/qt/widgets/Events.h"

// A key as the rows of the key tables name it: "Shift+PgDown".
inline std::string KeyText(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return QKeySequence(QKeyCombination(modifiers, key)).toString(QKeySequence::PortableText).toStdString();
}

// Counts the events a control raised.
struct EventLog {
    int count = 0;
    void Record() { ++count; }
    TNotifyEvent Handler() {
        return [this] { Record(); };
    }
    int Count() const { return count; }
    void Clear() { count = 0; }
};

// Shows a top-level widget and makes it the active window.
inline void ShowActive(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// What the window shows of a widget: the pixels the painting of its changes
// left in the window (read back from the offscreen platform), as opposed to
// grab(), which paints the widget afresh.
inline QImage Shown(QWidget* w) {
    QApplication::processEvents();
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()
        ->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QImage Rendered(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The number of pixels in which two pictures of one size differ.
inline int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) n += x.pixel(col, row) != y.pixel(col, row);
    return n;
}

inline QString FocusName() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return QStringLiteral("<none>");
    // A page control's tab row stands for the page control.
    if (f->objectName().isEmpty() && f->parentWidget()) return f->parentWidget()->objectName();
    return f->objectName();
}
