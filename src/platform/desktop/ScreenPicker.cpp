#include "platform/desktop/ScreenPicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/desktop/ScreenPixels.h"

namespace {

// The view stands this far from the pointer, so that it is never among the
// pixels it shows.
constexpr int kOffset = 24;

}  // namespace

TScreenPicker::TScreenPicker()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint),
      FRead(ReadScreenAround) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize((2 * Radius + 1) * Zoom, (2 * Radius + 1) * Zoom);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
}

TScreenPicker::~TScreenPicker() = default;

void TScreenPicker::Start() {
    if (FPicking) return;
    FPicking = true;
    Follow(QCursor::pos());
    show();
    raise();
    grabMouse(Qt::CrossCursor);
    grabKeyboard();
}

void TScreenPicker::Finish() {
    FPicking = false;
    releaseKeyboard();
    releaseMouse();
    hide();
}

void TScreenPicker::Follow(const QPointF& global) {
    FArea = FRead(global, Radius);
    // Below and to the right of the pointer, or on the other side where the
    // screen ends.
    QPoint place = global.toPoint() + QPoint(kOffset, kOffset);
    if (const QScreen* screen = QGuiApplication::screenAt(global.toPoint())) {
        const QRect bounds = screen->geometry();
        if (place.x() + width() > bounds.right()) place.rx() = global.toPoint().x() - kOffset - width();
        if (place.y() + height() > bounds.bottom()) place.ry() = global.toPoint().y() - kOffset - height();
    }
    move(place);
    update();
}

void TScreenPicker::mouseMoveEvent(QMouseEvent* event) {
    if (FPicking) Follow(event->globalPosition());
    event->accept();
}

void TScreenPicker::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TScreenPicker::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!FPicking) return;
    if (event->button() == Qt::RightButton) {
        Finish();
        if (OnCancelled) OnCancelled();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // The pixel under the pointer now, not the one of the last movement.
    const QImage area = FRead(event->globalPosition(), 0);
    Finish();
    const QRgb pixel = area.isNull() ? 0 : area.pixel(0, 0);
    if (qAlpha(pixel) == 0) {
        if (OnFailed) OnFailed(tr("The screen could not be read at that point."));
        return;
    }
    if (OnPicked) OnPicked(RGBToColor(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

void TScreenPicker::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (FPicking && event->key() == Qt::Key_Escape) {
        Finish();
        if (OnCancelled) OnCancelled();
    }
}

void TScreenPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::gray);
    if (!FArea.isNull()) painter.drawImage(rect(), FArea);
    // The pixel that a click takes, framed in black and white so that it
    // shows on any colour.
    const QRect centre(Radius * Zoom, Radius * Zoom, Zoom, Zoom);
    painter.setPen(Qt::black);
    painter.drawRect(centre.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(centre.adjusted(-2, -2, 1, 1));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
