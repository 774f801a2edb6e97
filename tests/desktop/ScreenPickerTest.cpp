// The screen picker's window on the offscreen platform, with a test screen in
// place of the real one: a click takes the pixel under the pointer, Escape
// and a right click cancel, the magnified view shows the pixels around the
// pointer.

#include "platform/desktop/ScreenPicker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <optional>

namespace {

// A test screen: every device pixel has its own colour, red from x and green
// from y; nothing beyond x or y 255.
QRgb ScreenPixel(int x, int y) {
    return x < 0 || y < 0 || x > 255 || y > 255 ? qRgba(0, 0, 0, 0) : qRgb(x, y, 0x5A);
}

QImage TestScreenAround(const QPointF& global, int radius) {
    const QPoint centre(qFloor(global.x()), qFloor(global.y()));
    QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            area.setPixel(dx + radius, dy + radius, ScreenPixel(centre.x() + dx, centre.y() + dy));
    return area;
}

}  // namespace

class ScreenPickerTest : public QObject {
    Q_OBJECT

    TScreenPicker* picker = nullptr;
    std::optional<TColor> picked;
    int cancels = 0;
    QStringList failures;

    // The picker's local point that lies at a global one.
    QPoint At(QPoint global) const { return picker->mapFromGlobal(global); }

    // A pointer movement to a global point, as the grab delivers it.
    void MoveTo(QPoint global) {
        QMouseEvent move(QEvent::MouseMove, QPointF(At(global)), QPointF(global), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(picker, &move);
    }

private slots:
    void init() {
        picker = new TScreenPicker;
        picker->SetScreenReader(TestScreenAround);
        picked.reset();
        cancels = 0;
        failures.clear();
        picker->OnFailed = [this](const QString& m) { failures << m; };
        picker->OnPicked = [this](TColor c) { picked = c; };
        picker->OnCancelled = [this] { ++cancels; };
        picker->Start();
        QVERIFY(picker->Picking());
        QVERIFY(picker->isVisible());
        QCOMPARE(QWidget::mouseGrabber(), picker);
        QCOMPARE(QWidget::keyboardGrabber(), picker);
    }

    void cleanup() { delete picker; }

    void clickTakesThePixelUnderThePointer_data() {
        QTest::addColumn<QPoint>("global");
        QTest::newRow("origin") << QPoint(0, 0);
        QTest::newRow("inside") << QPoint(17, 200);
        QTest::newRow("far corner") << QPoint(255, 255);
    }

    void clickTakesThePixelUnderThePointer() {
        QFETCH(QPoint, global);
        MoveTo(global);
        QTest::mouseClick(picker, Qt::LeftButton, {}, At(global));
        QVERIFY(picked.has_value());
        QCOMPARE(*picked, RGBToColor(global.x(), global.y(), 0x5A));
        QCOMPARE(cancels, 0);
        QVERIFY(!picker->Picking());
        QVERIFY(!picker->isVisible());
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(!QWidget::keyboardGrabber());
        QVERIFY(failures.isEmpty());
    }

    void cancelTakesNothing_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("right click") << false;
    }

    void cancelTakesNothing() {
        QFETCH(bool, byEscape);
        if (byEscape)
            QTest::keyClick(picker, Qt::Key_Escape);
        else
            QTest::mouseClick(picker, Qt::RightButton, {}, At(QPoint(10, 10)));
        QCOMPARE(cancels, 1);
        QVERIFY(!picker->Picking());
        // A later click is nobody's pick.
        QTest::mouseClick(picker, Qt::LeftButton, {}, At(QPoint(10, 10)));
        QVERIFY(!picked.has_value());
        QCOMPARE(cancels, 1);
    }

    void otherKeysAndButtonsGoOnPicking() {
        QTest::keyClick(picker, Qt::Key_A);
        QTest::mouseClick(picker, Qt::MiddleButton, {}, At(QPoint(3, 4)));
        QVERIFY(picker->Picking());
        QTest::mouseClick(picker, Qt::LeftButton, {}, At(QPoint(3, 4)));
        QCOMPARE(picked, std::optional<TColor>(RGBToColor(3, 4, 0x5A)));
    }

    void nothingReadableIsReported() {
        QTest::mouseClick(picker, Qt::LeftButton, {}, At(QPoint(300, 10)));
        QVERIFY(!picked.has_value());
        QCOMPARE(cancels, 0);
        QCOMPARE(failures, QStringList{"The screen could not be read at that point."});
        QVERIFY(!picker->Picking());
    }

    void magnifiedViewShowsThePixelsAroundThePointer() {
        const QPoint global(100, 50);
        MoveTo(global);
        QVERIFY(!picker->geometry().contains(global));
        const QImage view = picker->grab().toImage();
        const int z = TScreenPicker::Zoom, r = TScreenPicker::Radius;
        // The middle of each magnified pixel: the pointer's, and one to the
        // upper left.
        QCOMPARE(view.pixel(r * z + z / 2, r * z + z / 2), ScreenPixel(100, 50));
        QCOMPARE(view.pixel((r - 3) * z + z / 2, (r - 2) * z + z / 2), ScreenPixel(97, 48));
    }
};

QTEST_MAIN(ScreenPickerTest)
#include "ScreenPickerTest.moc"
