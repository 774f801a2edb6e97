#pragma once
// The two sliders: the track bar and the scroll bar, with their change
// reports.

#include <QRect>
#include <QScrollBar>
#include <QSlider>

#include "platform/qt/widgets/Accessible.h"
#include "platform/qt/widgets/ControlSettings.h"
#include "platform/qt/widgets/Events.h"

// Horizontal slider. OnChange is raised for every notification while the user
// works it (each step, each movement during a drag, and the end of an
// action), also when the position did not move; never for a program write
// (setValue). Only the left button works it (and gives it the focus); the
// arrow, page and end keys work it alone or with Shift or Ctrl, and pass to
// the window with Alt. Its range, steps and position are QSlider's own.
class TTrackBar : public QSlider, public TWinControlSettings<TTrackBar> {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget* parent = nullptr);

    // The unit a screen reader reads the position in.
    void SetValueUnit(TValueUnit unit) { FValueUnit = unit; }
    TValueUnit ValueUnit() const { return FValueUnit; }

    TNotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    void Notify();
    void FlushActions();
    QRect ThumbRect() const;
    int FPendingActions = 0;
    bool FMouseAction = false;
    QRect FPaintedThumb;  // where the last paint put the thumb
    TValueUnit FValueUnit = TValueUnit::Number;
};

// Horizontal scroll bar. OnChange is raised whenever the position really
// changes, by the user or by the program (setValue, clamped to the range),
// and never otherwise. The thumb is a square as long as the bar is thick,
// whatever the range; the page step (LargeChange) is only the step of Page
// Up/Down and of a click in the channel. Only the left button works it (and
// gives it the focus); the keys as for TTrackBar. Its range, steps and
// position are QScrollBar's own.
class TScrollBar : public QScrollBar, public TWinControlSettings<TScrollBar> {
    Q_OBJECT
public:
    explicit TScrollBar(QWidget* parent = nullptr);

    // The unit a screen reader reads the position in.
    void SetValueUnit(TValueUnit unit) { FValueUnit = unit; }
    TValueUnit ValueUnit() const { return FValueUnit; }

    TNotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void initStyleOption(QStyleOptionSlider* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    // What a new position can change in the picture: the thumb's place,
    // and whether it stands at either end.
    struct TThumbLook {
        QRect Thumb;
        bool AtMin = false, AtMax = false;
        bool operator==(const TThumbLook&) const = default;
    };
    TThumbLook ThumbLook() const;
    TThumbLook FPaintedLook;  // as the last paint showed it
    TValueUnit FValueUnit = TValueUnit::Number;
};
