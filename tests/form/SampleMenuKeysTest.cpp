// The window's keys for the sample's menu on the offscreen platform, from
// several places of the focus: P picks where the focus takes no typed text,
// Ctrl+Shift+C copies #RRGGBB and the Menu key and Shift+F10 open the menu
// anywhere, and none of them moves the focus.

#include "CaseNames.h"
#include "FormTestSupport.h"

#include "form/qt/SampleMenu.h"
#include "platform/qt/desktop/ColorPicker.h"
#include "platform/qt/desktop/ScreenPicker.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace formtest;

namespace {

enum class Focus { HueSlider, RedSlider, TabRow, CopyButton, CodeField, NumberField };

enum class Outcome { Picks, CopiesHex, OpensMenu, Nothing };

struct KeyRow {
    const char* name;
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Outcome outcome;
};

void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

// The control that has the focus, on the page that shows it.
QWidget* Focused(THSVWindow* form, Focus focus) {
    QWidget* on = nullptr;
    int page = 0;
    switch (focus) {
        case Focus::HueSlider: on = form->Track_H; break;
        case Focus::RedSlider:
            on = form->Scroll_R;
            page = 1;
            break;
        case Focus::TabRow: on = form->MainPage->findChild<QTabBar*>(); break;
        case Focus::CopyButton: on = form->ButtonCopy; break;
        case Focus::CodeField: on = form->MaskRGB; break;
        case Focus::NumberField: on = form->MaskH; break;
    }
    form->MainPage->setCurrentIndex(page);
    on->setFocus();
    return on;
}

class WindowKeys : public ::testing::TestWithParam<KeyRow> {
protected:
    static void SetUpTestSuite() { InstallErrorRecorder(); }

    void SetUp() override {
        RemoveSettingsFile();
        form = CreateShownForm();
        menu = form->SampleMenu();
        ASSERT_TRUE(menu);
        menu->Menu();
        picker = menu->Picker()->ScreenPicker();
        picker->SetScreenReader([](const QPointF&, int radius) {
            QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
            area.fill(qRgb(0x33, 0x66, 0xCC));
            return area;
        });
    }

    void TearDown() override {
        EXPECT_TRUE(TakeErrors().empty());
        DestroyForm();
        RemoveSettingsFile();
    }

    THSVWindow* form = nullptr;
    TSampleMenu* menu = nullptr;
    TScreenPicker* picker = nullptr;
};

TEST_P(WindowKeys, FromTheFocus) {
    const KeyRow& row = GetParam();
    // A colour of its own, so that the copy shows which colour it took.
    QApplication::clipboard()->setText(QStringLiteral("#1A2B3C"));
    ASSERT_TRUE(menu->PasteColor());
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    menu->RecentColors().Clear();
    QWidget* focus = Focused(form, row.focus);
    ASSERT_EQ(QApplication::focusWidget(), focus);

    QTest::keyClick(focus, row.key, row.modifiers);

    EXPECT_EQ(picker->Picking(), row.outcome == Outcome::Picks);
    EXPECT_EQ(menu->Menu()->isVisible(), row.outcome == Outcome::OpensMenu);
    if (row.outcome == Outcome::CopiesHex) {
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("#1A2B3C"));
        // It joins the recent colours as every copy does.
        EXPECT_EQ(menu->RecentColors().Items(), (std::vector<TRGBValue>{{0x1A, 0x2B, 0x3C}}));
    } else {
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("something else"));
        EXPECT_TRUE(menu->RecentColors().Empty());
    }
    if (row.outcome == Outcome::OpensMenu) {
        // Below the copy button when it has the focus, below the sample otherwise.
        const QWidget* below = row.focus == Focus::CopyButton ? static_cast<QWidget*>(form->ButtonCopy)
                                                              : static_cast<QWidget*>(form->BackColor);
        EXPECT_EQ(menu->Menu()->pos(), below->mapToGlobal(QPoint(0, below->height())));
        menu->Menu()->hide();
    } else {
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
    if (picker->Picking()) QTest::keyClick(picker, Qt::Key_Escape);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeys,
    ::testing::Values(
        // The sliders, the tab row and the button take no typed text; the
        // fields do, read-only or not, as for the copy button's C.
        KeyRow{"P on the hue slider", Focus::HueSlider, Qt::Key_P, kNone, Outcome::Picks},
        KeyRow{"P on the red slider", Focus::RedSlider, Qt::Key_P, kNone, Outcome::Picks},
        KeyRow{"P on the tab row", Focus::TabRow, Qt::Key_P, kNone, Outcome::Picks},
        KeyRow{"P on the copy button", Focus::CopyButton, Qt::Key_P, kNone, Outcome::Picks},
        KeyRow{"P in the code field", Focus::CodeField, Qt::Key_P, kNone, Outcome::Nothing},
        KeyRow{"P in a number field", Focus::NumberField, Qt::Key_P, kNone, Outcome::Nothing},
        KeyRow{"Ctrl+P on a slider", Focus::HueSlider, Qt::Key_P, Qt::ControlModifier, Outcome::Nothing},
        KeyRow{"Ctrl+Shift+C on the hue slider", Focus::HueSlider, Qt::Key_C, kCtrlShift, Outcome::CopiesHex},
        KeyRow{"Ctrl+Shift+C on the tab row", Focus::TabRow, Qt::Key_C, kCtrlShift, Outcome::CopiesHex},
        KeyRow{"Ctrl+Shift+C in the code field", Focus::CodeField, Qt::Key_C, kCtrlShift, Outcome::CopiesHex},
        KeyRow{"Menu on the tab row", Focus::TabRow, Qt::Key_Menu, kNone, Outcome::OpensMenu},
        KeyRow{"Shift+F10 on the tab row", Focus::TabRow, Qt::Key_F10, Qt::ShiftModifier, Outcome::OpensMenu},
        KeyRow{"Menu on the red slider", Focus::RedSlider, Qt::Key_Menu, kNone, Outcome::OpensMenu},
        KeyRow{"Menu in the code field", Focus::CodeField, Qt::Key_Menu, kNone, Outcome::OpensMenu},
        KeyRow{"Shift+F10 in a number field", Focus::NumberField, Qt::Key_F10, Qt::ShiftModifier, Outcome::OpensMenu},
        KeyRow{"Menu on the copy button", Focus::CopyButton, Qt::Key_Menu, kNone, Outcome::OpensMenu},
        KeyRow{"Ctrl+Menu on the tab row", Focus::TabRow, Qt::Key_Menu, Qt::ControlModifier, Outcome::Nothing}),
    testsupport::TPrintedCaseName());

// The keyboard's context menu request that follows the Menu key's press is
// the same press: no field opens a menu of its own for it.
TEST_F(WindowKeys, KeyboardRequestOpensNoMenuOfAField) {
    form->MaskRGB->setFocus();
    QContextMenuEvent fromKeys(QContextMenuEvent::Keyboard, QPoint(1, 1), form->MaskRGB->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(form->MaskRGB, &fromKeys);
    EXPECT_TRUE(fromKeys.isAccepted());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
