/*
 * Sends mouse and key events to a check box and a button in one form, and checks where a click
 * counts and what moves the focus. The fixture builds the form anew for each test, counts the
 * button's clicks and shows the form active at the end, because focus can be checked only in an
 * active window.
 */
#include "platform/qt/widgets/Buttons.h"
#include "WidgetsTestSupport.h"
#include "platform/qt/widgets/Form.h"

namespace {

// A check box much wider than its caption, and a button, in one window.
class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetClientSize(200, 80);
        check = new TCheckBox(&form);
        check->SetCaption("On");
        check->setGeometry(8, 12, 140, 17);
        button = new TButton(&form);
        button->SetCaption("COPY(&C)");
        button->setGeometry(8, 40, 75, 25);
        clicks = 0;
        button->OnClick = [this] { ++clicks; };
        ShowActive(&form);
    }
    TForm form;
    // The form is the Qt parent of both controls and deletes them with itself.
    TCheckBox* check = nullptr;
    TButton* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonsTest, ACheckBoxTogglesByAClickAnywhereInItsRectangle) {
    const int y = check->height() / 2;
    // In a box 140 wide these are x = 0, 6, 20, 70, 138 and 139: the mark, the caption and the
    // blank space up to the last pixel.
    for (const int x : {0, 6, 20, check->width() / 2, check->width() - 2, check->width() - 1}) {
        const bool before = check->isChecked();
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(x, y));
        EXPECT_EQ(check->isChecked(), !before) << "at " << x;
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(check->width() - 1, check->height() - 1)}) {
        const bool before = check->isChecked();
        QTest::mouseClick(check, Qt::LeftButton, {}, corner);
        EXPECT_EQ(check->isChecked(), !before) << "at " << corner.x() << ", " << corner.y();
    }
}

TEST_F(ButtonsTest, APressReleasedOutsideTheRectangleTogglesNothing) {
    QTest::mousePress(check, Qt::LeftButton, {}, QPoint(100, 8));
    // The box is 17 high, so y = 30 lies below it.
    QTest::mouseRelease(check, Qt::LeftButton, {}, QPoint(100, 30));
    EXPECT_FALSE(check->isChecked());
}

TEST_F(ButtonsTest, OnlyALeftPressGivesTheFocus) {
    for (QWidget* control : {static_cast<QWidget*>(check), static_cast<QWidget*>(button)}) {
        // The other control holds the focus first, so a middle or right click that took it would
        // show.
        QWidget* other = control == check ? static_cast<QWidget*>(button) : check;
        other->setFocus(Qt::TabFocusReason);
        for (const Qt::MouseButton b : {Qt::MiddleButton, Qt::RightButton}) {
            QTest::mouseClick(control, b, {}, QPoint(10, 8));
            EXPECT_EQ(QApplication::focusWidget(), other) << b;
        }
        QTest::mousePress(control, Qt::LeftButton, {}, QPoint(10, 8));
        EXPECT_EQ(QApplication::focusWidget(), control);
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(10, 8));
    }
    EXPECT_EQ(clicks, 1);  // the left click alone
    EXPECT_TRUE(check->isChecked());
}

// Refusing focus to some mouse buttons must not cost the controls their place in the Tab order,
// which here leads round from one to the other.
TEST_F(ButtonsTest, TabStillReachesBoth) {
    check->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), check);
}

}  // namespace
