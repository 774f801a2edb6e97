#include "platform/desktop/ScreenPicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <optional>

#include "platform/desktop/PointerMove.h"
#include "platform/desktop/ScreenPickerGrab.h"
#include "platform/desktop/ScreenPixels.h"

namespace {

// The view stands this far from the pointer, so that it is never among the
// pixels it shows.
constexpr int kOffset = 24;
// The strip under the magnified pixels that holds the code.
constexpr int kCodeHeight = 20;
// Device pixels an arrow key moves the pointer, and with Shift.
constexpr int kStep = 1;
constexpr int kShiftStep = 10;

// The colour of a pixel read from the screen; none where it was unreadable.
std::optional<TColor> ColorOf(QRgb pixel) {
    if (qAlpha(pixel) == 0) return std::nullopt;
    return RGBToColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

}  // namespace

TScreenPicker::TScreenPicker()
    : QWidget(nullptr,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      FRead(ReadScreenAround),
      FMove(MovePointerBy),
      FGrab(GrabPointerAndKeyboard) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Its own title, so that the window is never taken for the program's.
    setWindowTitle(tr("Pick a colour"));
    setFixedSize((2 * Radius + 1) * Zoom, (2 * Radius + 1) * Zoom + kCodeHeight);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    FGrabRetry.setSingleShot(true);
    FGrabRetry.setInterval(GrabRetryMs);
    connect(&FGrabRetry, &QTimer::timeout, this, &TScreenPicker::TryGrab);
    FRefresh.setInterval(RefreshMs);
    connect(&FRefresh, &QTimer::timeout, this, [this] { Follow(FPointer); });
}

TScreenPicker::~TScreenPicker() = default;

QString TScreenPicker::NoGrabMessage() {
    return tr("Another program holds the pointer or the keyboard, so no colour can be picked now.");
}

void TScreenPicker::Start() {
    if (FPicking) return;
    FPicking = true;
    FGrabTries = 0;
    Follow(QCursor::pos());
    show();
    raise();
    FRefresh.start();
    TryGrab();
}

void TScreenPicker::TryGrab() {
    if (!FPicking || FGrabbed) return;
    if (FGrab(*this)) {
        FGrabbed = true;
        return;
    }
    if (++FGrabTries < GrabAttempts) {
        FGrabRetry.start();
        return;
    }
    Finish();
    if (OnFailed) OnFailed(NoGrabMessage());
}

void TScreenPicker::Finish() {
    FPicking = false;
    FGrabbed = false;
    FGrabRetry.stop();
    FRefresh.stop();
    releaseKeyboard();
    releaseMouse();
    hide();
}

// The view is moved before the screen is read. Its new place is kOffset from
// the pointer, beyond the pixels read around it, and under X11 the move and
// the read go to the server in this order on one connection, so the read
// never holds the view itself, not even after a jump into the place it had:
// motion events are merged, so a move may be of any length. What the view
// moved off shows its owner's pixels once the owner has drawn them again
// (the root window's at once); the refresh reads them then.
void TScreenPicker::Follow(const QPointF& global) {
    FPointer = global;
    move(PlaceFor(global));
    FArea = FRead(global, Radius);
    const std::optional<TColor> centre = FArea.isNull() ? std::nullopt : ColorOf(FArea.pixel(Radius, Radius));
    FShownCode = centre && FCodeText ? FCodeText(*centre) : QString();
    update();
}

// Below and to the right of the pointer, or on the other side where the
// screen ends.
QPoint TScreenPicker::PlaceFor(const QPointF& global) const {
    QPoint place = global.toPoint() + QPoint(kOffset, kOffset);
    if (const QScreen* screen = QGuiApplication::screenAt(global.toPoint())) {
        const QRect bounds = screen->geometry();
        if (place.x() + width() > bounds.right()) place.rx() = global.toPoint().x() - kOffset - width();
        if (place.y() + height() > bounds.bottom()) place.ry() = global.toPoint().y() - kOffset - height();
    }
    return place;
}

void TScreenPicker::mouseMoveEvent(QMouseEvent* event) {
    if (FPicking) Follow(event->globalPosition());
    event->accept();
}

void TScreenPicker::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TScreenPicker::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!FGrabbed) return;
    if (event->button() == Qt::RightButton) {
        Finish();
        if (OnCancelled) OnCancelled();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    Pick(event->globalPosition());
}

void TScreenPicker::Pick(const QPointF& global) {
    // The pixel under the pointer now, not the one of the last movement.
    const QImage area = FRead(global, 0);
    Finish();
    const std::optional<TColor> color = area.isNull() ? std::nullopt : ColorOf(area.pixel(0, 0));
    if (!color) {
        if (OnFailed) OnFailed(tr("The screen could not be read at that point."));
        return;
    }
    if (OnPicked) OnPicked(*color);
}

void TScreenPicker::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (!FGrabbed) return;
    const int step = event->modifiers() & Qt::ShiftModifier ? kShiftStep : kStep;
    switch (event->key()) {
        case Qt::Key_Escape:
            Finish();
            if (OnCancelled) OnCancelled();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: Pick(FPointer); break;
        case Qt::Key_Left: Follow(FMove(-step, 0)); break;
        case Qt::Key_Right: Follow(FMove(step, 0)); break;
        case Qt::Key_Up: Follow(FMove(0, -step)); break;
        case Qt::Key_Down: Follow(FMove(0, step)); break;
        default: break;
    }
}

void TScreenPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::gray);
    const QRect pixels(0, 0, width(), width());
    if (!FArea.isNull()) painter.drawImage(pixels, FArea);
    // The code under the pixels, dark on light whatever the colours around.
    const QRect strip(0, pixels.bottom() + 1, width(), kCodeHeight);
    painter.fillRect(strip, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(strip, Qt::AlignCenter, FShownCode);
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
