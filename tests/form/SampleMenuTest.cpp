// The sample's context menu on the offscreen platform: its items, the two
// copies, the edit items against clicks on the sample, the ways it opens,
// the contrast as tooltip and accessible description, and picking a colour
// with a test screen in place of the real one.

#include "CaseNames.h"
#include "FormTestSupport.h"
#include "QtPrinters.h"
#include "WaitFor.h"

#include "form/qt/SampleMenu.h"
#include "platform/qt/desktop/Clipboard.h"
#include "platform/qt/desktop/ColorPicker.h"
#include "platform/qt/desktop/PortalPicker.h"
#include "platform/qt/desktop/ScreenPicker.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace formtest;

namespace {

// Everything the window shows and holds of the colour.
struct Shown {
    // 0 stands for the caption and 1 for the panel, the numbers EditItemsDoWhatClicksDo checks
    // after each edit item.
    int target;
    QString code;
    // Read from the global ColorModel and not from the window, so a comparison also catches a
    // model that has moved while the controls stood still, or the reverse.
    int r, g, b, h, s, v;
    int trackH, scrollS, scrollV, scrollR, scrollG, scrollB;
    QString maskH, maskS, maskV, maskR, maskG, maskB;
    TColor panel, caption;
    // The defaulted comparison takes in each member, so a field added here joins the comparisons
    // as soon as ShownBy fills it.
    bool operator==(const Shown&) const = default;
};

// The values are matched to the fields of Shown by position alone. Two neighbours of the same
// type, such as S and V, could be swapped here without a compile error, so keep this list in the
// order of the declaration.
Shown ShownBy(const THSVWindow* f) {
    return {f->Behaviour().ColorTarget(),
            f->MaskRGB->Text(),
            ColorModel.R(),
            ColorModel.G(),
            ColorModel.B(),
            ColorModel.H(),
            ColorModel.S(),
            ColorModel.V(),
            f->Track_H->value(),
            f->Scroll_S->value(),
            f->Scroll_V->value(),
            f->Scroll_R->value(),
            f->Scroll_G->value(),
            f->Scroll_B->value(),
            f->MaskH->Text(),
            f->MaskS->Text(),
            f->MaskV->Text(),
            f->MaskR->Text(),
            f->MaskG->Text(),
            f->MaskB->Text(),
            f->BackColor->Color(),
            f->TextColor->FontColor()};
}

// A screen of one colour.
QImage SolidScreen(QRgb colour, int radius) {
    // An odd side gives the area a centre pixel with the radius on each side of it: a radius of 3
    // makes 7 by 7 pixels.
    QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    area.fill(colour);
    return area;
}

// Goes through a real click on the tab bar found inside MainPage, so the page changes by the same
// path as for a user. The rows below use 0 for HSV, 1 for RGB, 2 for settings and 3 for
// information.
void ClickTab(THSVWindow* form, int index) {
    QTabBar* bar = form->MainPage->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// QTest::mouseClick sends a press and a release but no context menu event, so the event is built
// here with its local and global position. sendEvent returns after delivery, which lets callers
// check the menu at once.
void RightClick(QWidget* widget) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, widget->rect().center(),
                            widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
}

class SampleMenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallErrorRecorder(); }

    void SetUp() override {
        // The settings file goes before the form is made and again after it is destroyed, so what
        // one test stores does not shape the form of the next.
        RemoveSettingsFile();
        form = CreateShownForm();
        menu = form->SampleMenu();
        ASSERT_TRUE(menu);
        // Called for its effect, the result being dropped: the menu is made here, before the tests
        // reach for its single items.
        menu->Menu();
        picker = menu->Picker()->ScreenPicker();
        // Errors raised while the form came up stop the test here, since a fatal failure in SetUp
        // keeps the body from running.
        ASSERT_TRUE(TakeErrors().empty());
    }

    void TearDown() override {
        // An expectation and not an assertion: the form must still be destroyed and the settings
        // removed when an error was recorded.
        EXPECT_TRUE(TakeErrors().empty());
        DestroyForm();
        RemoveSettingsFile();
        // NoPortalIsSaidInAMessage sets this variable. Clearing it here also covers that test
        // ending early at a failed assertion, so later picks do not find a Wayland session.
        qunsetenv("WAYLAND_DISPLAY");
    }

    // A fatal assertion leaves just the function it stands in. Callers therefore wrap this helper
    // and PickFromScreen in ASSERT_NO_FATAL_FAILURE, or the test would run on after a failure
    // inside.
    void CloseMenu() {
        menu->Menu()->hide();
        ASSERT_FALSE(menu->Menu()->isVisible());
    }

    // A pick with a screen of one colour, ended by a click.
    void PickFromScreen(QRgb colour) {
        // The colour is captured by value because the picker keeps the reader after this function
        // has returned. The position is ignored: each point of this screen has the same colour.
        picker->SetScreenReader([colour](const QPointF&, int radius) { return SolidScreen(colour, radius); });
        menu->PickAction()->trigger();
        ASSERT_TRUE(picker->Picking());
        // Any point inside the picker would do, as the screen is of one colour. The click takes
        // the colour and ends the pick before the next line checks it.
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_FALSE(picker->Picking());
    }

    // All three are borrowed: the menu comes from the form and the picker from the menu, so none
    // is deleted here and none may be used after DestroyForm.
    THSVWindow* form = nullptr;
    TSampleMenu* menu = nullptr;
    TScreenPicker* picker = nullptr;
};

TEST_F(SampleMenuTest, ItemsInOrder) {
    QStringList texts;
    // Separators are left out, so the test fixes the texts and their order but not the grouping.
    for (QAction* action : menu->Menu()->actions())
        if (!action->isSeparator()) texts << action->text();
    // A fresh form has a black caption on a white panel, hence #000000 and the highest contrast
    // there is: (1 + 0.05) / (0 + 0.05) = 21. The ampersands mark the access keys, and what
    // follows a tab is shown as the shortcut.
    ASSERT_EQ(texts,
              (QStringList{"&Copy #000000\tCtrl+Shift+C", "Copy &rgb(0, 0, 0)", "Copy &hsl(0, 0%, 0%)",
                           "Copy &oklch(0% 0 0)", "&Pick from screen\tP", "P&aste colour\tCtrl+V", "R&ecent colours",
                           "Edit &background colour", "Edit &text colour",
                           "Contrast 21.00:1 (AA, AA large, AAA, AAA large)", "&Make it pass", "&See as", "≈ black"}));
    // The contrast line informs and cannot be chosen, so it is expected disabled while the actions
    // listed below are enabled.
    ASSERT_FALSE(menu->ContrastAction()->isEnabled());
    ASSERT_EQ(menu->NameLabel()->text(), QStringLiteral("≈ black"));
    for (QAction* action :
         {menu->CopyHexAction(), menu->CopyRGBAction(), menu->CopyHSLAction(), menu->CopyOKLCHAction(),
          menu->PickAction(), menu->EditBackgroundAction(), menu->EditTextAction(), menu->SeeAsMenu()->menuAction()})
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
}

// Shared by two suites: whether the lower case setting is applied, and the text then expected on
// the clipboard, with its hash.
struct CaseRow {
    const char* name;
    bool lowerCase;
    const char* hex;
};

// GoogleTest finds this overload by argument-dependent lookup and reports a case by its name;
// without it a row would be printed as raw bytes.
void PrintTo(const CaseRow& row, std::ostream* os) { *os << row.name; }

class CopiesInBothCases : public SampleMenuTest, public ::testing::WithParamInterface<CaseRow> {};

TEST_P(CopiesInBothCases, HexAndRGB) {
    // The colour has letters in its hex form, so the case shows: 0xE5 is 14 * 16 + 5 = 229, 0xFF
    // is 255 and 0x33 is 51.
    ASSERT_NO_FATAL_FAILURE(PickFromScreen(qRgb(0xE5, 0xFF, 0x33)));
    if (GetParam().lowerCase) {
        // The box stands on the settings page, which must be in front before it is used, and the
        // tick is then applied with the update button.
        ClickTab(form, 2);
        form->CheckLowerCase->setChecked(true);
        QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
    }
    // The pick has itself put the code on the clipboard, as PickCopiesTheCode shows. Overwriting
    // it makes sure that the text found below came from the copy item.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    menu->CopyHexAction()->trigger();
    ASSERT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(GetParam().hex));
    // This form has no hex digits, so the expected text is the same for both rows.
    menu->CopyRGBAction()->trigger();
    ASSERT_EQ(QApplication::clipboard()->text(), QStringLiteral("rgb(229, 255, 51)"));
}

INSTANTIATE_TEST_SUITE_P(Cases, CopiesInBothCases,
                         ::testing::Values(CaseRow{"upper case", false, "#E5FF33"},
                                           CaseRow{"lower case applied", true, "#e5ff33"}),
                         testsupport::TPrintedCaseName());

class PickCopiesTheCode : public SampleMenuTest, public ::testing::WithParamInterface<CaseRow> {};

// The order is the reverse of CopiesInBothCases: the case is set first and the colour picked
// afterwards. No copy item is triggered, so the text can come from the pick alone.
TEST_P(PickCopiesTheCode, WithItsHashInTheCodeFieldsCase) {
    if (GetParam().lowerCase) {
        ClickTab(form, 2);
        form->CheckLowerCase->setChecked(true);
        QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
    }
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    ASSERT_NO_FATAL_FAILURE(PickFromScreen(qRgb(0xE5, 0xFF, 0x33)));
    ASSERT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(GetParam().hex));
}

INSTANTIATE_TEST_SUITE_P(Cases, PickCopiesTheCode,
                         ::testing::Values(CaseRow{"upper case", false, "#E5FF33"},
                                           CaseRow{"lower case", true, "#e5ff33"}),
                         testsupport::TPrintedCaseName());

struct TabRow {
    const char* name;
    int tab;
};

void PrintTo(const TabRow& row, std::ostream* os) { *os << row.name; }

class EditItemsDoWhatClicksDo : public SampleMenuTest, public ::testing::WithParamInterface<TabRow> {};

TEST_P(EditItemsDoWhatClicksDo, OnTab) {
    // Two different colours first, so that each choice shows.
    ASSERT_NO_FATAL_FAILURE(PickFromScreen(qRgb(0x12, 0x34, 0x56)));
    // The click near the panel's corner misses the caption and makes the panel the target. The
    // first pick went to the caption, the target at the start, and the second now goes to the
    // panel: caption 123456, panel FEDCBA.
    QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_NO_FATAL_FAILURE(PickFromScreen(qRgb(0xFE, 0xDC, 0xBA)));
    ClickTab(form, GetParam().tab);

    // The panel is the target at this point, so choosing the text first makes each of the two
    // items switch the target instead of confirming it.
    menu->EditTextAction()->trigger();
    const Shown byTextItem = ShownBy(form);
    ASSERT_EQ(byTextItem.target, 0);
    ASSERT_EQ(byTextItem.code, QStringLiteral("123456"));
    menu->EditBackgroundAction()->trigger();
    const Shown byBackgroundItem = ShownBy(form);
    ASSERT_EQ(byBackgroundItem.target, 1);
    ASSERT_EQ(byBackgroundItem.code, QStringLiteral("FEDCBA"));

    // The panel is the target again, so these clicks repeat the two switches in the same order.
    // Each must lead to the whole state its item gave, controls and model included, not just to
    // the same target.
    QTest::mouseClick(form->TextColor, Qt::LeftButton, {}, form->TextColor->rect().center());
    ASSERT_TRUE(ShownBy(form) == byTextItem);
    QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_TRUE(ShownBy(form) == byBackgroundItem);
}

INSTANTIATE_TEST_SUITE_P(Tabs, EditItemsDoWhatClicksDo,
                         ::testing::Values(TabRow{"HSV", 0}, TabRow{"RGB", 1}, TabRow{"settings", 2}),
                         testsupport::TPrintedCaseName());

TEST_F(SampleMenuTest, OpensByRightClickAndKeys) {
    for (QWidget* w : {static_cast<QWidget*>(form->BackColor), static_cast<QWidget*>(form->TextColor),
                       static_cast<QWidget*>(form->ButtonCopy)}) {
        // The menu is closed after each round, so that a menu left open by one widget cannot pass
        // for one opened by the next.
        RightClick(w);
        ASSERT_TRUE(menu->Menu()->isVisible()) << w->objectName().toStdString();
        ASSERT_NO_FATAL_FAILURE(CloseMenu());
    }
    form->ButtonCopy->setFocus();
    QTest::keyClick(form->ButtonCopy, Qt::Key_Menu);
    ASSERT_TRUE(menu->Menu()->isVisible());
    ASSERT_NO_FATAL_FAILURE(CloseMenu());
    QTest::keyClick(form->ButtonCopy, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menu->Menu()->isVisible());
    ASSERT_NO_FATAL_FAILURE(CloseMenu());
    // Other keys do not open it, and the menu leaves the copy alone.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    // F10 without Shift and the Menu key with Ctrl differ from the opening keys by the modifier
    // alone. The clipboard is checked too because the keys go to the copy button, whose press
    // would replace the text.
    QTest::keyClick(form->ButtonCopy, Qt::Key_F10);
    QTest::keyClick(form->ButtonCopy, Qt::Key_Menu, Qt::ControlModifier);
    ASSERT_FALSE(menu->Menu()->isVisible());
    ASSERT_EQ(QApplication::clipboard()->text(), QStringLiteral("something else"));
    // Keys reach the sample only through the copy button.
    QContextMenuEvent fromKeys(QContextMenuEvent::Keyboard, QPoint(1, 1), form->BackColor->mapToGlobal(QPoint(1, 1)));
    // The same kind of event as a right click brings, but with the keyboard as its reason: the
    // panel must tell the two apart and stay closed.
    QApplication::sendEvent(form->BackColor, &fromKeys);
    ASSERT_FALSE(menu->Menu()->isVisible());
}

// The target starts as the black caption, so the code turning to FFFFFF shows that the white panel
// has become the target.
TEST_F(SampleMenuTest, LeftClicksStillChooseTheTarget) {
    QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_FALSE(menu->Menu()->isVisible());
    ASSERT_EQ(form->Behaviour().ColorTarget(), THSVForm::kColorTargetBackground);
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("FFFFFF"));
}

// One colour is picked onto the panel or the caption, and the other keeps its start colour, a
// black caption or a white panel.
struct ContrastRow {
    const char* name;
    bool onPanel;
    QRgb colour;
    const char* line;
};

void PrintTo(const ContrastRow& row, std::ostream* os) { *os << row.name; }

class ContrastFollowsTheColours : public SampleMenuTest, public ::testing::WithParamInterface<ContrastRow> {};

TEST_P(ContrastFollowsTheColours, InTipsDescriptionsAndMenu) {
    const QString line = QString::fromLatin1(GetParam().line);
    if (GetParam().onPanel) menu->EditBackgroundAction()->trigger();
    ASSERT_NO_FATAL_FAILURE(PickFromScreen(GetParam().colour));
    for (QWidget* w : {static_cast<QWidget*>(form->BackColor), static_cast<QWidget*>(form->TextColor)}) {
        ASSERT_EQ(w->toolTip(), line);
        // The line is looked for with the text on both sides of it, since the description goes on
        // with the name of a colour that differs from row to row.
        ASSERT_TRUE(w->accessibleDescription().contains(". " + line + ". The text colour is near "))
            << w->accessibleDescription().toStdString();
    }
    ASSERT_EQ(menu->ContrastAction()->text(), line);
}

// Grey 0x77 has a luminance of about 0.1845. White against it gives 1.05 / 0.2345 = 4.478, shown
// as 4.47 and short of the 4.5 that AA and AAA large need. Black gives 0.2345 / 0.05 = 4.689,
// which reaches them but not the 7 of AAA. Equal colours give 1.
INSTANTIATE_TEST_SUITE_P(
    Colours, ContrastFollowsTheColours,
    ::testing::Values(ContrastRow{"grey caption on white", false, qRgb(0x77, 0x77, 0x77), "Contrast 4.47:1 (AA large)"},
                      // 4.689: rounded down.
                      ContrastRow{"black on grey panel", true, qRgb(0x77, 0x77, 0x77),
                                  "Contrast 4.68:1 (AA, AA large, AAA large)"},
                      ContrastRow{"equal colours", true, qRgb(0, 0, 0), "Contrast 1.00:1 (no level)"}),
    testsupport::TPrintedCaseName());

struct TargetRow {
    const char* name;
    bool onPanel;
    int tab;
};

void PrintTo(const TargetRow& row, std::ostream* os) { *os << row.name; }

class PickGoesToTheTargetAsAChoiceDoes : public SampleMenuTest, public ::testing::WithParamInterface<TargetRow> {};

TEST_P(PickGoesToTheTargetAsAChoiceDoes, OnTab) {
    const bool onPanel = GetParam().onPanel;
    const int tab = GetParam().tab;
    if (onPanel) menu->EditBackgroundAction()->trigger();
    ClickTab(form, tab);
    // The colour that is not the target, read before the pick so that the pick can be shown to
    // leave it alone.
    const TColor other = onPanel ? form->TextColor->FontColor() : form->BackColor->Color();
    ASSERT_NO_FATAL_FAILURE(PickFromScreen(qRgb(0x33, 0x66, 0xCC)));
    const Shown picked = ShownBy(form);
    ASSERT_EQ(picked.code, QStringLiteral("3366CC"));
    ASSERT_EQ(onPanel ? picked.panel : picked.caption, RGBToColor(0x33, 0x66, 0xCC));
    ASSERT_EQ(onPanel ? picked.caption : picked.panel, other);
    // What a choice of the target with that colour already on it shows.
    if (onPanel)
        QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
    else
        QTest::mouseClick(form->TextColor, Qt::LeftButton, {}, form->TextColor->rect().center());
    // Choosing the target again loads its colour into the controls. An equal state means the pick
    // set each control just as that choice does.
    ASSERT_TRUE(ShownBy(form) == picked);
    if (tab == 0) {
        // The largest part of 3366CC is 0xCC = 204, and 204 / 255 is 80 per cent, padded by the
        // mask to 080.0.
        ASSERT_EQ(form->MaskV->Text(), QStringLiteral("080.0"));
    }
    if (tab == 1) {
        // The field shows the part in hex, moved to the right of its five places by three blanks.
        ASSERT_EQ(form->MaskB->Text(), QStringLiteral("   CC"));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, PickGoesToTheTargetAsAChoiceDoes,
                         ::testing::Values(TargetRow{"caption, HSV", false, 0}, TargetRow{"panel, HSV", true, 0},
                                           TargetRow{"caption, RGB", false, 1},
                                           TargetRow{"panel, information", true, 3}),
                         testsupport::TPrintedCaseName());

struct CancelRow {
    const char* name;
    bool byEscape;
};

void PrintTo(const CancelRow& row, std::ostream* os) { *os << row.name; }

class CancelledPickChangesNothing : public SampleMenuTest, public ::testing::WithParamInterface<CancelRow> {};

TEST_P(CancelledPickChangesNothing, Cancelled) {
    // Moves the V bar away from its start, so the state to be kept is not simply the one a fresh
    // form shows.
    QTest::keyClick(form->Scroll_V, Qt::Key_PageDown);
    const Shown before = ShownBy(form);
    // A colour unlike the one shown, so a cancelled pick that was taken after all would be
    // noticed.
    picker->SetScreenReader([](const QPointF&, int radius) { return SolidScreen(qRgb(1, 2, 3), radius); });
    menu->PickAction()->trigger();
    ASSERT_TRUE(picker->Picking());
    if (GetParam().byEscape)
        QTest::keyClick(picker, Qt::Key_Escape);
    else
        QTest::mouseClick(picker, Qt::RightButton, {}, QPoint(3, 3));
    ASSERT_FALSE(picker->Picking());
    ASSERT_TRUE(ShownBy(form) == before);
}

INSTANTIATE_TEST_SUITE_P(Ways, CancelledPickChangesNothing,
                         ::testing::Values(CancelRow{"Escape", true}, CancelRow{"right click", false}),
                         testsupport::TPrintedCaseName());

TEST_F(SampleMenuTest, NoPortalIsSaidInAMessage) {
    // A Wayland session without a session bus: nothing can pick.
    qputenv("WAYLAND_DISPLAY", "wayland-test");
    // The address names a socket that does not exist, so connecting to the session bus fails. The
    // form is already up by now: the variables matter when the pick is started.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tintora-test-bus");
    const Shown before = ShownBy(form);
    menu->PickAction()->trigger();
    ASSERT_FALSE(picker->Picking());
    // The message may come after trigger has returned, and the pointer may be null until then, so
    // both are asked while waiting.
    ASSERT_TRUE(WaitFor([&] { return menu->Message() && menu->Message()->isVisible(); }));
    ASSERT_EQ(menu->Message()->text(), TPortalPicker::NoPortalMessage());
    ASSERT_TRUE(ShownBy(form) == before);
    menu->Message()->close();
}

// The menu knows nothing of the window but its links: any controls and
// colours serve, and its choices come out as calls.
TEST_F(SampleMenuTest, ServesAnyLinks) {
    // The window and the lists below are declared before the menu that links to them, so they are
    // destroyed after it. The widgets made with new belong to their parents and are not deleted
    // here.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Other"));
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 100, 50);
    auto* caption = new QWidget(panel);
    auto* button = new QPushButton(&window);
    button->setGeometry(0, 60, 100, 25);
    // The code's colour differs from both sample colours, so a text built from the wrong one would
    // show. The last flag gives the lower case seen in the texts below.
    TSampleColors colors{{0x0A, 0xBC, 0xDE}, RGBToColor(0, 0, 0), RGBToColor(255, 255, 255), false, true};
    std::vector<bool> chosen;
    std::vector<TColor> applied;
    TClipboard clipboard;
    TSampleMenu other({.Window = &window,
                       .Background = panel,
                       .Text = caption,
                       .CopyButton = button,
                       .Colors = [&] { return colors; },
                       .Choose = [&](bool background) { chosen.push_back(background); },
                       .Apply = [&](TColor color) { applied.push_back(color); },
                       .Clipboard = &clipboard,
                       .ShowColors = {}});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    other.Menu();
    // The parts are 0x0A = 10, 0xBC = 188 and 0xDE = 222.
    ASSERT_EQ(other.CopyHexAction()->text(), QStringLiteral("&Copy #0abcde\tCtrl+Shift+C"));
    ASSERT_EQ(other.CopyRGBAction()->text(), QStringLiteral("Copy &rgb(10, 188, 222)"));
    ASSERT_TRUE(other.EditTextAction()->isChecked());
    // The menu reads the colours through its link, but the ticks follow a change once UpdateItems
    // has been called.
    colors.BackgroundEdited = true;
    other.UpdateItems();
    ASSERT_TRUE(other.EditBackgroundAction()->isChecked());
    other.EditBackgroundAction()->trigger();
    other.EditTextAction()->trigger();
    ASSERT_EQ(chosen, (std::vector<bool>{true, false}));

    other.ShowContrast();
    for (QWidget* w : {panel, caption})
        ASSERT_EQ(w->toolTip(), QStringLiteral("Contrast 21.00:1 (AA, AA large, AAA, AAA large)"));
    // The bare code, without the hash that the copy item adds. This copy also enters the recent
    // colours, as the list below shows.
    other.CopyCode();
    ASSERT_EQ(QApplication::clipboard()->text(), QStringLiteral("0abcde"));
    QApplication::clipboard()->setText(QStringLiteral("#ABCDEF"));
    // True because the text is at hand at once and names a colour, which goes out through Apply in
    // one call.
    ASSERT_TRUE(other.PasteColor());
    ASSERT_EQ(applied, (std::vector<TColor>{RGBToColor(0xAB, 0xCD, 0xEF)}));
    QStringList recent;
    for (QAction* action : other.RecentMenu()->actions())
        if (!action->isSeparator() && action != other.ClearRecentAction()) recent << action->text();
    // Newest first: the pasted colour stands before the copied one, and both are written in the
    // case the link asks for.
    ASSERT_EQ(recent, (QStringList{"abcdef", "0abcde"}));

    RightClick(panel);
    ASSERT_TRUE(other.Menu()->isVisible());
    other.Menu()->hide();
    other.ShowMessage(QStringLiteral("Nothing to pick with"));
    ASSERT_EQ(other.Message()->windowTitle(), QStringLiteral("Other"));
    other.Message()->close();
}

}  // namespace
