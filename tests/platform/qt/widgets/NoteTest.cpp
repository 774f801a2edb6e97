/*
 * Checks a note that appears next to a control as a tool tip window, exposes its text to
 * accessibility tools, takes no focus and hides by itself after a while. Where the screen has no
 * room below the control, the note goes above it. Both tests first wait until the control's window
 * is exposed, as they compare positions on the screen.
 */
#include "platform/qt/widgets/Note.h"
#include "WidgetsTestSupport.h"

#include <QAccessible>
#include <QScreen>
#include <QTest>

namespace {

// A window with one control, shown at a place on the screen.
struct TNoteWindow {
    QWidget window;
    // Deleted by the window, which has to be declared first to be there as its parent.
    QWidget* anchor = new QWidget(&window);
    explicit TNoteWindow(int top) {
        window.setGeometry(100, top, 200, 100);
        anchor->setGeometry(20, 30, 80, 20);
        window.show();
    }
};

TEST(Note, ShowsBelowItsControlWithoutTheFocusAndGoesByItself) {
    TNoteWindow w(100);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    TNote note(w.anchor);
    note.ShowBelow(w.anchor, QStringLiteral("Not a colour: abc"));
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.text(), QStringLiteral("Not a colour: abc"));
    EXPECT_EQ(note.pos(), w.anchor->mapToGlobal(QPoint(0, w.anchor->height() + 2)));
    EXPECT_EQ(note.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(note.windowFlags().testFlag(Qt::ToolTip));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&note);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Not a colour: abc"));
    // A second note replaces the first and starts its time again.
    note.ShowBelow(w.anchor, QStringLiteral("second"));
    EXPECT_EQ(note.text(), QStringLiteral("second"));
    // Polls until the note is gone and allows four times its showing time, so a slow machine does
    // not fail the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !note.isVisible(); }, 4 * TNote::kShowMilliseconds));
}

TEST(Note, GoesAboveItsControlAtTheScreensBottom) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The control's lower edge is 30 + 20 = 50 below the window's top, which leaves about 10
    // pixels of screen under it, too few for the note.
    TNoteWindow w(area.bottom() - 60);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    TNote note(w.anchor);
    note.ShowBelow(w.anchor, QStringLiteral("near the bottom"));
    EXPECT_EQ(note.y() + note.height() + 2, w.anchor->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_LE(note.y() + note.height(), area.bottom());
}

}  // namespace
