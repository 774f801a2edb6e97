#pragma once
// Picking a colour through the desktop portal (org.freedesktop.portal
// .Screenshot, method PickColor) over the D-Bus session bus: the way a
// program reaches other programs' pixels in a Wayland session, where it runs
// through XWayland and cannot read the screen itself.

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "platform/core/Color.h"

class TPortalPicker : public QObject {
    Q_OBJECT
public:
    explicit TPortalPicker(QObject* parent = nullptr);

    // Asks the portal; returns at once, the answer comes through one of the
    // three events below. A request still unanswered is given up.
    void Start();
    bool Picking() const { return !FRequestPath.isEmpty(); }

    std::function<void(TColor)> OnPicked;
    // The user cancelled in the portal's own picker.
    std::function<void()> OnCancelled;
    // No portal answered, or it failed: a sentence for the user.
    std::function<void(const QString& message)> OnFailed;

    // The message when no portal answers.
    static QString NoPortalMessage();

private slots:
    void Response(uint response, const QVariantMap& results);

private:
    void Fail(const QString& message);
    void Unsubscribe();
    QString FRequestPath;  // the request object whose Response is awaited
    int FRequests = 0;
};

// Whether the program runs in a Wayland session (also through XWayland),
// judged from the session's environment.
bool IsWaylandSession();
