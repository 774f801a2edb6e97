#pragma once
// Picking a colour anywhere on the screen where the program can read the
// screen itself (X11): a crosshair pointer, the pointer and the keyboard
// grabbed, and a small magnified view of the pixels around the pointer that
// follows it. A left click takes the pixel under the pointer; Escape or a
// right click cancels.

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>

#include "platform/Color.h"

class TScreenPicker : public QWidget {
    Q_OBJECT
public:
    // The pixels around the pointer at a global point (ReadScreenAround's
    // contract); tests put their own screen here.
    using TScreenReader = std::function<QImage(const QPointF& global, int radius)>;

    TScreenPicker();
    ~TScreenPicker() override;

    void SetScreenReader(TScreenReader reader) { FRead = std::move(reader); }

    // Shows the magnified view and grabs the pointer and the keyboard. A pick
    // already under way goes on.
    void Start();
    bool Picking() const { return FPicking; }

    // The colour of the pixel that was clicked; Start again for the next one.
    std::function<void(TColor)> OnPicked;
    // Escape or a right click.
    std::function<void()> OnCancelled;
    // A click where the screen could not be read: a sentence for the user.
    std::function<void(const QString& message)> OnFailed;

    // Device pixels on each side of the pointer in the magnified view.
    static constexpr int Radius = 5;
    // Screen pixels per magnified pixel.
    static constexpr int Zoom = 8;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow(const QPointF& global);
    void Finish();
    TScreenReader FRead;
    QImage FArea;  // the pixels around the pointer, last read
    bool FPicking = false;
};
