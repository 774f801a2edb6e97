#include "platform/qt/desktop/ScreenPicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <optional>

#include "platform/qt/desktop/PointerMove.h"
#include "platform/qt/desktop/ScreenPickerGrab.h"
#include "platform/qt/desktop/ScreenPixels.h"

namespace {

// The square of pixels read around the pointer, for the shared rules: a
// transparent pixel is off the screen.
TPickerArea AreaOf(const QImage& image, int radius) {
    TPickerArea area{.Radius = radius, .Pixels = {}};
    const int side = 2 * radius + 1;
    area.Pixels.reserve(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = image.valid(x, y) ? image.pixel(x, y) : 0;
            if (qAlpha(pixel) != 0)
                area.Pixels.emplace_back(TRGBValue{qRed(pixel), qGreen(pixel), qBlue(pixel)});
            else
                area.Pixels.emplace_back(std::nullopt);
        }
    return area;
}

TPickerKey PickerKey(int key) {
    switch (key) {
        case Qt::Key_Escape: return TPickerKey::Escape;
        case Qt::Key_Return: return TPickerKey::Return;
        case Qt::Key_Enter: return TPickerKey::Enter;
        case Qt::Key_Space: return TPickerKey::Space;
        case Qt::Key_Left: return TPickerKey::Left;
        case Qt::Key_Right: return TPickerKey::Right;
        case Qt::Key_Up: return TPickerKey::Up;
        case Qt::Key_Down: return TPickerKey::Down;
        case Qt::Key_Plus: return TPickerKey::Plus;
        case Qt::Key_Equal: return TPickerKey::Equal;
        case Qt::Key_Minus: return TPickerKey::Minus;
        case Qt::Key_BracketRight: return TPickerKey::BracketRight;
        case Qt::Key_BracketLeft: return TPickerKey::BracketLeft;
        default: return TPickerKey::Other;
    }
}

// A line one layout pixel wide just outside `inside`, filled so that it
// covers whole device pixels beside it at any scale and none of `inside`.
void FillRing(QPainter& painter, const QRect& inside, const QColor& color) {
    const QRect outside = inside.adjusted(-1, -1, 1, 1);
    painter.fillRect(QRect(outside.left(), outside.top(), outside.width(), 1), color);
    painter.fillRect(QRect(outside.left(), inside.bottom() + 1, outside.width(), 1), color);
    painter.fillRect(QRect(outside.left(), inside.top(), 1, inside.height()), color);
    painter.fillRect(QRect(inside.right() + 1, inside.top(), 1, inside.height()), color);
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
    Resize();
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

// The view is moved before the screen is read. Its new place (ViewPlace) lies
// beyond the pixels read around the pointer, and under X11 the move and
// the read go to the server in this order on one connection, so the read
// never holds the view itself, not even after a jump into the place it had:
// motion events are merged, so a move may be of any length. What the view
// moved off shows its owner's pixels once the owner has drawn them again
// (the root window's at once); the refresh reads them then.
void TScreenPicker::Follow(const QPointF& global) {
    FPointer = global;
    move(PlaceFor(global));
    const int radius = ViewRadius();
    FArea = FRead(global, radius);
    const std::optional<TColor> centre =
        FArea.isNull() ? std::nullopt : SampleColor(AreaOf(FArea, radius), SampleSize());
    FShownCode = centre && FCodeText ? FCodeText(*centre) : QString();
    update();
}

// The screen's bounds are those of the screen holding the pointer; off every
// screen, none bounds it.
QPoint TScreenPicker::PlaceFor(const QPointF& global) const {
    const QPoint pointer = global.toPoint();
    TPickerRect bounds{.Left = pointer.x(), .Top = pointer.y(), .Width = QWIDGETSIZE_MAX, .Height = QWIDGETSIZE_MAX};
    if (const QScreen* screen = QGuiApplication::screenAt(pointer)) {
        const QRect geometry = screen->geometry();
        bounds = {
            .Left = geometry.left(), .Top = geometry.top(), .Width = geometry.width(), .Height = geometry.height()};
    }
    const TPickerPoint place =
        ViewPlace({.X = pointer.x(), .Y = pointer.y()}, width(), height(), bounds, kPickerViewOffset);
    return {place.X, place.Y};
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
    // The pixels under the pointer now, not those of the last movement.
    const int radius = SampleSize() / 2;
    const QImage area = FRead(global, radius);
    Finish();
    const std::optional<TColor> color = area.isNull() ? std::nullopt : SampleColor(AreaOf(area, radius), SampleSize());
    if (!color) {
        if (OnFailed) OnFailed(tr("The screen could not be read at that point."));
        return;
    }
    if (OnPicked) OnPicked(*color);
}

void TScreenPicker::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (!FGrabbed) return;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const TPickerAction action =
        PickerActionFor(PickerKey(event->key()), mods & Qt::ShiftModifier, mods & Qt::ControlModifier);
    switch (action.Kind) {
        case TPickerAction::TKind::Cancel:
            Finish();
            if (OnCancelled) OnCancelled();
            break;
        case TPickerAction::TKind::Pick: Pick(FPointer); break;
        case TPickerAction::TKind::Move: Follow(FMove(action.Dx, action.Dy)); break;
        case TPickerAction::TKind::Zoom:
            if (FView.StepZoom(action.Steps)) Changed();
            break;
        case TPickerAction::TKind::Sample:
            if (FView.StepSample(action.Steps)) Changed();
            break;
        case TPickerAction::TKind::None: break;
    }
}

// A notch away from the user zooms in; a touchpad's small turns add up.
void TScreenPicker::wheelEvent(QWheelEvent* event) {
    event->accept();
    if (!FGrabbed) return;
    if (FView.TurnWheel(event->angleDelta().y())) Changed();
}

void TScreenPicker::Changed() {
    Resize();
    Follow(FPointer);
}

void TScreenPicker::Resize() { setFixedSize(FView.Side(), FView.Height()); }

void TScreenPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::gray);
    const QRect pixels(0, 0, width(), width());
    if (!FArea.isNull()) painter.drawImage(pixels, FArea);
    // The code under the pixels, dark on light whatever the colours around.
    const QRect strip(0, pixels.bottom() + 1, width(), kPickerCodeHeight);
    painter.fillRect(strip, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(strip, Qt::AlignCenter, FShownCode);
    // The pixels whose colour a click takes, framed in black and white so
    // that the frame shows on any colour.
    const int zoom = Zoom(), first = FView.SampleStart();
    const QRect centre(first * zoom, first * zoom, SampleSize() * zoom, SampleSize() * zoom);
    FillRing(painter, centre, Qt::black);
    FillRing(painter, centre.adjusted(-1, -1, 1, 1), Qt::white);
    FillRing(painter, rect().adjusted(1, 1, -1, -1), Qt::black);
}
