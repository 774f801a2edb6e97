/*
 * Checks how the edit fields format, guard, select and paint their text, and how they treat the
 * input method and the parent's colour. The table-driven tests set a mask, and a letter case where
 * needed, write a text and compare both readings of it. The ReadOnlyField tests share a focused
 * field holding FF8000, send it real key events, and compare its painting pixel by pixel. The last
 * tests build their own windows, since they need a second field or a parent to look at.
 */
#include <QClipboard>
#include <QInputMethodQueryEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFrame>

#include "CaseNames.h"
#include "EditMaskRows.h"
#include "WidgetsTestSupport.h"
#include "platform/qt/widgets/Edits.h"
#include "platform/qt/widgets/Palette.h"

namespace {

// The field shows every row of the mask table as the core formats it.
class MaskEditFormats : public ::testing::TestWithParam<testsupport::TMaskRow> {};

// The mask goes in before the text, so the text is formatted as it is written. Text() and Qt's own
// text() must agree, or code using one would see something else than code using the other.
TEST_P(MaskEditFormats, AsTheMaskTableSays) {
    const testsupport::TMaskRow& row = GetParam();
    TMaskEdit edit;
    edit.SetEditMask(row.Mask);
    edit.SetText(QString::fromStdString(row.Text));
    EXPECT_EQ(edit.Text(), QString::fromStdString(row.Shown));
    EXPECT_EQ(edit.text(), edit.Text());
}

INSTANTIATE_TEST_SUITE_P(WindowFields, MaskEditFormats, ::testing::ValuesIn(testsupport::kWindowFieldMasks),
                         testsupport::TPrintedCaseName());
// A second table through the same test, under its own prefix, so a failure tells which table the
// row is from.
INSTANTIATE_TEST_SUITE_P(Rules, MaskEditFormats, ::testing::ValuesIn(testsupport::kMaskRules),
                         testsupport::TPrintedCaseName());

// The letter case on top of the mask, for the code field.
struct FieldCase {
    TEditCharCase charCase;
    const char* written;
    const char* shown;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << '"' << c.written << "\" shows " << c.shown << (c.charCase == ecLowerCase ? " in lower case" : "");
}

class MaskEditShows : public ::testing::TestWithParam<FieldCase> {};

// The mask and the case work together: the mask fills the blanks with 0, the case converts the
// letters.
TEST_P(MaskEditShows, WhatTheMaskAndCaseMakeOfTheText) {
    const FieldCase& c = GetParam();
    TMaskEdit edit;
    edit.SetEditMask("!aaaaaa;1;0");
    edit.SetCharCase(c.charCase);
    edit.SetText(QString::fromLatin1(c.written));
    EXPECT_EQ(edit.Text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(edit.text(), edit.Text());
}

// Six spaces are six blank places, so the third row shows 000000; the digits have no case to
// change.
INSTANTIATE_TEST_SUITE_P(Fields, MaskEditShows,
                         ::testing::Values(FieldCase{ecUpperCase, "ff8000", "FF8000"},
                                           FieldCase{ecLowerCase, "FF8000", "ff8000"},
                                           FieldCase{ecUpperCase, "      ", "000000"}),
                         testsupport::TPrintedCaseName());

TEST(MaskEdit, ChangingTheCaseConvertsTheTextHeldAtOnceAndLaterTexts) {
    TMaskEdit edit;
    edit.SetEditMask("!aaaaaa;1;0");
    edit.SetCharCase(ecUpperCase);
    edit.SetText("AbC0e1");
    EXPECT_EQ(edit.Text(), "ABC0E1");
    edit.SetCharCase(ecLowerCase);
    EXPECT_EQ(edit.Text(), "abc0e1");
    edit.SetText("FF8000");
    EXPECT_EQ(edit.Text(), "ff8000");
    // The conversion to lower case replaced the held text, so going back to ecNormal cannot bring
    // the old letters back. It just stops converting later texts.
    edit.SetCharCase(ecNormal);
    EXPECT_EQ(edit.Text(), "ff8000");  // nothing to restore
    edit.SetText("Ab");
    // Two characters in six places: they stand at the right, and the four free places before them
    // show the mask's 0.
    EXPECT_EQ(edit.Text(), "0000Ab");
}

// The opposite order to the other tests: the text is there first and must be formatted when the
// mask arrives, its blanks becoming 000.0.
TEST(MaskEdit, SettingTheMaskFormatsTheTextHeld) {
    TMaskEdit edit;
    edit.SetText("   . ");
    edit.SetEditMask("!999.9;1;0");
    EXPECT_EQ(edit.Text(), "000.0");
}

class ReadOnlyField : public ::testing::Test {
protected:
    // Read-only is set before the text on purpose, as it must stop the user and not the program.
    // The focus comes last, once the window is active, because the key tests need it.
    void SetUp() override {
        edit.SetEditMask("!aaaaaa;1;0");
        edit.SetMaxLength(6);
        edit.SetReadOnly(true);
        edit.SetText("FF8000");
        edit.resize(53, 21);
        ShowActive(&edit);
        edit.setFocus();
    }
    TMaskEdit edit;
};

TEST_F(ReadOnlyField, TypingDeletingCuttingAndPastingChangeNothing) {
    // Six characters, as many as the field takes, so a paste that got through would replace the
    // selected text and show.
    QApplication::clipboard()->setText("123456");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "x1");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // Shift+Insert is the second way to paste, beside Ctrl+V.
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.Text(), "FF8000");
}

TEST_F(ReadOnlyField, TheUserCanSelectAndCopy) {
    // Emptied first, so that a text left by an earlier test cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "FF8000");
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "FF8000");
}

TEST_F(ReadOnlyField, WritingTheSameTextAgainKeepsTheSelection) {
    edit.SetCharCase(ecUpperCase);
    // Three characters from index 2 of FF8000 are 800. QLineEdit drops the selection whenever its
    // text is set, so SetText must compare the finished text with the one held and leave the field
    // alone if they are equal.
    edit.setSelection(2, 3);
    edit.SetText("FF8000");
    EXPECT_EQ(edit.selectedText(), "800");
    edit.SetText("ff8000");  // the same once the case is applied
    EXPECT_EQ(edit.selectedText(), "800");
    edit.SetText("008000");
    EXPECT_EQ(edit.Text(), "008000");
    EXPECT_FALSE(edit.hasSelectedText());
}

// The field's style is drawn beside the base style it wraps, and the two must not differ in a
// pixel.
TEST_F(ReadOnlyField, TheKeptFrameIsTheStylesFrame) {
    for (const bool focus : {false, true}) {
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
        option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
        // initFrom has copied the field's real focus, so the flag is set by hand to cover both
        // looks.
        option.state.setFlag(QStyle::State_HasFocus, focus);
        // Drawn twice, so that a frame kept from the first round is compared as well as a fresh
        // one.
        for (int round = 0; round < 2; ++round) {
            QImage kept(edit.size(), QImage::Format_RGB32);
            kept.fill(Qt::magenta);  // the field covers every pixel
            {
                QPainter painter(&kept);
                edit.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
            }
            QImage whole(edit.size(), QImage::Format_RGB32);
            // The base style may leave pixels of the rectangle unpainted, where the window's
            // colour shows through; the field's style has to paint that colour itself, over the
            // magenta.
            whole.fill(edit.palette().color(QPalette::Window));
            {
                QPainter painter(&whole);
                // This relies on the field's style being a QProxyStyle: with any other the cast
                // gives null and the call fails.
                qobject_cast<QProxyStyle*>(edit.style())
                    ->baseStyle()
                    ->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
            }
            ASSERT_EQ(DifferentPixels(kept, whole), 0) << "focus " << focus;
        }
    }
}

TEST_F(ReadOnlyField, TheWindowShowsEachNewTextAsTheFieldDrawnAfresh) {
    // FFFFFF comes twice to cover writing a text that is already shown.
    for (const char* text : {"000000", "00B339", "FFFFFF", "FFFFFF", "8040C0"}) {
        edit.SetText(text);
        ASSERT_EQ(DifferentPixels(Shown(&edit), Rendered(&edit)), 0) << text;
    }
    // Losing the focus changes the look without a new text, so the window must be up to date after
    // that too.
    edit.clearFocus();
    EXPECT_EQ(DifferentPixels(Shown(&edit), Rendered(&edit)), 0);
}

TEST_F(ReadOnlyField, KeepsTheStoredLook) {
    EXPECT_TRUE(edit.hasFrame());
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(edit.maxLength(), 6);
    EXPECT_EQ(edit.palette().color(QPalette::Base), ToQColor(clWindow));
}

// Whether the field, holding the focus, lets the input method work.
bool InputMethodEnabled(QWidget* w) {
    // This is the query Qt's input context sends to the focused object. Without an answer the
    // value is invalid and counts as false.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(w, &query);
    return query.isAccepted() && query.value(Qt::ImEnabled).toBool();
}

struct ImeCase {
    TImeMode mode;
    bool enabled;
};

void PrintTo(const ImeCase& c, std::ostream* os) {
    *os << (c.mode == imDontCare  ? "DontCare"
            : c.mode == imClose   ? "Close"
            : c.mode == imDisable ? "Disable"
                                  : "other")
        << (c.enabled ? " leaves it on" : " switches it off");
}

class ImeModes : public ::testing::TestWithParam<ImeCase> {};

TEST_P(ImeModes, SwitchTheInputMethodOffWhenTheFieldTakesTheFocus) {
    const ImeCase& c = GetParam();
    QWidget window;
    window.resize(120, 60);
    auto* edit = new TMaskEdit(&window);  // editable, so that only the mode decides
    edit->SetImeMode(c.mode);
    edit->SetReadOnly(false);
    auto* other = new TEdit(&window);
    other->move(0, 30);
    ShowActive(&window);
    // The other field takes the focus first, so the next call is a real change of focus for the
    // field under test.
    other->setFocus();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(InputMethodEnabled(edit), c.enabled);
    EXPECT_EQ(edit->testAttribute(Qt::WA_InputMethodEnabled), c.enabled);
    if (!c.enabled) {
        EXPECT_TRUE(edit->inputMethodHints() & Qt::ImhLatinOnly);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ImeModes,
                         ::testing::Values(ImeCase{imDontCare, true}, ImeCase{imClose, false},
                                           ImeCase{imDisable, false}),
                         testsupport::TPrintedCaseName());

// A field that should look like a label: no frame, no colour of its own, out of the Tab order.
TEST(Edit, ABorderlessFieldInTheParentsColour) {
    QWidget parent;
    auto* edit = new TEdit(&parent);
    edit->SetBorderStyle(bsNone);
    edit->SetParentColor(true);
    edit->setReadOnly(true);
    edit->SetTabStop(false);
    edit->setText("https://example.org/");
    EXPECT_FALSE(edit->hasFrame());
    // Alpha 0 makes the field's background transparent, so the parent shows through without its
    // colour being copied.
    EXPECT_EQ(edit->palette().color(QPalette::Base).alpha(), 0);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(edit->TabStop());
    // Without a tab stop a click still gives the focus, so the user can select the address.
    EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(edit->text(), "https://example.org/");
    // What shows is the parent's colour.
    QPalette p = parent.palette();
    // The parent's colour changes after the field was set up, so a colour copied earlier would
    // fail here.
    p.setColor(QPalette::Window, QColor(10, 200, 30));
    parent.setPalette(p);
    parent.setAutoFillBackground(true);
    parent.resize(200, 40);
    edit->setGeometry(0, 0, 200, 20);
    const QImage shot = parent.grab().toImage();
    // Two pixels from the right edge, clear of the text, which starts at the left.
    EXPECT_EQ(shot.pixelColor(198, 10), QColor(10, 200, 30));
}

}  // namespace
