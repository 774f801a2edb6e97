#pragma once
// Picking a colour anywhere on the screen where the program can read the
// screen itself (X11): a crosshair pointer, the pointer and the keyboard
// grabbed, and a small magnified view of the pixels around the pointer that
// follows it, with the code of the colour a pick would take. A left click
// takes the colour under the pointer; the arrow keys move the pointer one
// device pixel (ten with Shift, fifty with Ctrl) and Return, Enter or Space
// take the colour under it; Escape or a right click cancels. The wheel, + and
// - zoom the view in and out; ] and [ make the area sampled larger and
// smaller: one pixel, or the mean of a square around it, framed in the view.
// Zoom and area stay for the picker's next pick. While another program holds
// the pointer or the keyboard the pick waits a moment for them, then fails.

#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "form/PickerRules.h"
#include "platform/core/Color.h"

class TScreenPicker : public QWidget {
    Q_OBJECT
public:
    // The pixels around the pointer at a global point (ReadScreenAround's
    // contract); tests put their own screen here.
    using TScreenReader = std::function<QImage(const QPointF& global, int radius)>;
    // Moves the pointer by device pixels and gives its new global point
    // (MovePointerBy's contract); tests keep their own pointer here.
    using TPointerMover = std::function<QPointF(int dx, int dy)>;
    // Takes the pointer and the keyboard for the view, true when both are
    // held (GrabPointerAndKeyboard's contract); tests grant or refuse them.
    using TGrabber = std::function<bool(QWidget& view)>;

    TScreenPicker();
    ~TScreenPicker() override;

    void SetScreenReader(TScreenReader reader) { FRead = std::move(reader); }
    void SetPointerMover(TPointerMover mover) { FMove = std::move(mover); }
    void SetGrabber(TGrabber grabber) { FGrab = std::move(grabber); }
    // The code the magnified view shows for a colour, as the owner writes
    // codes; no code is shown without it.
    void SetCodeText(std::function<QString(TColor)> codeText) { FCodeText = std::move(codeText); }

    // Shows the magnified view and grabs the pointer and the keyboard, at
    // once or, while another program holds them, at one of the next
    // GrabAttempts tries, GrabRetryMs apart; after the last one the pick
    // fails with NoGrabMessage. A pick already under way goes on.
    void Start();
    // From Start to the pick, the cancel or the failure.
    bool Picking() const { return FPicking; }
    // The pointer and the keyboard are held: clicks and keys pick.
    bool Grabbed() const { return FGrabbed; }

    // The colour that was clicked; Start again for the next one.
    std::function<void(TColor)> OnPicked;
    // Escape or a right click.
    std::function<void()> OnCancelled;
    // A pick where the screen could not be read, or the pointer and the
    // keyboard not taken: a sentence for the user.
    std::function<void(const QString& message)> OnFailed;
    static QString NoGrabMessage();

    // A shortcut daemon holds the keyboard until its key is released, a menu
    // of another program the pointer until it closes: about a second.
    static constexpr int GrabAttempts = 21;
    static constexpr int GrabRetryMs = 50;
    // While picking, the view is read again this often (kPickerRefreshMs).
    static constexpr int RefreshMs = kPickerRefreshMs;

    // The zoom, the area sampled and the view's size follow the rules every
    // picker shares (PickerRules.h).
    int Zoom() const { return FView.Zoom(); }
    int SampleSize() const { return FView.SampleSize(); }
    // Device pixels on each side of the pointer's in the magnified view.
    int ViewRadius() const { return FView.Radius(); }
    // The code the magnified view shows now: of the colour a pick would take.
    QString ShownCode() const { return FShownCode; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TryGrab();
    void Follow(const QPointF& global);
    QPoint PlaceFor(const QPointF& global) const;
    void Pick(const QPointF& global);
    // After the zoom or the area changed: the view is sized and read again.
    void Changed();
    void Resize();
    void Finish();
    TScreenReader FRead;
    TPointerMover FMove;
    TGrabber FGrab;
    std::function<QString(TColor)> FCodeText;
    QImage FArea;      // the pixels around the pointer, last read
    QPointF FPointer;  // where the pointer was, last followed
    QString FShownCode;
    bool FPicking = false;
    bool FGrabbed = false;
    int FGrabTries = 0;  // of this pick
    TMagnifiedView FView;
    QTimer FGrabRetry;
    QTimer FRefresh;
};
