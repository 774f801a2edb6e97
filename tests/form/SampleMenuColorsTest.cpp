// Colours in and out of the window on the offscreen platform: the copy items
// with their values, the edit items' marks, the contrast line, pasting every
// form of colour text (and refusing the rest with a note), and the recent
// colours with their settings.

#include "CaseNames.h"
#include "FormTestSupport.h"
#include "QtPrinters.h"
#include "WaitFor.h"

#include "form/qt/SampleMenu.h"
#include "platform/qt/widgets/Note.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using namespace formtest;

namespace {

// Runs one live window per test and checks what goes in against what comes out. Tests put text on
// the clipboard, paste it through the menu or the keys, then read the code field, the sample, the
// sliders, the clipboard or the recent colours. The clipboard, the settings files and the global
// ColorModel outlive a single widget, so the fixture removes the settings before and after each
// test. Item texts, marks and greying are read after UpdateItems or Popup has refreshed the menu.
// Tests that close the window compare the saved settings with the string below, CRLF line ends
// included.
const std::string kEightLines =
    "[Window Position]\r\nLeft=10\r\nTop=10\r\n[Option]\r\nStay on Top=1\r\n"
    "RGB Hex=1\r\nRGB LowerCase=0\r\nWindow Position=1\r\n";

// Goes through a real mouse click, so the page changes as it does for a user. The index counts
// from 0: the rows below use 0 for HSV, 1 for RGB and 2 for the settings.
void ClickTab(THSVWindow* form, int index) {
    QTabBar* bar = form->MainPage->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void SetClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

// Separators are skipped, so a position in this list need not be the same position in
// menu->actions(). The texts keep their "&" and any shortcut after a tab.
QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

class SampleMenuColorsTest : public ::testing::Test {
protected:
    // Runs once for each suite, and the parameterised suites derived from this fixture inherit it,
    // so each of them has the recorder before its first window.
    static void SetUpTestSuite() { InstallErrorRecorder(); }

    void SetUp() override {
        // Must come before the window is created, because a new window reads back what an earlier
        // one saved.
        RemoveSettingsFile();
        ShowForm();
        // A failure here skips the test's body, but googletest still calls TearDown, so the window
        // is destroyed all the same.
        ASSERT_TRUE(TakeErrors().empty());
    }

    void TearDown() override {
        // EXPECT and not ASSERT: a recorded error must not return early and leave the window and
        // its settings to the next test.
        EXPECT_TRUE(TakeErrors().empty());
        DestroyForm();
        RemoveSettingsFile();
    }

    // Also used by the restart tests, after DestroyForm. It sets both pointers again, as the old
    // ones point into the window that is gone.
    void ShowForm() {
        form = CreateShownForm();
        menu = form->SampleMenu();
        menu->Menu();
    }

    // Pastes through the menu's action, as a right click and the item do.
    bool PasteByItem() {
        // The item's enabled state depends on the clipboard at the last refresh, so without this
        // call the check below could judge an earlier text.
        menu->UpdateItems();
        if (!menu->PasteAction()->isEnabled()) return false;
        menu->PasteAction()->trigger();
        return true;
    }

    // Reads the codes from the submenu's items and not from the stored list, so order and letter
    // case are tested as the user sees them. The Clear item shares the submenu and is taken out by
    // its text; with no colours the result is empty.
    QStringList RecentCodes() const {
        menu->UpdateItems();
        QStringList codes = Texts(menu->RecentMenu());
        codes.removeAll(menu->ClearRecentAction()->text());
        return codes;
    }

    // Ticks the box and then presses the update button to apply it. The window is left on the
    // settings tab, which matters to a test that goes on to use sliders.
    void SetLowerCase() {
        ClickTab(form, 2);
        form->CheckLowerCase->setChecked(true);
        QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
    }

    // Valid only between ShowForm and DestroyForm; the menu is obtained from the form, so both are
    // replaced together.
    THSVWindow* form = nullptr;
    TSampleMenu* menu = nullptr;
};

// ------------------------------------------------------------ the items

struct CopyItemsRow {
    const char* name;
    const char* colour;
    bool lowerCase;
    // Expected texts in the order hex, rgb, hsl, with the access key's "&" and the shortcut that
    // follows the tab.
    QStringList items;
    const char* hsl;
};

// googletest finds this overload through the argument's namespace and prints the row by its name
// instead of dumping its bytes.
void PrintTo(const CopyItemsRow& row, std::ostream* os) { *os << row.name; }

class CopyItemsShowTheValues : public SampleMenuColorsTest, public ::testing::WithParamInterface<CopyItemsRow> {};

TEST_P(CopyItemsShowTheValues, OfThePastedColour) {
    // Has to come before the paste and the popup, so that the item texts are built with the
    // setting already in force.
    if (GetParam().lowerCase) SetLowerCase();
    SetClipboard(QString::fromLatin1(GetParam().colour));
    ASSERT_TRUE(menu->PasteColor());
    menu->Popup(form->mapToGlobal(QPoint(10, 10)));
    ASSERT_EQ(
        (QStringList{menu->CopyHexAction()->text(), menu->CopyRGBAction()->text(), menu->CopyHSLAction()->text()}),
        GetParam().items);
    menu->Menu()->hide();
    // Triggered with the menu already hidden: the copy depends on the current colour, not on the
    // menu being open. The clipboard gets the bare value, without the item's "Copy" wording.
    menu->CopyHSLAction()->trigger();
    ASSERT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(GetParam().hsl));
}

// For #3A7BD5 the channels are 58, 123 and 213. Lightness is (213 + 58) / 510 = 53%, saturation
// 155 / 239 = 65%, and hue 60 * (4 - 65 / 155) = 215 after rounding. White has no spread between
// its channels, so hue and saturation are given as 0. Lower case changes the hex item alone.
INSTANTIATE_TEST_SUITE_P(
    Colours, CopyItemsShowTheValues,
    ::testing::Values(
        CopyItemsRow{"3A7BD5",
                     "#3A7BD5",
                     false,
                     {"&Copy #3A7BD5\tCtrl+Shift+C", "Copy &rgb(58, 123, 213)", "Copy &hsl(215, 65%, 53%)"},
                     "hsl(215, 65%, 53%)"},
        CopyItemsRow{"lower case",
                     "#3A7BD5",
                     true,
                     {"&Copy #3a7bd5\tCtrl+Shift+C", "Copy &rgb(58, 123, 213)", "Copy &hsl(215, 65%, 53%)"},
                     "hsl(215, 65%, 53%)"},
        CopyItemsRow{"white",
                     "white",
                     false,
                     {"&Copy #FFFFFF\tCtrl+Shift+C", "Copy &rgb(255, 255, 255)", "Copy &hsl(0, 0%, 100%)"},
                     "hsl(0, 0%, 100%)"}),
    testsupport::TPrintedCaseName());

TEST_F(SampleMenuColorsTest, EditItemsMarkTheEditedColour) {
    menu->UpdateItems();
    ASSERT_TRUE(menu->EditTextAction()->isCheckable() && menu->EditBackgroundAction()->isCheckable());
    ASSERT_TRUE(menu->EditTextAction()->isChecked());
    ASSERT_FALSE(menu->EditBackgroundAction()->isChecked());
    // A click on the panel, then the menu opens: the mark has moved.
    QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
    // No UpdateItems here on purpose of the check: opening the menu must itself bring the marks up
    // to date after the click.
    menu->Popup(form->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(menu->EditBackgroundAction()->isChecked());
    ASSERT_FALSE(menu->EditTextAction()->isChecked());
    menu->Menu()->hide();
    // Here the mark is expected to follow the trigger at once, with neither a refresh nor a
    // reopened menu in between.
    menu->EditTextAction()->trigger();
    ASSERT_EQ(form->Behaviour().ColorTarget(), THSVForm::kColorTargetText);
    ASSERT_TRUE(menu->EditTextAction()->isChecked());
}

TEST_F(SampleMenuColorsTest, ContrastLineInTheNormalTextColour) {
    QAction* contrast = menu->ContrastAction();
    QLabel* line = menu->ContrastLabel();
    ASSERT_TRUE(line);
    ASSERT_FALSE(contrast->isEnabled());  // not selectable
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, the highest ratio there is, so all four
    // levels are listed.
    ASSERT_EQ(line->text(), QStringLiteral("Contrast 21.00:1 (AA, AA large, AAA, AAA large)"));
    const QPalette& menuPalette = menu->Menu()->palette();
    // Without this difference the next comparison would prove nothing, since a greyed line would
    // have the same colour as a normal one.
    ASSERT_NE(menuPalette.color(QPalette::Disabled, QPalette::Text),
              menuPalette.color(QPalette::Active, QPalette::Text));  // greyed items differ
    // The label draws with the palette group that fits its own enabled state, so the colour is
    // looked up in that group.
    ASSERT_EQ(line->palette().color(line->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText),
              menuPalette.color(QPalette::Active, QPalette::Text));
    // Arrow keys pass over it: from the last edit item down, the walk goes
    // to See as (Make it pass is greyed, black on white passing every
    // level); the name line at the end is passed over too, so that the
    // walk wraps to the first copy item.
    menu->Popup(form->mapToGlobal(QPoint(10, 10)));
    // The key presses below need the popup on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu->Menu()));
    ASSERT_FALSE(menu->PassMenu()->menuAction()->isEnabled());
    menu->Menu()->setActiveAction(menu->EditTextAction());
    QTest::keyClick(menu->Menu(), Qt::Key_Down);
    ASSERT_EQ(menu->Menu()->activeAction(), menu->SeeAsMenu()->menuAction());
    QTest::keyClick(menu->Menu(), Qt::Key_Down);
    ASSERT_EQ(menu->Menu()->activeAction(), menu->CopyHexAction());
    menu->Menu()->hide();
}

// ------------------------------------------------------------ paste

struct PasteRow {
    const char* name;
    const char* text;
    // The code field's text: six digits without "#", in upper case because the fixture starts with
    // the default settings.
    const char* code;
};

void PrintTo(const PasteRow& row, std::ostream* os) { *os << row.name; }

class PasteTakesEveryForm : public SampleMenuColorsTest, public ::testing::WithParamInterface<PasteRow> {};

TEST_P(PasteTakesEveryForm, ByTheItem) {
    SetClipboard(QString::fromLatin1(GetParam().text));
    ASSERT_TRUE(PasteByItem());
    ASSERT_EQ(form->MaskRGB->Text(), QString::fromLatin1(GetParam().code));
    // No note object may exist yet when nothing has been refused, so null counts as no note shown.
    ASSERT_TRUE(!menu->Note() || !menu->Note()->isVisible());
}

// The less plain rows: #abc doubles each digit; the alpha of #3A7BD580 and of rgba is dropped; 50%
// of 255 is 127.5, rounded to 128 or 80 in hex; hsl(270, 50%, 40%) gives 40%, 20% and 60%, that is
// 102, 51 and 153, or 663399.
INSTANTIATE_TEST_SUITE_P(Forms, PasteTakesEveryForm,
                         ::testing::Values(PasteRow{"RRGGBB", "3a7bd5", "3A7BD5"},
                                           PasteRow{"#RRGGBB", "#3A7BD5", "3A7BD5"}, PasteRow{"#RGB", "#abc", "AABBCC"},
                                           PasteRow{"#RRGGBBAA", "#3A7BD580", "3A7BD5"},
                                           PasteRow{"rgb with commas", "rgb(58, 123, 213)", "3A7BD5"},
                                           PasteRow{"rgb with blanks", "rgb(58 123 213)", "3A7BD5"},
                                           PasteRow{"rgb percentages", "rgb(100%, 50%, 0%)", "FF8000"},
                                           PasteRow{"rgba", "rgba(58, 123, 213, 0.5)", "3A7BD5"},
                                           PasteRow{"hsl", "hsl(270, 50%, 40%)", "663399"},
                                           PasteRow{"named", "RebeccaPurple", "663399"},
                                           PasteRow{"blanks and a line end", "  #3a7bd5\n", "3A7BD5"}),
                         testsupport::TPrintedCaseName());

// A paste takes the path of a pick: the target stays, the sliders of
// the visible tab move, as a click on the target with that colour gives.
struct TargetRow {
    const char* name;
    // True makes the background the target by a click on the panel; false leaves the caption, the
    // target a new window starts with.
    bool onPanel;
    int tab;
};

void PrintTo(const TargetRow& row, std::ostream* os) { *os << row.name; }

class PasteGoesToTheTargetAsAClickDoes : public SampleMenuColorsTest,
                                         public ::testing::WithParamInterface<TargetRow> {};

TEST_P(PasteGoesToTheTargetAsAClickDoes, OnTab) {
    const bool onPanel = GetParam().onPanel;
    const int tab = GetParam().tab;
    // The target is chosen before the tab changes, so the test also shows that switching tabs
    // keeps it.
    if (onPanel) QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
    ClickTab(form, tab);
    SetClipboard(QStringLiteral("#3366CC"));
    ASSERT_TRUE(menu->PasteColor());
    ASSERT_EQ(form->Behaviour().ColorTarget(), onPanel ? THSVForm::kColorTargetBackground : THSVForm::kColorTargetText);
    // The target's own colour is read, not just the code field, which shows the code whichever of
    // the two was changed.
    ASSERT_EQ(onPanel ? form->BackColor->Color() : form->TextColor->FontColor(), RGBToColor(0x33, 0x66, 0xCC));
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("3366CC"));
    if (tab == 0) {
        // The model was set by the same paste, so this checks that slider and model agree. On the
        // settings tab no slider is checked, only target, colour and code.
        ASSERT_EQ(form->Track_H->value(), ColorModel.H());
        ASSERT_EQ(form->Scroll_V->value(), 160);
    }
    if (tab == 1) {
        ASSERT_EQ(form->Scroll_B->value(), 0xCC);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, PasteGoesToTheTargetAsAClickDoes,
                         ::testing::Values(TargetRow{"caption, HSV", false, 0}, TargetRow{"panel, RGB", true, 1},
                                           TargetRow{"caption, settings", false, 2}),
                         testsupport::TPrintedCaseName());

struct PasteKeyRow {
    const char* name;
    // The widget's object name. It is looked up at run time, so a renamed control fails the
    // ASSERT_TRUE on the target and not the build.
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const PasteKeyRow& row, std::ostream* os) { *os << row.name; }

class PasteKeysAnywhereInTheWindow : public SampleMenuColorsTest, public ::testing::WithParamInterface<PasteKeyRow> {};

TEST_P(PasteKeysAnywhereInTheWindow, Pastes) {
    auto* target = form->findChild<QWidget*>(QString::fromLatin1(GetParam().focus));
    ASSERT_TRUE(target);
    target->setFocus();
    // Focus can arrive late, because Qt gives it to a widget only once its window is active; a key
    // sent before that would not test the stated place.
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == target; }));
    SetClipboard(QStringLiteral("rgb(1, 2, 3)"));
    QTest::keyClick(target, GetParam().key, GetParam().modifiers);
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("010203"));
    // The fields stay read-only: nothing was typed into them.
    ASSERT_TRUE(form->MaskRGB->isReadOnly());
    // The pasted text starts with "r", so that letter in the hue field would mean the field had
    // taken the text as typing.
    ASSERT_FALSE(form->MaskH->Text().contains(u'r'));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PasteKeysAnywhereInTheWindow,
    ::testing::Values(PasteKeyRow{"Ctrl+V on the code field", "MaskRGB", Qt::Key_V, Qt::ControlModifier},
                      PasteKeyRow{"Shift+Insert on the code field", "MaskRGB", Qt::Key_Insert, Qt::ShiftModifier},
                      PasteKeyRow{"Ctrl+V on a slider", "Scroll_S", Qt::Key_V, Qt::ControlModifier},
                      PasteKeyRow{"Ctrl+V on the copy button", "ButtonCopy", Qt::Key_V, Qt::ControlModifier},
                      PasteKeyRow{"Shift+Insert on a number field", "MaskH", Qt::Key_Insert, Qt::ShiftModifier}),
    testsupport::TPrintedCaseName());

struct RefusedRow {
    const char* name;
    QString text;
    // The whole text of the note, compared exactly.
    QString note;
};

void PrintTo(const RefusedRow& row, std::ostream* os) { *os << row.name; }

// The note's time made short: the test waits for the note to go by itself,
// and the real three seconds would be most of this program's run.
class RefusedTextChangesNothingAndSaysSo : public SampleMenuColorsTest,
                                           public ::testing::WithParamInterface<RefusedRow> {
protected:
    static constexpr int kNoteMilliseconds = 300;
    void SetUp() override {
        // Set before the window exists, so that no note can start with the long time. The value
        // belongs to the class and not to one note.
        TNote::SetShowMilliseconds(kNoteMilliseconds);
        SampleMenuColorsTest::SetUp();
    }
    void TearDown() override {
        SampleMenuColorsTest::TearDown();
        // Put back for the tests that follow in the same process, as the setting would otherwise
        // stay short for them too.
        TNote::SetShowMilliseconds(TNote::kShowMilliseconds);
    }
};

TEST_P(RefusedTextChangesNothingAndSaysSo, WithANote) {
    const QString& note = GetParam().note;
    QTest::keyClick(form->Scroll_V, Qt::Key_PageDown);
    // Taken after the key press, since the press itself may change the colour; the comparison
    // below must see only the paste's effect.
    const QString code = form->MaskRGB->Text();
    const TColor caption = form->TextColor->FontColor();
    SetClipboard(GetParam().text);
    menu->UpdateItems();
    ASSERT_FALSE(menu->PasteAction()->isEnabled());  // greyed
    // Called directly because the greyed item would not get this far. This call is what brings up
    // the note checked below.
    ASSERT_FALSE(menu->PasteColor());
    ASSERT_EQ(form->MaskRGB->Text(), code);
    ASSERT_EQ(form->TextColor->FontColor(), caption);
    ASSERT_TRUE(menu->RecentColors().Empty());
    // The note: beside the sample, no modal box, read out as an alert.
    TNote* shown = menu->Note();
    ASSERT_TRUE(shown && shown->isVisible());
    ASSERT_EQ(shown->text(), note);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    // The note must not take the activation from the window, or the user's next key would go
    // astray.
    ASSERT_FALSE(shown->isActiveWindow());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
    ASSERT_TRUE(accessible);
    ASSERT_EQ(accessible->role(), QAccessible::AlertMessage);
    ASSERT_EQ(accessible->text(QAccessible::Name), note);
    // The expected place is the sample's bottom left corner in screen coordinates, with 2 pixels
    // allowed across and 4 down.
    const QPoint sample = form->BackColor->mapToGlobal(QPoint(0, form->BackColor->height()));
    ASSERT_TRUE(qAbs(shown->pos().x() - sample.x()) <= 2 && qAbs(shown->pos().y() - sample.y()) <= 4)
        << "note at " << shown->pos().x() << "," << shown->pos().y() << ", sample at " << sample.x() << ","
        << sample.y();
    // It goes by itself.
    ASSERT_TRUE(WaitFor([&] { return !shown->isVisible(); }, 4 * TNote::kShowMilliseconds));
}

// Short texts are quoted whole. The long line is cut after 32 characters, "this is a sentence of
// many words", and ends in an ellipsis. Text that is too long is not quoted at all: 257 characters
// get the same note as ten megabytes.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedTextChangesNothingAndSaysSo,
                         ::testing::Values(RefusedRow{"empty", "", "The clipboard holds no colour."},
                                           RefusedRow{"out of range", "rgb(256, 0, 0)", "Not a colour: rgb(256, 0, 0)"},
                                           RefusedRow{"junk after", "#3A7BD5;", "Not a colour: #3A7BD5;"},
                                           RefusedRow{"a word", "hello", "Not a colour: hello"},
                                           RefusedRow{"long line", "this is a sentence of many words, none a colour",
                                                      QString("Not a colour: this is a sentence of many words") +
                                                          QChar(0x2026)},
                                           RefusedRow{"ten megabytes", QString(10 * 1024 * 1024, u'a'),
                                                      "The clipboard's text is too long to be a colour."},
                                           RefusedRow{"a byte over the limit", QString(257, u'a'),
                                                      "The clipboard's text is too long to be a colour."}),
                         testsupport::TPrintedCaseName());

// ------------------------------------------------------------ recent

TEST_F(SampleMenuColorsTest, RecentColoursNewestFirstAndDistinct) {
    ASSERT_TRUE(RecentCodes().isEmpty());
    ASSERT_FALSE(menu->RecentMenu()->menuAction()->isEnabled());  // greyed while empty
    // Pasted, copied by the button, by Alt+C, by the menu, picked.
    SetClipboard(QStringLiteral("#000001"));
    ASSERT_TRUE(menu->PasteColor());
    SetClipboard(QStringLiteral("#000002"));
    ASSERT_TRUE(menu->PasteColor());
    QTest::mouseClick(form->ButtonCopy, Qt::LeftButton);  // 000002 again: stays first
    menu->TakePickedColor(RGBToColor(0, 0, 3));
    QTest::keyClick(form->Scroll_S, Qt::Key_C, Qt::AltModifier);  // 000003 again
    menu->TakePickedColor(RGBToColor(0, 0, 1));                   // moves to the front
    // Step by step: 1; then 2, 1; the copy of 2 changes nothing; 3, 2, 1; the copy of 3 changes
    // nothing; picking 1 again moves it to the front, giving 1, 3, 2 without a second entry.
    ASSERT_EQ(RecentCodes(), (QStringList{"000001", "000003", "000002"}));
    ASSERT_TRUE(menu->RecentMenu()->menuAction()->isEnabled());
    for (int level = 4; level <= 10; ++level) {
        SetClipboard(QStringLiteral("rgb(0, 0, %1)").arg(level));
        ASSERT_TRUE(menu->PasteColor());
        // Copies the colour just pasted, which must not add it twice. It also overwrites the
        // clipboard, so each round sets its own text first.
        menu->CopyRGBAction()->trigger();
    }
    // Seven new colours on top of three make ten, and the list keeps eight. 000003 and 000002 fall
    // off the end, while 000001 stays because it had been moved ahead of them.
    ASSERT_EQ(RecentCodes(),
              (QStringList{"00000A", "000009", "000008", "000007", "000006", "000005", "000004", "000001"}));
    // Shown as the code field shows codes, each with its swatch.
    SetLowerCase();
    SetClipboard(QStringLiteral("#ABCDEF"));
    ASSERT_TRUE(menu->PasteColor());
    ASSERT_EQ(RecentCodes().first(), QStringLiteral("abcdef"));
    const QIcon swatch = menu->RecentMenu()->actions().first()->icon();
    ASSERT_FALSE(swatch.isNull());
    const QImage image = swatch.pixmap(16).toImage();
    // Measured from the image's own size, as a scaled display can return more than 16 pixels a
    // side. The middle is clear of any edge the swatch may have.
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    ASSERT_EQ(middle, QColor(0xAB, 0xCD, 0xEF)) << middle.name(QColor::HexArgb).toStdString();
}

TEST_F(SampleMenuColorsTest, ChoosingARecentColourEditsIt) {
    SetClipboard(QStringLiteral("#123456"));
    ASSERT_TRUE(menu->PasteColor());
    SetClipboard(QStringLiteral("#654321"));
    ASSERT_TRUE(menu->PasteColor());
    // Moves the target to the panel after both pastes went to the caption, so the chosen colour
    // has to follow the present target and not the one it was first used on.
    QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_EQ(RecentCodes().size(), 2);
    // Newest first puts 654321 at 0 and 123456 at 1. The size check above makes this index valid.
    QAction* older = menu->RecentMenu()->actions().at(1);
    ASSERT_EQ(older->text(), QStringLiteral("123456"));
    older->trigger();
    ASSERT_EQ(form->Behaviour().ColorTarget(), THSVForm::kColorTargetBackground);
    ASSERT_EQ(form->BackColor->Color(), RGBToColor(0x12, 0x34, 0x56));
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("123456"));
    // Clearing empties the list and greys the submenu.
    menu->ClearRecentAction()->trigger();
    ASSERT_TRUE(RecentCodes().isEmpty());
    ASSERT_FALSE(menu->RecentMenu()->menuAction()->isEnabled());
}

TEST_F(SampleMenuColorsTest, RecentColoursSurviveARestart) {
    for (const char* code : {"#111111", "#222222", "#333333"}) {
        SetClipboard(QString::fromLatin1(code));
        ASSERT_TRUE(menu->PasteColor());
    }
    ASSERT_TRUE(form->close());
    ASSERT_TRUE(TakeErrors().empty());
    // History, not settings: in a file of its own.
    ASSERT_EQ(ReadSettingsFile(), kEightLines);
    // One code a line, newest first, without "#" and with plain line feeds, unlike the settings
    // file.
    ASSERT_EQ(ReadRecentColorsFile(), "333333\n222222\n111111\n");
    DestroyForm();
    ShowForm();
    ASSERT_EQ(RecentCodes(), (QStringList{"333333", "222222", "111111"}));
    // Cleared, the file goes at once, and the next close brings nothing back.
    menu->ClearRecentAction()->trigger();
    ASSERT_FALSE(RecentColorsFileExists());
    // Closing with an empty list must not write the file again.
    ASSERT_TRUE(form->close());
    ASSERT_FALSE(RecentColorsFileExists());
    DestroyForm();
    ShowForm();
    ASSERT_TRUE(RecentCodes().isEmpty());
}

// A user who only presses COPY gets the eight lines, and the colour copied
// in the recent colours.
TEST_F(SampleMenuColorsTest, EightLinesForWhoOnlyCopies) {
    QTest::mouseClick(form->ButtonCopy, Qt::LeftButton);
    QTest::keyClick(form->Scroll_S, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(form->close());
    ASSERT_EQ(ReadSettingsFile(), kEightLines);
    // The new window's caption is black. The button and Alt+C copy the same colour, so a single
    // line is expected.
    ASSERT_EQ(ReadRecentColorsFile(), "000000\n");
    DestroyForm();
    ShowForm();
    ASSERT_EQ(RecentCodes(), (QStringList{"000000"}));
}

// The section "Recent Colors" of an earlier version moves into the file of
// its own at the first close, and leaves the settings.
TEST_F(SampleMenuColorsTest, AnEarlierVersionsRecentColoursMove) {
    // SetUp has already opened a window; it has to go before the settings are written, so that the
    // next one starts from them.
    DestroyForm();
    WriteSettingsFile(kEightLines + "[Recent Colors]\r\n1=ABCDEF\r\n2=\r\n");
    ShowForm();
    // The entry "2=" has no value and must give no item.
    ASSERT_EQ(RecentCodes(), (QStringList{"ABCDEF"}));
    ASSERT_TRUE(form->close());
    ASSERT_EQ(ReadSettingsFile(), kEightLines);
    ASSERT_EQ(ReadRecentColorsFile(), "ABCDEF\n");
}

TEST_F(SampleMenuColorsTest, EightLinesForWhoUsesNoneOfThis) {
    // Tabs, sliders, a look at the menu and a refused paste add nothing.
    QTest::keyClick(form->Scroll_V, Qt::Key_PageDown);
    ClickTab(form, 1);
    menu->UpdateItems();
    SetClipboard(QStringLiteral("nothing"));
    // The text is no colour name, so the paste is refused and leaves nothing to save.
    ASSERT_FALSE(menu->PasteColor());
    ASSERT_TRUE(form->close());
    ASSERT_EQ(ReadSettingsFile(), kEightLines);
}

}  // namespace
