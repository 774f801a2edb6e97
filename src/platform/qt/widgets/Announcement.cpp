/*
 * Keeps one hidden child widget per window, whose accessible name carries the sentence to be read.
 * Announce finds or creates it, and the widget then shows itself with the new name and hides again
 * by its timer.
 */
#include "platform/qt/widgets/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/qt/widgets/Note.h"

namespace {

// The announcement's object: a widget of no size in the window.
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncement(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("qt_announcement"));  // not one of the layout's controls
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        FHide.setSingleShot(true);
        connect(&FHide, &QTimer::timeout, this, &QWidget::hide);
    }

    void Say(const QString& text) {
        // Shown anew, so that the reader hears a repeated sentence again.
        hide();
        // Named while hidden, so that the reader finds the new sentence when the widget appears.
        setAccessibleName(text);
        show();
        // Starting a running timer begins its time anew, so a second sentence is not cut short by
        // the first one's.
        FHide.start(TNote::ShowMilliseconds());
    }

private:
    QTimer FHide;
};

QAccessibleInterface* AnnouncementAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("TAnnouncement")) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

void Announce(QWidget* window, const QString& text) {
    // Installed before the widget is first shown, when Qt may ask for its interface.
    static const bool installed = (QAccessible::installFactory(AnnouncementAccessible), true);
    (void)installed;
    auto* announcement = window->findChild<TAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement) announcement = new TAnnouncement(window);
    announcement->Say(text);
}

#include "Announcement.moc"
