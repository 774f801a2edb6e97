/*
 * Asks the desktop portal for a colour and turns its answer into one of three callbacks. Start
 * listens for the Response signal on the request path it expects, then sends PickColor without
 * waiting; the reply to that call gives only the request's path or an error, while the colour
 * itself comes with Response. FRequestPath ties the steps together: it is filled while an answer
 * is awaited and cleared by Unsubscribe, and late replies are recognised by comparing with it.
 * Each outcome closes the request before its callback runs, so a callback may call Start again.
 */
#include "platform/qt/desktop/PortalPicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");

// The portal's answers (org.freedesktop.portal.Request.Response).
constexpr uint kSuccess = 0;
// An answer that is neither of these two is reported as a failure.
constexpr uint kCancelled = 1;

QString CouldNotPick() { return TPortalPicker::tr("The desktop portal could not pick a colour."); }

// Rounds to the nearest step: 0.5 gives 127.5 and so 128, and 1.2 is first held to 1.0 and gives
// 255. The value must not be NaN, which the clamp lets through; Response checks that first.
int Component(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); }

}  // namespace

TPortalPicker::TPortalPicker(QObject* parent) : QObject(parent) {}

QString TPortalPicker::NoPortalMessage() {
    return tr("No colour picker answered: the desktop portal (%1) is not available in this session.").arg(kScreenshot);
}

void TPortalPicker::Start() {
    // A portal that never answered must not keep the user from asking again.
    if (Picking()) Unsubscribe();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // No request is open here, so Fail only reports, and OnFailed runs before Start returns.
        Fail(NoPortalMessage());
        return;
    }
    // The portal answers on a request object named after our unique bus name
    // and a token of ours; listening before asking means no answer is missed.
    // Only the portal's own answer is heard, not another program's on the
    // same object.
    const QString token = QStringLiteral("tintora%1").arg(++FRequests);
    // A unique name such as ":1.42" becomes "1_42", as an object path allows no colon or dot. The
    // first request then waits on /org/freedesktop/portal/desktop/request/1_42/tintora1.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    FRequestPath = QStringLiteral("%1/request/%2/%3").arg(kObject, sender, token);
    bus.connect(kService, FRequestPath, kRequest, kResponse, this, SLOT(Response(uint, QVariantMap)));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kObject, kScreenshot, QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, asked = FRequestPath](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                // This also holds when Response came before this reply: the path is then already
                // cleared, and the request is not reported a second time.
                if (FRequestPath != asked) return;  // given up for a newer request
                const QDBusPendingReply<QDBusObjectPath> reply = *w;
                if (reply.isError()) {
                    const QString name = reply.error().name();
                    const bool absent = name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                                        name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
                                        name == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface") ||
                                        name == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
                                        name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                                        name == QLatin1String("org.freedesktop.DBus.Error.Timeout");
                    Fail(absent ? NoPortalMessage()
                                : tr("The desktop portal could not pick a colour: %1.").arg(reply.error().message()));
                    return;
                }
                // Older portals choose the request object themselves.
                const QString path = reply.value().path();
                if (path != FRequestPath) {
                    Unsubscribe();
                    // Unsubscribe has emptied the path; without setting it again Picking would be
                    // false and Response would drop the answer.
                    FRequestPath = path;
                    QDBusConnection::sessionBus().connect(kService, FRequestPath, kRequest, kResponse, this,
                                                          SLOT(Response(uint, QVariantMap)));
                }
            });
}

void TPortalPicker::Response(uint response, const QVariantMap& results) {
    if (!Picking()) return;
    // Done before any callback: a Start called from one would otherwise have its new request
    // closed here.
    Unsubscribe();
    if (response == kCancelled) {
        if (OnCancelled) OnCancelled();
        return;
    }
    const QVariant color = results.value(QStringLiteral("color"));
    // A structure inside the map arrives still packed, as a QDBusArgument. A missing "color" gives
    // an invalid variant, which fails this test too.
    if (response != kSuccess || !color.canConvert<QDBusArgument>()) {
        Fail(CouldNotPick());
        return;
    }
    double r = 0, g = 0, b = 0;
    const QDBusArgument argument = color.value<QDBusArgument>();
    // The type is checked before reading, since the extraction below takes three doubles for
    // granted.
    if (argument.currentSignature() != QLatin1String("(ddd)")) {
        Fail(CouldNotPick());
        return;
    }
    argument.beginStructure();
    argument >> r >> g >> b;
    argument.endStructure();
    // Not a number or infinite is no colour, as a wrong type is none.
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b)) {
        Fail(CouldNotPick());
        return;
    }
    if (OnPicked) OnPicked(RGBToColor(Component(r), Component(g), Component(b)));
}

// The arguments must match those of the connect call, and the path is cleared last because the
// disconnect needs it.
void TPortalPicker::Unsubscribe() {
    QDBusConnection::sessionBus().disconnect(kService, FRequestPath, kRequest, kResponse, this,
                                             SLOT(Response(uint, QVariantMap)));
    FRequestPath.clear();
}

void TPortalPicker::Fail(const QString& message) {
    if (Picking()) Unsubscribe();
    if (OnFailed) OnFailed(message);
}

bool IsWaylandSession() {
    // Under XWayland Qt's platform is xcb, so the environment is asked as well; an empty
    // WAYLAND_DISPLAY counts as unset.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}
