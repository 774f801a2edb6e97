#include "platform/widgets/Controls.h"

namespace {
constexpr const char* TabOrderProperty = "TabOrder";
constexpr const char* TabStopProperty = "TabStop";
}  // namespace

void SetControlBounds(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
}

void SetControlTabOrder(QWidget* control, int tabOrder) {
    control->setProperty(TabOrderProperty, tabOrder);
}

int ControlTabOrder(const QWidget* control) {
    const QVariant v = control->property(TabOrderProperty);
    return v.isValid() ? v.toInt() : -1;
}

void SetControlTabStop(QWidget* control, bool tabStop) {
    control->setProperty(TabStopProperty, tabStop);
    if (tabStop)
        control->setFocusPolicy(Qt::StrongFocus);
    else if (control->focusPolicy() != Qt::NoFocus)
        control->setFocusPolicy(Qt::ClickFocus);
}

bool ControlTabStop(const QWidget* control) {
    return control->property(TabStopProperty).toBool();
}
