#include "platform/qt/widgets/ControlSettings.h"

#include <QMouseEvent>

namespace {
constexpr const char* kTabOrderProperty = "TabOrder";
constexpr const char* kTabStopProperty = "TabStop";
constexpr const char* kLeftPressFocusProperty = "FocusOnLeftPress";

bool FocusOnLeftPress(const QWidget* control) { return control->property(kLeftPressFocusProperty).toBool(); }
}  // namespace

void SetControlTabOrder(QWidget* control, int tabOrder) { control->setProperty(kTabOrderProperty, tabOrder); }

int ControlTabOrder(const QWidget* control) {
    const QVariant v = control->property(kTabOrderProperty);
    return v.isValid() ? v.toInt() : -1;
}

void SetControlTabStop(QWidget* control, bool tabStop) {
    control->setProperty(kTabStopProperty, tabStop);
    // Tab's stops are the property's (TForm walks them); a control focused
    // by its own press keeps Qt's tab focus alone either way.
    if (FocusOnLeftPress(control)) return;
    if (tabStop && control->focusProxy()) {
        // Qt hands a policy on to the proxy: the proxy's own comes after.
        control->setFocusPolicy(Qt::TabFocus);
        control->focusProxy()->setFocusPolicy(Qt::StrongFocus);
    } else if (tabStop)
        control->setFocusPolicy(Qt::StrongFocus);
    else if (control->focusPolicy() != Qt::NoFocus)
        control->setFocusPolicy(Qt::ClickFocus);
}

void SetFocusOnLeftPress(QWidget* control) {
    control->setProperty(kLeftPressFocusProperty, true);
    if (control->focusPolicy() != Qt::NoFocus) control->setFocusPolicy(Qt::TabFocus);
}

bool TakeLeftPress(QWidget* control, const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus && !control->hasFocus())
        control->setFocus(Qt::MouseFocusReason);
    return true;
}

bool ControlTabStop(const QWidget* control) { return control->property(kTabStopProperty).toBool(); }

bool IsWinControl(const QWidget* control) { return control->property(kTabStopProperty).isValid(); }
