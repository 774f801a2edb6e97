// A stand-in for the desktop portal's colour picker on the session bus, for
// the tests: answers PickColor on org.freedesktop.portal.Screenshot like the
// real portal, with a Response signal on the request object. "impostor"
// answers as "color" does, but another connection of the bus, which is no
// portal, first sends a Response of the complementary colour on the same
// request object.
// Usage: tintora-fake-portal color R G B | impostor R G B | cancel | error
// R, G and B as numbers, "nan" and "inf" among them.
// Prints "ready" once its name is on the bus.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>

namespace {

class TFakeScreenshot : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    TFakeScreenshot(uint response, double r, double g, double b, bool impostor)
        : FResponse(response), FR(r), FG(g), FB(b), FImpostor(impostor) {}

public slots:
    QDBusObjectPath PickColor(const QString& /*parentWindow*/, const QVariantMap& options,
                              const QDBusMessage& message) {
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        // The answer comes after the reply, as the user's pick would.
        QTimer::singleShot(0, this, [this, path] {
            if (FImpostor) {
                QDBusConnection other =
                    QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("impostor"));
                other.send(Response(path, 1 - FR, 1 - FG, 1 - FB));
                // A round trip: the bus has passed the impostor's answer on
                // before the portal's own.
                other.call(QDBusMessage::createMethodCall(
                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                    QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
            }
            QDBusConnection::sessionBus().send(Response(path, FR, FG, FB));
        });
        return QDBusObjectPath(path);
    }

private:
    QDBusMessage Response(const QString& path, double r, double g, double b) const {
        QVariantMap results;
        if (FResponse == 0) {
            QDBusArgument color;
            color.beginStructure();
            color << r << g << b;
            color.endStructure();
            results.insert(QStringLiteral("color"), QVariant::fromValue(color));
        }
        QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << FResponse << results;
        return signal;
    }

    uint FResponse;
    double FR, FG, FB;
    bool FImpostor;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    uint response = 0;
    if (mode == QLatin1String("cancel"))
        response = 1;
    else if (mode == QLatin1String("error"))
        response = 2;
    else if ((mode != QLatin1String("color") && mode != QLatin1String("impostor")) || args.size() != 5) {
        std::fprintf(stderr, "usage: tintora-fake-portal color R G B | impostor R G B | cancel | error\n");
        return 2;
    }
    TFakeScreenshot screenshot(response, args.value(2).toDouble(), args.value(3).toDouble(), args.value(4).toDouble(),
                               mode == QLatin1String("impostor"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &screenshot,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "tintora-fake-portal: cannot register on the session bus\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "FakePortal.moc"
