#pragma once
// A brief note beside a control, in the style of a tooltip: it shows a
// sentence for a few seconds and goes by itself, takes neither the focus nor
// the keyboard, and is announced to screen readers as an alert.

#include <QLabel>
#include <QTimer>

class TNote : public QLabel {
    Q_OBJECT
public:
    // How long a note stays.
    static constexpr int kShowMilliseconds = 3000;

    // How long the notes shown from now on stay: kShowMilliseconds, unless a
    // test that waits for a note to go has set a shorter time.
    static int ShowMilliseconds() { return FShowMilliseconds; }
    static void SetShowMilliseconds(int milliseconds) { FShowMilliseconds = milliseconds; }

    // A window of its own, owned by `owner`'s window.
    explicit TNote(QWidget* owner);

    // Shows `text` just below `anchor` (over it at the screen's bottom),
    // replacing a note still shown, and announces it.
    void ShowBelow(QWidget* anchor, const QString& text);

private:
    static inline int FShowMilliseconds = kShowMilliseconds;
    QTimer FHide;
};
