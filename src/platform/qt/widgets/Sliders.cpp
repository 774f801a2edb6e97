#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

#include <optional>

#include "platform/qt/widgets/ControlStyle.h"
#include "platform/qt/widgets/Sliders.h"

namespace {

// The keyboard commands of both sliders: Left/Up one line back, Right/Down
// one line on, Page Up a page back, Page Down a page on, Home and End the
// two ends. (Qt's own mapping has Up and Page Up go forwards.) Shift and Ctrl
// change nothing: left to Qt, such a key would step the other way. With Alt
// (or Meta) held the key is not the slider's: SliderNoAction, and the slider
// passes it on to the window. Nothing for any other key, which Qt handles.
std::optional<QAbstractSlider::SliderAction> KeyAction(const QKeyEvent* event) {
    QAbstractSlider::SliderAction action;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
        case Qt::Key_Right:
        case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
        case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
        case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
        case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
        case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
        default: return std::nullopt;
    }
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier | Qt::ControlModifier))
        return QAbstractSlider::SliderNoAction;
    return action;
}

}  // namespace

// ---------------------------------------------------------------------------

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // The control style draws the channel on the whole rectangle, in the
    // parent's colour, from pixels kept for its size and state: only the
    // thumb is drawn afresh, and nothing below the bar is repainted.
    setStyle(ControlStyle());
    setTickPosition(QSlider::NoTicks);
    setTracking(true);
    setRange(0, 10);
    SetControlTabStop(this, true);
    SetFocusOnLeftPress(this);
    // Each action of the user (step, page, end, drag movement) is counted
    // here; it is reported once the slider has taken the new position, so
    // that the handler reads it.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action != SliderNoAction) ++FPendingActions;
    });
    InstallAccessibleFactory();
    connect(this, &QAbstractSlider::valueChanged, this, [this](int) { NotifyValueText(this); });
}

void TTrackBar::Notify() { RaiseEvent(OnChange); }

void TTrackBar::FlushActions() {
    const int n = FPendingActions;
    FPendingActions = 0;
    for (int i = 0; i < n; ++i) Notify();
}

void TTrackBar::keyPressEvent(QKeyEvent* event) {
    const std::optional<SliderAction> action = KeyAction(event);
    if (!action) {
        QSlider::keyPressEvent(event);
        return;
    }
    if (*action == SliderNoAction) {
        event->ignore();
        return;
    }
    FPendingActions = 0;
    triggerAction(*action);  // reported even where it leaves the position
    FlushActions();
    event->accept();
}

void TTrackBar::keyReleaseEvent(QKeyEvent* event) {
    const std::optional<SliderAction> action = KeyAction(event);
    if (!action) {
        QSlider::keyReleaseEvent(event);
        return;
    }
    if (*action == SliderNoAction) {
        event->ignore();
        return;
    }
    // Letting go of the key ends the action.
    if (!event->isAutoRepeat()) Notify();
    event->accept();
}

void TTrackBar::mousePressEvent(QMouseEvent* event) {
    // Qt's slider sets the position under the pointer with the middle button.
    if (!TakeLeftPress(this, event)) {
        event->accept();
        return;
    }
    FPendingActions = 0;
    QSlider::mousePressEvent(event);
    FMouseAction = isSliderDown() || FPendingActions > 0;
    FlushActions();
}

void TTrackBar::mouseMoveEvent(QMouseEvent* event) {
    const bool dragging = isSliderDown();
    FPendingActions = 0;
    QSlider::mouseMoveEvent(event);
    if (dragging) {
        // Every movement of a drag is reported, also one that leaves the
        // thumb where it was.
        FPendingActions = 0;
        Notify();
    } else {
        FlushActions();
    }
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event) {
    const bool active = FMouseAction;
    QSlider::mouseReleaseEvent(event);
    FPendingActions = 0;
    if (active && !(event->buttons() & Qt::LeftButton) && !isSliderDown()) {
        FMouseAction = false;
        Notify();  // the end of the action
    }
}

void TTrackBar::wheelEvent(QWheelEvent* event) {
    FPendingActions = 0;
    QSlider::wheelEvent(event);
    FlushActions();
}

void TTrackBar::timerEvent(QTimerEvent* event) {
    // The repeated page steps while the button is held in the channel.
    FPendingActions = 0;
    QSlider::timerEvent(event);
    FlushActions();
}

QRect TTrackBar::ThumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TTrackBar::sliderChange(SliderChange change) {
    // A new position that leaves the thumb on the same pixels changes
    // nothing on the screen: no repaint. (The report is raised all the same.)
    if (change == SliderValueChange && ThumbRect() == FPaintedThumb) return;
    QSlider::sliderChange(change);
}

void TTrackBar::paintEvent(QPaintEvent*) {
    // The channel as the style draws it, and a thumb whose point faces up.
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove;
    // The selection range is empty: the channel is drawn as if the thumb
    // stood at the start, so that no part of it is filled.
    option.sliderPosition = option.sliderValue = option.minimum;
    option.upsideDown = false;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);

    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    FPaintedThumb = handle;
    const qreal left = handle.left() + 1.5, right = handle.right() - 0.5;
    const qreal top = handle.top() + 0.5, bottom = handle.bottom() - 0.5;
    const qreal mid = (left + right) / 2, shoulder = top + (right - left) / 2;
    QPainterPath thumb;
    thumb.moveTo(mid, top);
    thumb.lineTo(right, shoulder);
    thumb.lineTo(right, bottom);
    thumb.lineTo(left, bottom);
    thumb.lineTo(left, shoulder);
    thumb.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPalette& pal = palette();
    painter.setBrush(isSliderDown() ? pal.color(QPalette::Midlight) : pal.color(QPalette::Button));
    painter.setPen(QPen(pal.color(QPalette::Dark), 1));
    painter.drawPath(thumb);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen dots(pal.color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------------------------

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // The control style gives the thumb its fixed size and paints the whole
    // rectangle, so nothing below the bar is repainted when it moves.
    setStyle(ControlStyle());
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setTracking(true);
    SetControlTabStop(this, true);
    SetFocusOnLeftPress(this);
    // valueChanged comes exactly when the position really changes, by the
    // user or by the program.
    connect(this, &QAbstractSlider::valueChanged, this, [this](int) { RaiseEvent(OnChange); });
    InstallAccessibleFactory();
    connect(this, &QAbstractSlider::valueChanged, this, [this](int) { NotifyValueText(this); });
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
    const std::optional<SliderAction> action = KeyAction(event);
    if (!action) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    if (*action == SliderNoAction) {
        event->ignore();
        return;
    }
    triggerAction(*action);
    event->accept();
}

void TScrollBar::mousePressEvent(QMouseEvent* event) {
    // Qt's scroll bar sets the position under the pointer with the middle
    // button.
    if (!TakeLeftPress(this, event)) {
        event->accept();
        return;
    }
    QScrollBar::mousePressEvent(event);
}

void TScrollBar::initStyleOption(QStyleOptionSlider* option) const {
    QScrollBar::initStyleOption(option);
    // The page step is only the step of a page command; the thumb keeps the
    // style's fixed size instead of showing a page proportion.
    option->pageStep = 0;
}

TScrollBar::TThumbLook TScrollBar::ThumbLook() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    TThumbLook look;
    look.Thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    look.AtMin = option.sliderPosition <= option.minimum;
    look.AtMax = option.sliderPosition >= option.maximum;
    return look;
}

void TScrollBar::sliderChange(SliderChange change) {
    // A new position that leaves the thumb on the same pixels changes
    // nothing on the screen: no repaint. (OnChange is raised all the same.)
    // A bar that fades in and out shows every move.
    if (change == SliderValueChange && !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) &&
        ThumbLook() == FPaintedLook)
        return;
    QScrollBar::sliderChange(change);
}

void TScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    FPaintedLook = ThumbLook();
    if (hasFocus() && !FPaintedLook.Thumb.isEmpty()) {
        // The classic keyboard focus of a scroll bar: a dotted rectangle on
        // the thumb, in the pen of the track bar's focus rectangle.
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(FPaintedLook.Thumb.adjusted(2, 2, -3, -3));
    }
}
