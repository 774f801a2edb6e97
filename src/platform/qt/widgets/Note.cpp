/*
 * Builds the note's tooltip-like window, places it beside its anchor within the screen, and hides
 * it by a timer that each showing starts afresh.
 */
#include "platform/qt/widgets/Note.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScreen>
#include <QToolTip>

namespace {

// Screen readers take a note as an alert, which they read when it appears.
QAccessibleInterface* NoteAccessible(const QString& className, QObject* object) {
    // Returning null for other class names leaves them to Qt's remaining factories.
    if (className != QLatin1String("TNote")) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
}

}  // namespace

TNote::TNote(QWidget* owner) : QLabel(owner->window(), Qt::ToolTip | Qt::FramelessWindowHint) {
    // The static makes the factory be installed once, with the first note, however many follow.
    static const bool installed = (QAccessible::installFactory(NoteAccessible), true);
    (void)installed;
    setObjectName(QStringLiteral("Note"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    FHide.setSingleShot(true);
    connect(&FHide, &QTimer::timeout, this, &QWidget::hide);
}

void TNote::ShowBelow(QWidget* anchor, const QString& text) {
    setText(text);
    setAccessibleName(text);
    // The placing below uses the note's width and height, so it must have the new text's size
    // first.
    adjustSize();
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height() + 2));
    if (const QScreen* screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        // With the area's bottom at 1079, an anchor 20 high at y 1050 and a note 24 high, 1072 +
        // 24 passes the bottom, so the note goes to 1024.
        if (at.y() + height() > area.bottom()) at.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height() - 2);
        // A note wider than the area starts at its left edge; qMax keeps the upper bound from
        // falling below the lower.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - width())));
    }
    move(at);
    show();
    raise();
    FHide.start(FShowMilliseconds);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
