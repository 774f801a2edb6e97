// The screen picker's window on the offscreen platform, with a test screen in
// place of the real one: a click takes the pixel under the pointer, Escape
// and a right click cancel, the magnified view shows the pixels around the
// pointer (never itself, however far the pointer jumps), the keyboard moves
// the pointer by device pixels and picks, and a grab another program holds is
// waited for, then reported.

#include "platform/desktop/ScreenPicker.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <optional>
#include <ostream>

#include "WaitFor.h"

namespace {

// A test screen: every device pixel has its own colour, red from x and green
// from y; nothing beyond x or y 255.
QRgb ScreenPixel(int x, int y) { return x < 0 || y < 0 || x > 255 || y > 255 ? qRgba(0, 0, 0, 0) : qRgb(x, y, 0x5A); }

// Flooring picks the device pixel that contains a fractional point, also left of or above zero,
// where a cast would round towards zero: -0.5 belongs to pixel -1, not 0. The square has an odd
// side so that the pointer's pixel is its exact middle: radius 1 around (0, 0) gives 3 x 3, its
// top row and left column transparent.
QImage TestScreenAround(const QPointF& global, int radius) {
    const QPoint centre(qFloor(global.x()), qFloor(global.y()));
    // The format has an alpha channel, which keeps a transparent pixel beyond the screen distinct
    // from a black one. The image starts uninitialised, so the loops must write every pixel.
    QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            area.setPixel(dx + radius, dy + radius, ScreenPixel(centre.x() + dx, centre.y() + dy));
    return area;
}

// A grab as the platform gives it, counted, refused the first `refusals`
// times.
struct TCountedGrab {
    int refusals = 0;
    int tries = 0;
    bool operator()(QWidget& view) {
        if (++tries <= refusals) return false;
        view.grabMouse();
        view.grabKeyboard();
        return true;
    }
};

class ScreenPickerTest : public ::testing::Test {
protected:
    TScreenPicker* picker = nullptr;
    // Empty until OnPicked runs, so no colour value has to stand for "nothing picked".
    std::optional<TColor> picked;
    int cancels = 0;
    QStringList failures;

    // The test's pointer, moved by the keyboard within the test screen.
    QPoint pointer;

    // The picker's local point that lies at a global one.
    QPoint At(QPoint global) const { return picker->mapFromGlobal(global); }

    // A pointer movement to a global point, as the grab delivers it.
    void MoveTo(QPoint global) {
        // Local and global positions describe the same point. sendEvent returns only after the
        // picker has handled the event, so tests can check the result at once. The fixture's
        // `pointer` is not changed by this.
        QMouseEvent move(QEvent::MouseMove, QPointF(At(global)), QPointF(global), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(picker, &move);
    }

    // The reader, the mover and the callbacks are set before Start, so anything the picker reads
    // or reports from then on reaches the fixture. A failed assertion here skips the test's body,
    // but TearDown still runs.
    void SetUp() override {
        picker = new TScreenPicker;
        picker->SetScreenReader(TestScreenAround);
        // Returns the point actually reached, not the one asked for: from x = 3 a step of -10
        // gives 0.
        picker->SetPointerMover([this](int dx, int dy) {
            pointer = QPoint(std::clamp(pointer.x() + dx, 0, 255), std::clamp(pointer.y() + dy, 0, 255));
            return QPointF(pointer);
        });
        picker->SetCodeText([](TColor c) { return QString::number(c, 16); });
        picker->OnFailed = [this](const QString& m) { failures << m; };
        picker->OnPicked = [this](TColor c) { picked = c; };
        picker->OnCancelled = [this] { ++cancels; };
        picker->Start();
        ASSERT_TRUE(picker->Picking());
        ASSERT_TRUE(picker->isVisible());
        ASSERT_EQ(QWidget::mouseGrabber(), picker);
        ASSERT_EQ(QWidget::keyboardGrabber(), picker);
    }

    // The callbacks capture the fixture, so the picker must go before the fixture does.
    void TearDown() override { delete picker; }
};

class ClickTakesThePixelUnderThePointer : public ScreenPickerTest, public ::testing::WithParamInterface<QPoint> {};

TEST_P(ClickTakesThePixelUnderThePointer, AndEndsThePick) {
    const QPoint global = GetParam();
    MoveTo(global);
    QTest::mouseClick(picker, Qt::LeftButton, {}, At(global));
    ASSERT_TRUE(picked.has_value());
    // Red and green carry the position, so a pixel off by one or swapped axes would give another
    // colour.
    EXPECT_EQ(*picked, RGBToColor(global.x(), global.y(), 0x5A));
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(picker->Picking());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(QWidget::mouseGrabber());
    EXPECT_FALSE(QWidget::keyboardGrabber());
    EXPECT_TRUE(failures.isEmpty());
}

// Indexed by the parameter's position: keep the order and number in step with the Values below.
const char* const kPointNames[] = {"origin", "inside", "far_corner"};

INSTANTIATE_TEST_SUITE_P(Points, ClickTakesThePixelUnderThePointer,
                         ::testing::Values(QPoint(0, 0), QPoint(17, 200), QPoint(255, 255)),
                         [](const ::testing::TestParamInfo<QPoint>& info) { return kPointNames[info.index]; });

class CancelTakesNothing : public ScreenPickerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CancelTakesNothing, NorALaterClick) {
    // True cancels by Escape, false by a right click.
    if (GetParam())
        QTest::keyClick(picker, Qt::Key_Escape);
    else
        QTest::mouseClick(picker, Qt::RightButton, {}, At(QPoint(10, 10)));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(picker->Picking());
    // A later click is nobody's pick.
    QTest::mouseClick(picker, Qt::LeftButton, {}, At(QPoint(10, 10)));
    // The picker object outlives the cancel, so the second click does reach it; it must neither
    // pick nor count as another cancel.
    EXPECT_FALSE(picked.has_value());
    EXPECT_EQ(cancels, 1);
}

INSTANTIATE_TEST_SUITE_P(EscapeOrRightClick, CancelTakesNothing, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Escape" : "right_click";
                         });

TEST_F(ScreenPickerTest, OtherKeysAndButtonsGoOnPicking) {
    QTest::keyClick(picker, Qt::Key_A);
    QTest::mouseClick(picker, Qt::MiddleButton, {}, At(QPoint(3, 4)));
    EXPECT_TRUE(picker->Picking());
    QTest::mouseClick(picker, Qt::LeftButton, {}, At(QPoint(3, 4)));
    EXPECT_EQ(picked, std::optional<TColor>(RGBToColor(3, 4, 0x5A)));
}

TEST_F(ScreenPickerTest, NothingReadableIsReported) {
    // x = 300 lies beyond 255, so the reader delivers a transparent pixel there. That ends the
    // pick with exactly one message, and counts neither as a pick nor as a cancel.
    QTest::mouseClick(picker, Qt::LeftButton, {}, At(QPoint(300, 10)));
    EXPECT_FALSE(picked.has_value());
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(failures, QStringList{"The screen could not be read at that point."});
    EXPECT_FALSE(picker->Picking());
}

TEST_F(ScreenPickerTest, MagnifiedViewShowsThePixelsAroundThePointer) {
    const QPoint global(100, 50);
    MoveTo(global);
    // The window keeps clear of the pixel it magnifies.
    EXPECT_FALSE(picker->geometry().contains(global));
    const QImage view = picker->grab().toImage();
    // Cell n starts at n * z, and r cells lie before the pointer's, so r * z + z / 2 is the middle
    // of its cell. Using this as an image coordinate relies on a device pixel ratio of 1.
    const int z = TScreenPicker::Zoom, r = TScreenPicker::Radius;
    // The middle of each magnified pixel: the pointer's, and one to the
    // upper left.
    EXPECT_EQ(view.pixel(r * z + z / 2, r * z + z / 2), ScreenPixel(100, 50));
    // Three cells left and two up: (100 - 3, 50 - 2) is (97, 48). The unequal offsets would reveal
    // swapped axes.
    EXPECT_EQ(view.pixel((r - 3) * z + z / 2, (r - 2) * z + z / 2), ScreenPixel(97, 48));
}

struct KeysCase {
    const char* name;
    QPoint from;
    QList<int> keys;  // each a key with its modifiers
    Qt::Key pickKey;
    QPoint target;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class KeysMoveThePointerAndPick : public ScreenPickerTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KeysMoveThePointerAndPick, ByDevicePixels) {
    const KeysCase& c = GetParam();
    // The mover steps from `pointer`, while the picker learns its position from the event. Both
    // must start at the same point, or the first key would step from elsewhere.
    pointer = c.from;
    MoveTo(c.from);
    for (int key : c.keys) {
        // Splits the combined int again: kShift | Key_Left becomes Key_Left with ShiftModifier.
        QTest::keyClick(picker, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        ASSERT_TRUE(picker->Picking());
    }
    EXPECT_EQ(pointer, c.target);
    // The view follows the pointer and shows the code a pick takes.
    const QImage view = picker->grab().toImage();
    const int z = TScreenPicker::Zoom, r = TScreenPicker::Radius;
    EXPECT_EQ(view.pixel(r * z + z / 2, r * z + z / 2), ScreenPixel(c.target.x(), c.target.y()));
    const TColor expected = RGBToColor(c.target.x(), c.target.y(), 0x5A);
    // Read before the pick key, and compared with the same value as the pick below, so the code
    // shown and the colour taken must agree.
    EXPECT_EQ(picker->ShownCode(), QString::number(expected, 16));
    QTest::keyClick(picker, c.pickKey);
    EXPECT_EQ(picked, std::optional<TColor>(expected));
    EXPECT_FALSE(picker->Picking());
    EXPECT_FALSE(QWidget::keyboardGrabber());
    EXPECT_EQ(cancels, 0);
}

// An int, so that combining it with a key gives the plain int that `keys` holds.
constexpr int kShift = Qt::ShiftModifier;

// An arrow moves one pixel, with Shift ten: Shift+Left then Right takes x from 100 to 90 to 91. In
// edges_clamp, x goes from 3 to 0 and y from 250 to 255, where the last Down changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysMoveThePointerAndPick,
    ::testing::Values(
        KeysCase{"right_Return", QPoint(100, 50), {Qt::Key_Right}, Qt::Key_Return, QPoint(101, 50)},
        KeysCase{"left_up_Space", QPoint(100, 50), {Qt::Key_Left, Qt::Key_Up}, Qt::Key_Space, QPoint(99, 49)},
        KeysCase{"Shift_down_Enter", QPoint(100, 50), {kShift | Qt::Key_Down}, Qt::Key_Enter, QPoint(100, 60)},
        KeysCase{"Shift_left_right",
                 QPoint(100, 50),
                 {kShift | Qt::Key_Left, Qt::Key_Right},
                 Qt::Key_Return,
                 QPoint(91, 50)},
        KeysCase{"no_move", QPoint(7, 8), {}, Qt::Key_Return, QPoint(7, 8)},
        KeysCase{"edges_clamp",
                 QPoint(3, 250),
                 {kShift | Qt::Key_Left, kShift | Qt::Key_Down, Qt::Key_Down},
                 Qt::Key_Return,
                 QPoint(0, 255)}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

// The screen as the server shows it: the view's own pixels (a colour the test
// screen never has) wherever the view is at the moment of the read.
constexpr QRgb kViewPixel = qRgb(0xFF, 0x00, 0xFF);

struct JumpCase {
    const char* name;
    QPoint from;  // from the screen's top left corner, or its bottom right
    bool fromFarCorner;
};

class ViewNeverShowsItself : public ScreenPickerTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(ViewNeverShowsItself, AfterAJumpIntoItsPlace) {
    const JumpCase& c = GetParam();
    picker->SetScreenReader([this](const QPointF& global, int radius) {
        const QPoint centre(qFloor(global.x()), qFloor(global.y()));
        QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const QPoint at = centre + QPoint(dx, dy);
                area.setPixel(dx + radius, dy + radius,
                              picker->geometry().contains(at) ? kViewPixel : qRgb(at.x() & 0xFF, at.y() & 0xFF, 0x5A));
            }
        return area;
    });
    const QRect screen = picker->screen()->geometry();
    MoveTo(c.fromFarCorner ? screen.bottomRight() - c.from : screen.topLeft() + c.from);
    // The jump: to the middle of the view's place, in one movement.
    const QPoint to = picker->geometry().center();
    const int r = TScreenPicker::Radius;
    ASSERT_TRUE(picker->geometry().contains(QRect(to - QPoint(r, r), to + QPoint(r, r))));
    MoveTo(to);
    const TColor under = RGBToColor(to.x() & 0xFF, to.y() & 0xFF, 0x5A);
    EXPECT_EQ(picker->ShownCode(), QString::number(under, 16));
    const QImage view = picker->grab().toImage();
    const int z = TScreenPicker::Zoom;
    for (int y = 0; y <= 2 * r; ++y)
        for (int x = 0; x <= 2 * r; ++x)
            EXPECT_NE(view.pixel(x * z + z / 2, y * z + z / 2), kViewPixel) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Jumps, ViewNeverShowsItself,
                         ::testing::Values(JumpCase{"below_right", QPoint(100, 50), false},
                                           // By the screen's far corner the view stands above and
                                           // to the left of the pointer.
                                           JumpCase{"above_left_by_the_far_corner", QPoint(5, 5), true}),
                         [](const ::testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

// Another program holds the pointer or the keyboard for a moment: the pick
// waits for them, and nothing it does before counts.
TEST(ScreenPickerGrabTest, GrabHeldElsewhereIsTakenOnARetry) {
    TScreenPicker picker;
    picker.SetScreenReader(TestScreenAround);
    TCountedGrab grab{.refusals = 3};
    picker.SetGrabber(std::ref(grab));
    std::optional<TColor> picked;
    picker.OnPicked = [&](TColor c) { picked = c; };
    picker.Start();
    EXPECT_TRUE(picker.Picking());
    EXPECT_FALSE(picker.Grabbed());
    QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.mapFromGlobal(QPoint(5, 6)));
    EXPECT_FALSE(picked.has_value());
    ASSERT_TRUE(WaitFor([&] { return picker.Grabbed(); }));
    EXPECT_EQ(grab.tries, 4);
    EXPECT_EQ(QWidget::keyboardGrabber(), &picker);
    QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.mapFromGlobal(QPoint(5, 6)));
    EXPECT_EQ(picked, std::optional<TColor>(RGBToColor(5, 6, 0x5A)));
}

TEST(ScreenPickerGrabTest, GrabNeverGivenEndsThePickWithAMessage) {
    TScreenPicker picker;
    picker.SetScreenReader(TestScreenAround);
    TCountedGrab grab{.refusals = TScreenPicker::GrabAttempts};
    picker.SetGrabber(std::ref(grab));
    QStringList failures;
    picker.OnFailed = [&](const QString& m) { failures << m; };
    picker.Start();
    ASSERT_TRUE(WaitFor([&] { return !picker.Picking(); }, 10000));
    EXPECT_EQ(grab.tries, TScreenPicker::GrabAttempts);
    EXPECT_EQ(failures, QStringList{TScreenPicker::NoGrabMessage()});
    EXPECT_FALSE(picker.isVisible());
    EXPECT_FALSE(QWidget::mouseGrabber());
    EXPECT_FALSE(QWidget::keyboardGrabber());
    // No retry is left to take the grab later.
    QTest::qWait(3 * TScreenPicker::GrabRetryMs);
    EXPECT_EQ(grab.tries, TScreenPicker::GrabAttempts);
}

// Moving off the readable area clears the code without ending the pick, and moving back brings it
// up again.
TEST_F(ScreenPickerTest, NoCodeWhereTheScreenIsUnreadable) {
    MoveTo(QPoint(300, 10));
    EXPECT_EQ(picker->ShownCode(), QString());
    MoveTo(QPoint(1, 2));
    EXPECT_EQ(picker->ShownCode(), QString::number(RGBToColor(1, 2, 0x5A), 16));
}

}  // namespace
