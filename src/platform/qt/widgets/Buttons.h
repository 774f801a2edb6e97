#pragma once
// The push button and the check box, with their accelerator letters.

#include <QCheckBox>
#include <QPushButton>

#include "platform/qt/widgets/ControlSettings.h"
#include "platform/qt/widgets/Events.h"

// Push button; "&" in the caption marks the accelerator (handled by TForm).
// Never the default button: Enter clicks only the focused button, Escape
// clicks none.
class TButton : public QPushButton, public TWinControlSettings<TButton> {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    // The accelerator letter (upper case), or a null QChar.
    QChar Accelerator() const;

    // Mouse click, Space or Enter while focused, the accelerator.
    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Two-state check box, box on the left; nothing raised. A click anywhere in
// its rectangle toggles the tick, not only on the box and the caption. The
// tick is QCheckBox's own.
class TCheckBox : public QCheckBox, public TWinControlSettings<TCheckBox> {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QChar Accelerator() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent* event) override;
};
