#pragma once
// Helpers of the control tests: counting events and showing a widget.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/widgets/Controls.h"

// Records which sender raised an event, in order.
struct EventLog {
    std::vector<QObject*> senders;
    TNotifyEvent Handler() {
        return TNotifyEvent([this](QObject* sender) { senders.push_back(sender); });
    }
    int Count() const { return static_cast<int>(senders.size()); }
    void Clear() { senders.clear(); }
};

// Shows a top-level widget and makes it the active window.
inline void ShowActive(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

inline QString FocusName() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return QStringLiteral("<none>");
    // A page control's tab row stands for the page control.
    if (f->objectName().isEmpty() && f->parentWidget()) return f->parentWidget()->objectName();
    return f->objectName();
}
