// The screen picker's window on the offscreen platform, with a test screen in
// place of the real one: a click takes the pixel under the pointer, Escape
// and a right click cancel, the magnified view shows the pixels around the
// pointer (never itself, however far the pointer jumps), the keyboard moves
// the pointer by device pixels and picks, and a grab another program holds is
// waited for, then reported.

#include "platform/qt/desktop/ScreenPicker.h"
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

QImage TestScreenAround(const QPointF& global, int radius) {
    const QPoint centre(qFloor(global.x()), qFloor(global.y()));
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
    std::optional<TColor> picked;
    int cancels = 0;
    QStringList failures;

    // The test's pointer, moved by the keyboard within the test screen.
    QPoint pointer;

    // The picker's local point that lies at a global one.
    QPoint At(QPoint global) const { return picker->mapFromGlobal(global); }

    // A pointer movement to a global point, as the grab delivers it.
    void MoveTo(QPoint global) {
        QMouseEvent move(QEvent::MouseMove, QPointF(At(global)), QPointF(global), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(picker, &move);
    }

    void SetUp() override {
        picker = new TScreenPicker;
        picker->SetScreenReader(TestScreenAround);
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

    void TearDown() override { delete picker; }
};

class ClickTakesThePixelUnderThePointer : public ScreenPickerTest, public ::testing::WithParamInterface<QPoint> {};

TEST_P(ClickTakesThePixelUnderThePointer, AndEndsThePick) {
    const QPoint global = GetParam();
    MoveTo(global);
    QTest::mouseClick(picker, Qt::LeftButton, {}, At(global));
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(*picked, RGBToColor(global.x(), global.y(), 0x5A));
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(picker->Picking());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(QWidget::mouseGrabber());
    EXPECT_FALSE(QWidget::keyboardGrabber());
    EXPECT_TRUE(failures.isEmpty());
}

const char* const kPointNames[] = {"origin", "inside", "far_corner"};

INSTANTIATE_TEST_SUITE_P(Points, ClickTakesThePixelUnderThePointer,
                         ::testing::Values(QPoint(0, 0), QPoint(17, 200), QPoint(255, 255)),
                         [](const ::testing::TestParamInfo<QPoint>& info) { return kPointNames[info.index]; });

class CancelTakesNothing : public ScreenPickerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CancelTakesNothing, NorALaterClick) {
    if (GetParam())
        QTest::keyClick(picker, Qt::Key_Escape);
    else
        QTest::mouseClick(picker, Qt::RightButton, {}, At(QPoint(10, 10)));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(picker->Picking());
    // A later click is nobody's pick.
    QTest::mouseClick(picker, Qt::LeftButton, {}, At(QPoint(10, 10)));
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
    QTest::mouseClick(picker, Qt::LeftButton, {}, At(QPoint(300, 10)));
    EXPECT_FALSE(picked.has_value());
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(failures, QStringList{"The screen could not be read at that point."});
    EXPECT_FALSE(picker->Picking());
}

TEST_F(ScreenPickerTest, MagnifiedViewShowsThePixelsAroundThePointer) {
    const QPoint global(100, 50);
    MoveTo(global);
    EXPECT_FALSE(picker->geometry().contains(global));
    const QImage view = picker->grab().toImage();
    const int z = picker->Zoom(), r = picker->ViewRadius();
    // The middle of each magnified pixel: the pointer's, and one to the
    // upper left.
    EXPECT_EQ(view.pixel(r * z + z / 2, r * z + z / 2), ScreenPixel(100, 50));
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
    pointer = c.from;
    MoveTo(c.from);
    for (int key : c.keys) {
        QTest::keyClick(picker, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        ASSERT_TRUE(picker->Picking());
    }
    EXPECT_EQ(pointer, c.target);
    // The view follows the pointer and shows the code a pick takes.
    const QImage view = picker->grab().toImage();
    const int z = picker->Zoom(), r = picker->ViewRadius();
    EXPECT_EQ(view.pixel(r * z + z / 2, r * z + z / 2), ScreenPixel(c.target.x(), c.target.y()));
    const TColor expected = RGBToColor(c.target.x(), c.target.y(), 0x5A);
    EXPECT_EQ(picker->ShownCode(), QString::number(expected, 16));
    QTest::keyClick(picker, c.pickKey);
    EXPECT_EQ(picked, std::optional<TColor>(expected));
    EXPECT_FALSE(picker->Picking());
    EXPECT_FALSE(QWidget::keyboardGrabber());
    EXPECT_EQ(cancels, 0);
}

constexpr int kShift = Qt::ShiftModifier;
constexpr int kCtrl = Qt::ControlModifier;
constexpr int kKeypad = Qt::KeypadModifier;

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
        KeysCase{"Ctrl_right_Return", QPoint(100, 50), {kCtrl | Qt::Key_Right}, Qt::Key_Return, QPoint(150, 50)},
        KeysCase{"Ctrl_up_left_Space",
                 QPoint(100, 120),
                 {kCtrl | Qt::Key_Up, kCtrl | Qt::Key_Left},
                 Qt::Key_Space,
                 QPoint(50, 70)},
        // 200 pixels in four presses.
        KeysCase{"Ctrl_right_four_times",
                 QPoint(20, 50),
                 {kCtrl | Qt::Key_Right, kCtrl | Qt::Key_Right, kCtrl | Qt::Key_Right, kCtrl | Qt::Key_Right},
                 Qt::Key_Return,
                 QPoint(220, 50)},
        KeysCase{
            "Ctrl_before_Shift", QPoint(100, 50), {kCtrl | kShift | Qt::Key_Down}, Qt::Key_Return, QPoint(100, 100)},
        KeysCase{"edges_clamp",
                 QPoint(3, 250),
                 {kShift | Qt::Key_Left, kShift | Qt::Key_Down, Qt::Key_Down},
                 Qt::Key_Return,
                 QPoint(0, 255)},
        KeysCase{"edges_clamp_Ctrl",
                 QPoint(30, 240),
                 {kCtrl | Qt::Key_Left, kCtrl | Qt::Key_Down},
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
    const int r = picker->ViewRadius();
    ASSERT_TRUE(picker->geometry().contains(QRect(to - QPoint(r, r), to + QPoint(r, r))));
    MoveTo(to);
    const TColor under = RGBToColor(to.x() & 0xFF, to.y() & 0xFF, 0x5A);
    EXPECT_EQ(picker->ShownCode(), QString::number(under, 16));
    const QImage view = picker->grab().toImage();
    const int z = picker->Zoom();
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

// The zoom from the keys and the wheel: each magnified pixel is that many
// layout pixels, and the view as large as its pixels.
struct ZoomCase {
    const char* name;
    QList<int> keys;      // each a key with its modifiers
    QList<int> wheel;     // turns of the wheel, in eighths of a degree, away from the user above 0
    int zoom;             // layout pixels per magnified pixel
    int magnifiedPixels;  // on each side of the pointer's
};

void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }

class ZoomChangesWhilePicking : public ScreenPickerTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomChangesWhilePicking, FromFourToSixteen) {
    const ZoomCase& c = GetParam();
    const QPoint global(100, 50);
    MoveTo(global);
    for (int key : c.keys)
        QTest::keyClick(picker, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    for (int turn : c.wheel) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(global), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(picker, &wheel);
    }
    ASSERT_TRUE(picker->Picking());
    EXPECT_EQ(picker->Zoom(), c.zoom);
    EXPECT_EQ(picker->ViewRadius(), c.magnifiedPixels);
    EXPECT_EQ(picker->width(), (2 * c.magnifiedPixels + 1) * c.zoom);
    EXPECT_FALSE(picker->geometry().contains(global));
    // The pointer's pixel fills its magnified pixel from edge to edge, and
    // the next one to the right shows the next pixel.
    const QImage view = picker->grab().toImage();
    const int z = c.zoom, r = c.magnifiedPixels;
    EXPECT_EQ(view.pixel(r * z, r * z + z / 2), ScreenPixel(100, 50));
    EXPECT_EQ(view.pixel(r * z + z - 1, r * z + z / 2), ScreenPixel(100, 50));
    EXPECT_EQ(view.pixel((r + 1) * z + z / 2, r * z + z / 2), ScreenPixel(101, 50));
    EXPECT_EQ(picker->ShownCode(), QString::number(RGBToColor(100, 50, 0x5A), 16));
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndWheel, ZoomChangesWhilePicking,
    ::testing::Values(
        ZoomCase{"first_pick", {}, {}, 8, 5}, ZoomCase{"minus", {Qt::Key_Minus}, {}, 6, 6},
        ZoomCase{"minus_to_the_least", {Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus}, {}, 4, 10},
        ZoomCase{"plus", {kShift | Qt::Key_Plus}, {}, 12, 3}, ZoomCase{"equal_as_plus", {Qt::Key_Equal}, {}, 12, 3},
        ZoomCase{"keypad_plus_to_the_most",
                 {kKeypad | Qt::Key_Plus, kKeypad | Qt::Key_Plus, kKeypad | Qt::Key_Plus},
                 {},
                 16,
                 2},
        ZoomCase{"wheel_away", {}, {120}, 12, 3}, ZoomCase{"wheel_towards_twice", {}, {-120, -120}, 4, 10},
        ZoomCase{"touchpad_half_turns", {}, {60, 30, 30}, 12, 3}, ZoomCase{"touchpad_half_turn_only", {}, {60}, 8, 5}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });

// A black and white checkerboard, black where x + y is even; nothing beyond
// x or y 255.
QImage CheckerboardAround(const QPointF& global, int radius) {
    const QPoint centre(qFloor(global.x()), qFloor(global.y()));
    QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = centre.x() + dx, y = centre.y() + dy;
            area.setPixel(dx + radius, dy + radius,
                          x < 0 || y < 0 || x > 255 || y > 255 ? qRgba(0, 0, 0, 0)
                          : (x + y) % 2 == 0                   ? qRgb(0, 0, 0)
                                                               : qRgb(255, 255, 255));
        }
    return area;
}

// The area sampled, from ] and [: the code shown and the colour a click
// takes are the mean in linear light of the square around the pointer, cut
// where the screen ends. The means of the checkerboard are those of the
// model's table, worked out by hand: 5 black and 4 white B2B2B2, 13 and 12
// B8B8B8, 41 and 40 (9 x 9) BABABA, half and half BCBCBC.
struct SampleCase {
    const char* name;
    QPoint at;
    QList<int> keys;
    int size;
    const char* code;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class SampleSizeChangesWhilePicking : public ScreenPickerTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SampleSizeChangesWhilePicking, AndAPickTakesTheMeanShown) {
    const SampleCase& c = GetParam();
    picker->SetScreenReader(CheckerboardAround);
    picker->SetCodeText([](TColor color) {
        const TColor rgb = ColorToRGB(color);
        return QString::asprintf("%02X%02X%02X", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    });
    MoveTo(c.at);
    for (int key : c.keys) QTest::keyClick(picker, Qt::Key(key));
    EXPECT_EQ(picker->SampleSize(), c.size);
    EXPECT_GE(picker->ViewRadius(), c.size / 2 + 1);
    EXPECT_EQ(picker->ShownCode(), c.code);
    // The frame around the sampled pixels: black just outside them, white
    // outside that, at the middle of the left edge.
    const QImage view = picker->grab().toImage();
    const int z = picker->Zoom(), first = picker->ViewRadius() - c.size / 2, middle = picker->ViewRadius() * z + z / 2;
    EXPECT_EQ(view.pixel(first * z - 1, middle), qRgb(0, 0, 0));
    EXPECT_EQ(view.pixel(first * z - 2, middle), qRgb(255, 255, 255));
    QTest::mouseClick(picker, Qt::LeftButton, {}, At(c.at));
    ASSERT_TRUE(picked.has_value());
    const TColor rgb = ColorToRGB(*picked);
    EXPECT_EQ(QString::asprintf("%02X%02X%02X", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)), c.code);
}

constexpr int kLarger = Qt::Key_BracketRight, kSmaller = Qt::Key_BracketLeft;

INSTANTIATE_TEST_SUITE_P(
    Sizes, SampleSizeChangesWhilePicking,
    ::testing::Values(SampleCase{"one_pixel_black", QPoint(100, 50), {}, 1, "000000"},
                      SampleCase{"one_pixel_white", QPoint(101, 50), {}, 1, "FFFFFF"},
                      SampleCase{"three_black_middle", QPoint(100, 50), {kLarger}, 3, "B2B2B2"},
                      SampleCase{"three_white_middle", QPoint(101, 50), {kLarger}, 3, "C5C5C5"},
                      SampleCase{"five", QPoint(100, 50), {kLarger, kLarger}, 5, "B8B8B8"},
                      SampleCase{"nine", QPoint(100, 50), {kLarger, kLarger, kLarger}, 9, "BABABA"},
                      SampleCase{"nine_at_most", QPoint(100, 50), {kLarger, kLarger, kLarger, kLarger}, 9, "BABABA"},
                      SampleCase{"back_to_three", QPoint(100, 50), {kLarger, kLarger, kSmaller}, 3, "B2B2B2"},
                      SampleCase{"one_at_least", QPoint(100, 50), {kLarger, kSmaller, kSmaller}, 1, "000000"},
                      // Cut to the 2 x 2 pixels on the screen: half and half.
                      SampleCase{"three_in_the_corner", QPoint(0, 0), {kLarger}, 3, "BCBCBC"}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenPickerTest, ZoomAndSampleSizeStayForTheNextPick) {
    QTest::keyClick(picker, Qt::Key_BracketRight);
    QTest::keyClick(picker, Qt::Key_BracketRight);
    QTest::keyClick(picker, Qt::Key_Minus);
    QTest::keyClick(picker, Qt::Key_Escape);
    ASSERT_FALSE(picker->Picking());
    picker->Start();
    EXPECT_EQ(picker->SampleSize(), 5);
    EXPECT_EQ(picker->Zoom(), 6);
    // A new picker starts as designed.
    TScreenPicker other;
    EXPECT_EQ(other.SampleSize(), 1);
    EXPECT_EQ(other.Zoom(), 8);
    EXPECT_EQ(other.width(), 88);
}

TEST_F(ScreenPickerTest, NoCodeWhereTheScreenIsUnreadable) {
    MoveTo(QPoint(300, 10));
    EXPECT_EQ(picker->ShownCode(), QString());
    MoveTo(QPoint(1, 2));
    EXPECT_EQ(picker->ShownCode(), QString::number(RGBToColor(1, 2, 0x5A), 16));
}

}  // namespace
