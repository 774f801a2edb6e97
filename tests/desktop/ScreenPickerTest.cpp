// The screen picker's window on the offscreen platform, with a test screen in
// place of the real one: a click takes the pixel under the pointer, Escape
// and a right click cancel, the magnified view shows the pixels around the
// pointer, and the keyboard moves the pointer by device pixels and picks.

#include "platform/desktop/ScreenPicker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <optional>

namespace {

// A test screen: every device pixel has its own colour, red from x and green
// from y; nothing beyond x or y 255.
QRgb ScreenPixel(int x, int y) {
    // The alpha tells a readable pixel from none: points within 0..255 are opaque, points beyond
    // come back wholly transparent. (3, 4) gives red 3, green 4, blue 0x5A, so a pick that is off
    // by one pixel in either direction shows up as a different colour.
    return x < 0 || y < 0 || x > 255 || y > 255 ? qRgba(0, 0, 0, 0) : qRgb(x, y, 0x5A);
}

// Stands in for the screen reader: returns the square of pixels around a global point, with the
// pixel that holds the point in the middle, at (radius, radius). Rounding is downwards, so a
// fractional point maps to the pixel it lies in, also left of or above zero: -0.5 belongs to pixel
// -1, not 0.
QImage TestScreenAround(const QPointF& global, int radius) {
    const QPoint centre(qFloor(global.x()), qFloor(global.y()));
    // The odd side length gives the square a single middle pixel. The format must carry alpha, or
    // pixels beyond the test screen would look like black ones.
    QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            area.setPixel(dx + radius, dy + radius, ScreenPixel(centre.x() + dx, centre.y() + dy));
    return area;
}

}  // namespace

// Each test begins with a new picker that init() has already started, and reads the result from
// the members that the picker's callbacks fill. A test therefore sends input only and never calls
// Start() itself.
class ScreenPickerTest : public QObject {
    Q_OBJECT

    TScreenPicker* picker = nullptr;
    // Empty until a pick arrives, so that no colour value has to double as "nothing picked".
    std::optional<TColor> picked;
    // A count rather than a flag, so that a second report of the same cancel would be noticed.
    int cancels = 0;
    QStringList failures;

    // The test's pointer, moved by the keyboard within the test screen.
    QPoint pointer;

    // The picker's local point that lies at a global one.
    QPoint At(QPoint global) const { return picker->mapFromGlobal(global); }

    // A pointer movement to a global point, as the grab delivers it.
    void MoveTo(QPoint global) {
        // The local point is worked out anew for each event, because the picker's window may have
        // moved since the last one. sendEvent() delivers at once, so the picker has handled the
        // movement when MoveTo() returns.
        QMouseEvent move(QEvent::MouseMove, QPointF(At(global)), QPointF(global), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(picker, &move);
    }

private slots:
    // Reader, mover, code text and callbacks are all in place before Start(), so no input can
    // reach a picker that still lacks one of them. The checks at the end make sure that both grabs
    // are held; the tests rely on input going to the picker.
    void init() {
        picker = new TScreenPicker;
        picker->SetScreenReader(TestScreenAround);
        // Returns the point actually reached, not the one asked for: from x 3 a step of -10 gives
        // 0. The picker has to go on from that returned point.
        picker->SetPointerMover([this](int dx, int dy) {
            pointer = QPoint(std::clamp(pointer.x() + dx, 0, 255), std::clamp(pointer.y() + dy, 0, 255));
            return QPointF(pointer);
        });
        // Plain hexadecimal of the whole TColor value, without padding. The tests build the
        // expected text with the same expression.
        picker->SetCodeText([](TColor c) { return QString::number(c, 16); });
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

    // The two corners are the first and last readable pixels of the test screen.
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
        // A finished pick must hide the window and release both grabs; a grab left behind would
        // keep input from the application's other widgets.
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

    // Both ways of cancelling must end the pick with exactly one report. The click sent afterwards
    // checks that the ended picker neither takes a colour nor reports a second cancel.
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

    // The middle click falls on the same point as the left click that follows, so it is the button
    // alone that decides whether a colour is taken.
    void otherKeysAndButtonsGoOnPicking() {
        QTest::keyClick(picker, Qt::Key_A);
        QTest::mouseClick(picker, Qt::MiddleButton, {}, At(QPoint(3, 4)));
        QVERIFY(picker->Picking());
        QTest::mouseClick(picker, Qt::LeftButton, {}, At(QPoint(3, 4)));
        QCOMPARE(picked, std::optional<TColor>(RGBToColor(3, 4, 0x5A)));
    }

    // x 300 lies beyond the test screen, where the reader gives a transparent pixel. The pick
    // still ends, through OnFailed alone: neither a colour nor a cancel is reported.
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
        // The window has to keep clear of the pointer, or it would cover the very pixel to be
        // picked.
        QVERIFY(!picker->geometry().contains(global));
        const QImage view = picker->grab().toImage();
        // Magnified pixel r is the pointer's; it begins at r * z, and z / 2 more reaches its
        // middle. With a zoom of 8 and a radius of 5, say, that would be 5 * 8 + 4 = 44. Three
        // cells left and two up must then show (97, 48).
        const int z = TScreenPicker::Zoom, r = TScreenPicker::Radius;
        // The middle of each magnified pixel: the pointer's, and one to the
        // upper left.
        QCOMPARE(view.pixel(r * z + z / 2, r * z + z / 2), ScreenPixel(100, 50));
        QCOMPARE(view.pixel((r - 3) * z + z / 2, (r - 2) * z + z / 2), ScreenPixel(97, 48));
    }

    void keysMoveThePointerAndPick_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QList<int>>("keys");  // each a key with its modifiers
        QTest::addColumn<int>("pickKey");
        QTest::addColumn<QPoint>("target");
        // Held as an int, so that a bitwise or with a key gives a plain int for the list.
        const int shift = Qt::ShiftModifier;
        QTest::newRow("right, Return") << QPoint(100, 50) << QList<int>{Qt::Key_Right} << int(Qt::Key_Return)
                                       << QPoint(101, 50);
        QTest::newRow("left, up, Space") << QPoint(100, 50) << QList<int>{Qt::Key_Left, Qt::Key_Up}
                                         << int(Qt::Key_Space) << QPoint(99, 49);
        // With Shift an arrow moves ten pixels instead of one: y goes from 50 to 60.
        QTest::newRow("Shift+down, Enter") << QPoint(100, 50) << QList<int>{shift | Qt::Key_Down}
                                           << int(Qt::Key_Enter) << QPoint(100, 60);
        // Ten left and one right: 100 - 10 + 1 = 91.
        QTest::newRow("Shift+left, right") << QPoint(100, 50) << QList<int>{shift | Qt::Key_Left, Qt::Key_Right}
                                           << int(Qt::Key_Return) << QPoint(91, 50);
        QTest::newRow("no move") << QPoint(7, 8) << QList<int>{} << int(Qt::Key_Return) << QPoint(7, 8);
        // x goes from 3 to 0 instead of -7; y goes from 250 to 255 instead of 260, and one more
        // step down leaves it there.
        QTest::newRow("edges clamp") << QPoint(3, 250)
                                     << QList<int>{shift | Qt::Key_Left, shift | Qt::Key_Down, Qt::Key_Down}
                                     << int(Qt::Key_Return) << QPoint(0, 255);
    }

    void keysMoveThePointerAndPick() {
        QFETCH(QPoint, from);
        QFETCH(QList<int>, keys);
        QFETCH(int, pickKey);
        QFETCH(QPoint, target);
        // The mover counts from this member and the picker learns its place from the movement
        // event, so both must start at the same point.
        pointer = from;
        MoveTo(from);
        for (int key : keys) {
            // Splits the combined number again into the key and its modifiers.
            QTest::keyClick(picker, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
            QVERIFY(picker->Picking());
        }
        QCOMPARE(pointer, target);
        // The view follows the pointer and shows the code a pick takes.
        const QImage view = picker->grab().toImage();
        const int z = TScreenPicker::Zoom, r = TScreenPicker::Radius;
        QCOMPARE(view.pixel(r * z + z / 2, r * z + z / 2), ScreenPixel(target.x(), target.y()));
        const TColor expected = RGBToColor(target.x(), target.y(), 0x5A);
        // The code on show must belong to the pixel that the pick key takes next, without any
        // mouse event in between.
        QCOMPARE(picker->ShownCode(), QString::number(expected, 16));
        QTest::keyClick(picker, Qt::Key(pickKey));
        QCOMPARE(picked, std::optional<TColor>(expected));
        QVERIFY(!picker->Picking());
        QVERIFY(!QWidget::keyboardGrabber());
        QCOMPARE(cancels, 0);
    }

    // An unreadable point gives an empty code, not that of a black pixel, and the code returns as
    // soon as the pointer is over a readable one.
    void noCodeWhereTheScreenIsUnreadable() {
        MoveTo(QPoint(300, 10));
        QCOMPARE(picker->ShownCode(), QString());
        MoveTo(QPoint(1, 2));
        QCOMPARE(picker->ShownCode(), QString::number(RGBToColor(1, 2, 0x5A), 16));
    }
};

QTEST_MAIN(ScreenPickerTest)
#include "ScreenPickerTest.moc"
