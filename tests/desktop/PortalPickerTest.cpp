// The desktop portal's colour picker against a fake portal on a private
// session bus (the test runs under dbus-run-session): a picked colour, a
// cancel, a failure, and no portal at all.

#include "platform/desktop/PortalPicker.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <optional>

namespace {

struct TOutcome {
    std::optional<TColor> picked;
    bool cancelled = false;
    std::optional<QString> failure;
    bool Done() const { return picked || cancelled || failure; }
};

// Runs one pick to its end (bounded by QTRY's timeout).
TOutcome Pick() {
    TPortalPicker picker;
    TOutcome outcome;
    picker.OnPicked = [&](TColor c) { outcome.picked = c; };
    picker.OnCancelled = [&] { outcome.cancelled = true; };
    picker.OnFailed = [&](const QString& m) { outcome.failure = m; };
    picker.Start();
    if (!QTest::qWaitFor([&] { return outcome.Done(); }, 10000)) qWarning("the pick did not end");
    return outcome;
}

}  // namespace

class PortalPickerTest : public QObject {
    Q_OBJECT

    QProcess portal;

    // Starts the fake portal with the given arguments and waits for its name.
    bool StartPortal(const QStringList& arguments) {
        portal.setProgram(QStringLiteral(TINTORA_FAKE_PORTAL));
        portal.setArguments(arguments);
        portal.start();
        return portal.waitForReadyRead(10000) && portal.readLine().trimmed() == "ready";
    }

private slots:
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run under dbus-run-session"); }

    void cleanup() {
        if (portal.state() != QProcess::NotRunning) {
            portal.kill();
            portal.waitForFinished(10000);
        }
    }

    void pickedColourIsTaken_data() {
        QTest::addColumn<QStringList>("components");
        QTest::addColumn<int>("expected");
        QTest::newRow("3366cc") << QStringList{"0.2", "0.4", "0.8"} << int(RGBToColor(0x33, 0x66, 0xCC));
        QTest::newRow("ends") << QStringList{"0", "1", "0.5"} << int(RGBToColor(0, 255, 128));
        QTest::newRow("outside the range") << QStringList{"-0.5", "2", "nan"} << int(RGBToColor(0, 255, 0));
    }

    void pickedColourIsTaken() {
        QFETCH(QStringList, components);
        QFETCH(int, expected);
        QVERIFY(StartPortal(QStringList{"color"} + components));
        const TOutcome outcome = Pick();
        QVERIFY(outcome.picked.has_value());
        QCOMPARE(*outcome.picked, TColor(expected));
        // A second pick runs as the first.
        QCOMPARE(Pick().picked, outcome.picked);
    }

    // Only the portal's own answer counts: another program on the bus that
    // answers first on the request object is not heard.
    void answerOfAnotherSenderIsIgnored() {
        QVERIFY(StartPortal({"impostor", "0.2", "0.4", "0.8"}));
        const TOutcome outcome = Pick();
        QVERIFY(outcome.picked.has_value());
        QCOMPARE(*outcome.picked, RGBToColor(0x33, 0x66, 0xCC));
    }

    void cancelReportsNothingPicked() {
        QVERIFY(StartPortal({"cancel"}));
        const TOutcome outcome = Pick();
        QVERIFY(outcome.cancelled);
        QVERIFY(!outcome.picked && !outcome.failure);
    }

    void portalErrorIsReported() {
        QVERIFY(StartPortal({"error"}));
        const TOutcome outcome = Pick();
        QVERIFY(outcome.failure.has_value());
        QVERIFY(!outcome.picked);
        QVERIFY(*outcome.failure != TPortalPicker::NoPortalMessage());
    }

    void noPortalSaysSo() {
        const TOutcome outcome = Pick();
        QCOMPARE(outcome.failure, std::optional<QString>(TPortalPicker::NoPortalMessage()));
        QVERIFY(!outcome.picked && !outcome.cancelled);
    }
};

QTEST_MAIN(PortalPickerTest)
#include "PortalPickerTest.moc"
