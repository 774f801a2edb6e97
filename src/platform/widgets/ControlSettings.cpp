/*
 * Keeps tab order and tab stop as dynamic properties on the widget itself, so that any QWidget can
 * carry them.
 */
#include "platform/widgets/ControlSettings.h"

namespace {
constexpr const char* kTabOrderProperty = "TabOrder";
constexpr const char* kTabStopProperty = "TabStop";
}  // namespace

void SetControlBounds(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
}

void SetControlTabOrder(QWidget* control, int tabOrder) {
    control->setProperty(kTabOrderProperty, tabOrder);
}

int ControlTabOrder(const QWidget* control) {
    const QVariant v = control->property(kTabOrderProperty);
    // -1 means never set, as distinct from a stored 0.
    return v.isValid() ? v.toInt() : -1;
}

void SetControlTabStop(QWidget* control, bool tabStop) {
    control->setProperty(kTabStopProperty, tabStop);
    // Clearing the stop leaves focus by click, but a NoFocus widget stays without focus.
    if (tabStop)
        control->setFocusPolicy(Qt::StrongFocus);
    else if (control->focusPolicy() != Qt::NoFocus)
        control->setFocusPolicy(Qt::ClickFocus);
}

bool ControlTabStop(const QWidget* control) {
    return control->property(kTabStopProperty).toBool();
}

// Tests that the property exists, not its value: still true after SetControlTabStop(control,
// false).
bool IsWinControl(const QWidget* control) {
    return control->property(kTabStopProperty).isValid();
}
