#include "platform/qt/desktop/ScreenPicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "model/AreaMean.h"

#include "platform/qt/desktop/PointerMove.h"
#include "platform/qt/desktop/ScreenPickerGrab.h"
#include "platform/qt/desktop/ScreenPixels.h"

namespace {

// The view stands this far from the pointer, so that it is never among the
// pixels it shows.
constexpr int kOffset = 24;
// The strip under the magnified pixels that holds the code.
constexpr int kCodeHeight = 20;
// Device pixels an arrow key moves the pointer, with Shift, and with Ctrl.
constexpr int kStep = 1;
constexpr int kShiftStep = 10;
constexpr int kCtrlStep = 50;
// The wheel's turn of one notch.
constexpr int kWheelNotch = 120;

// The colour of the square of pixels `radius` around `centre` in an area read
// from the screen: the mean of those that were readable, none if none was.
std::optional<TColor> ColorOf(const QImage& area, QPoint centre, int radius) {
    std::vector<TRGBValue> pixels;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (!area.valid(x, y)) continue;
            const QRgb pixel = area.pixel(x, y);
            if (qAlpha(pixel) != 0) pixels.push_back({qRed(pixel), qGreen(pixel), qBlue(pixel)});
        }
    const std::optional<TRGBValue> mean = AreaMean(pixels);
    if (!mean) return std::nullopt;
    return RGBToColor(mean->R, mean->G, mean->B);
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

// The index in `values` of `value`.
template <std::size_t N>
int IndexOf(const int (&values)[N], int value) {
    return static_cast<int>(std::find(std::begin(values), std::end(values), value) - std::begin(values));
}

}  // namespace

TScreenPicker::TScreenPicker()
    : QWidget(nullptr,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      FRead(ReadScreenAround),
      FMove(MovePointerBy),
      FGrab(GrabPointerAndKeyboard),
      FZoom(IndexOf(Zooms, DefaultZoom)),
      FSample(IndexOf(SampleSizes, DefaultSampleSize)) {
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
    const int radius = ViewRadius();
    FArea = FRead(global, radius);
    const std::optional<TColor> centre =
        FArea.isNull() ? std::nullopt : ColorOf(FArea, QPoint(radius, radius), SampleSize() / 2);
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
    // The pixels under the pointer now, not those of the last movement.
    const int radius = SampleSize() / 2;
    const QImage area = FRead(global, radius);
    Finish();
    const std::optional<TColor> color = area.isNull() ? std::nullopt : ColorOf(area, QPoint(radius, radius), radius);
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
    const int step = mods & Qt::ControlModifier ? kCtrlStep : mods & Qt::ShiftModifier ? kShiftStep : kStep;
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
        // + is Shift and = on many keyboards.
        case Qt::Key_Plus:
        case Qt::Key_Equal: StepZoom(1); break;
        case Qt::Key_Minus: StepZoom(-1); break;
        case Qt::Key_BracketRight: StepSample(1); break;
        case Qt::Key_BracketLeft: StepSample(-1); break;
        default: break;
    }
}

// A notch away from the user zooms in; a touchpad's small turns add up.
void TScreenPicker::wheelEvent(QWheelEvent* event) {
    event->accept();
    if (!FGrabbed) return;
    FWheel += event->angleDelta().y();
    const int notches = FWheel / kWheelNotch;
    FWheel -= notches * kWheelNotch;
    if (notches != 0) StepZoom(notches);
}

void TScreenPicker::StepZoom(int by) {
    const int zoom = std::clamp(FZoom + by, 0, static_cast<int>(std::size(Zooms)) - 1);
    if (zoom == FZoom) return;
    FZoom = zoom;
    Resize();
    Follow(FPointer);
}

void TScreenPicker::StepSample(int by) {
    const int sample = std::clamp(FSample + by, 0, static_cast<int>(std::size(SampleSizes)) - 1);
    if (sample == FSample) return;
    FSample = sample;
    Resize();
    Follow(FPointer);
}

int TScreenPicker::ViewRadius() const { return std::max((ViewSide / Zoom() - 1) / 2, SampleSize() / 2 + 1); }

void TScreenPicker::Resize() {
    const int side = (2 * ViewRadius() + 1) * Zoom();
    setFixedSize(side, side + kCodeHeight);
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
    // The pixels whose colour a click takes, framed in black and white so
    // that the frame shows on any colour.
    const int zoom = Zoom(), first = ViewRadius() - SampleSize() / 2;
    const QRect centre(first * zoom, first * zoom, SampleSize() * zoom, SampleSize() * zoom);
    FillRing(painter, centre, Qt::black);
    FillRing(painter, centre.adjusted(-1, -1, 1, 1), Qt::white);
    FillRing(painter, rect().adjusted(1, 1, -1, -1), Qt::black);
}
