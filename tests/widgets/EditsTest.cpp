/*
 * Checks the edit fields: what text they show, what the user can do in them and, pixel for pixel,
 * how they paint. The paint tests set a field's own painting against QLineEdit's. ProbedField
 * counts which of the two paths each paint took, and StillField holds two such fields with equal
 * settings, one of them forced onto QLineEdit's path. A test clears the counters, renders and then
 * reads them, so the clearing belongs directly before the render it is about.
 */
#include <QClipboard>
#include <QInputMethodQueryEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFrame>

#include "WidgetsTestSupport.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Palette.h"

namespace {

struct FieldCase {
    const char* mask;
    TEditCharCase charCase;
    const char* written;
    const char* shown;
};

class MaskEditShows : public ::testing::TestWithParam<FieldCase> {};

TEST_P(MaskEditShows, WhatTheMaskAndCaseMakeOfTheText) {
    const FieldCase& c = GetParam();
    TMaskEdit edit;
    edit.SetEditMask(c.mask);
    edit.SetCharCase(c.charCase);
    edit.SetText(QString::fromLatin1(c.written));
    EXPECT_EQ(edit.Text(), QString::fromLatin1(c.shown));
    // QLineEdit's own text() must hold the formatted text too, since that is what Qt paints,
    // selects and copies.
    EXPECT_EQ(edit.text(), edit.Text());
}

// In the last row the six spaces become the mask's blank, 0, and the upper case leaves those
// digits as they are.
INSTANTIATE_TEST_SUITE_P(Fields, MaskEditShows, ::testing::Values(
    FieldCase{"!99999;0; ", ecNormal, "360", "  360"},
    FieldCase{"!999.9;1;0", ecNormal, "37.5", "037.5"},
    FieldCase{"!aaaaa;1; ", ecNormal, "FF", "   FF"},
    FieldCase{"!aaaaaa;1;0", ecUpperCase, "ff8000", "FF8000"},
    FieldCase{"!aaaaaa;1;0", ecLowerCase, "FF8000", "ff8000"},
    FieldCase{"!aaaaaa;1;0", ecUpperCase, "      ", "000000"}));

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
    edit.SetCharCase(ecNormal);
    EXPECT_EQ(edit.Text(), "ff8000");  // nothing to restore
    // Two characters for six places: "!" moves them to the right end, 0 fills the four in front,
    // and ecNormal leaves the small b alone.
    edit.SetText("Ab");
    EXPECT_EQ(edit.Text(), "0000Ab");
}

TEST(MaskEdit, SettingTheMaskFormatsTheTextHeld) {
    TMaskEdit edit;
    // The text comes before the mask here, so SetEditMask itself has to format it: the spaces turn
    // into zeros around the literal full stop.
    edit.SetText("   . ");
    edit.SetEditMask("!999.9;1;0");
    EXPECT_EQ(edit.Text(), "000.0");
}

// A read-only code field that is shown, active and focused, so that key events reach it and a
// selection behaves as it does for a user.
class ReadOnlyField : public ::testing::Test {
protected:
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
    // With text on the clipboard, both paste keys below would change the field if it accepted
    // them.
    QApplication::clipboard()->setText("123456");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "x1");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    // Everything is selected first, so a cut or paste that got through would replace the whole
    // text.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.Text(), "FF8000");
}

TEST_F(ReadOnlyField, TheUserCanSelectAndCopy) {
    // Emptied first, so the text found at the end can only come from this copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "FF8000");
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "FF8000");
}

TEST_F(ReadOnlyField, WritingTheSameTextAgainKeepsTheSelection) {
    edit.SetCharCase(ecUpperCase);
    // Three characters from position 2: the 800 in FF8000.
    edit.setSelection(2, 3);
    edit.SetText("FF8000");
    EXPECT_EQ(edit.selectedText(), "800");
    edit.SetText("ff8000");  // the same once the case is applied
    EXPECT_EQ(edit.selectedText(), "800");
    // A text that really differs is written to the field, and the selection goes with the old one.
    edit.SetText("008000");
    EXPECT_EQ(edit.Text(), "008000");
    EXPECT_FALSE(edit.hasSelectedText());
}

TEST_F(ReadOnlyField, TheKeptFrameIsTheStylesFrame) {
    for (const bool focus : {false, true}) {
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
        option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
        option.state.setFlag(QStyle::State_HasFocus, focus);
        // Drawn twice with the same option, so that a frame kept from the first round is compared
        // as well when it is used again.
        for (int round = 0; round < 2; ++round) {
            QImage kept(edit.size(), QImage::Format_RGB32);
            kept.fill(Qt::magenta);  // the field covers every pixel
            {
                QPainter painter(&kept);
                edit.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
            }
            QImage whole(edit.size(), QImage::Format_RGB32);
            // This image starts in the window colour because the plain frame need not cover its
            // corners. The magenta start of the other one would show any pixel left undrawn.
            whole.fill(edit.palette().color(QPalette::Window));
            {
                QPainter painter(&whole);
                // baseStyle() is the style inside the proxy, so this draws the frame without the
                // proxy's part. The field's style therefore has to be a QProxyStyle.
                qobject_cast<QProxyStyle*>(edit.style())->baseStyle()->drawPrimitive(QStyle::PE_PanelLineEdit,
                                                                                     &option, &painter, &edit);
            }
            ASSERT_EQ(DifferentPixels(kept, whole), 0) << "focus " << focus;
        }
    }
}

TEST_F(ReadOnlyField, TheWindowShowsEachNewTextAsTheFieldDrawnAfresh) {
    // FFFFFF stands twice in a row to cover writing an unchanged text.
    for (const char* text : {"000000", "00B339", "FFFFFF", "FFFFFF", "8040C0"}) {
        edit.SetText(text);
        ASSERT_EQ(DifferentPixels(Shown(&edit), Rendered(&edit)), 0) << text;
    }
    // Losing the focus changes the look without a new text, so the window must be repainted for
    // that too.
    edit.clearFocus();
    EXPECT_EQ(DifferentPixels(Shown(&edit), Rendered(&edit)), 0);
}

// A field that records whether its own painting of a still field was used,
// or paints by QLineEdit only.
class ProbedField : public TMaskEdit {
public:
    bool qtOnly = false;
    int stillPaints = 0;
    int qtPaints = 0;

protected:
    // PaintStill() both decides and paints: true means the field is done and QLineEdit must not
    // paint over it, false leaves the whole paint to QLineEdit. With qtOnly set it is not even
    // called, which gives the reference picture.
    void paintEvent(QPaintEvent* event) override {
        if (!qtOnly && PaintStill()) {
            ++stillPaints;
            return;
        }
        ++qtPaints;
        QLineEdit::paintEvent(event);
    }
};

struct StillCase {
    int pixelSize;
    QSize size;
    const char* mask;
    TEditCharCase charCase;
};

// Two fields on one window that differ only in qtOnly and position, so a difference in pixels
// comes from the painting path. A test that changes a setting and then compares the two has to
// change it on both.
class StillField : public ::testing::TestWithParam<StillCase> {
protected:
    void SetUp() override {
        const StillCase& c = GetParam();
        window.resize(200, 80);
        const QFont font = MakeFont(FontFaceMSGothic, -c.pixelSize, false);
        for (ProbedField* edit : {&still, &qt}) {
            edit->setParent(&window);
            edit->setFont(font);
            edit->SetFontColor(clBlack);
            edit->SetEditMask(c.mask);
            edit->SetCharCase(c.charCase);
            edit->SetMaxLength(6);
            edit->SetReadOnly(true);
            // Outside the tab order, neither field is given the focus when the window becomes
            // active; a focused field would be painted by QLineEdit.
            edit->SetTabStop(false);
            edit->resize(c.size);
        }
        qt.qtOnly = true;
        qt.move(0, 40);
        ShowActive(&window);
    }
    // Declared before the fields, which are its children but also members here. Members are
    // destroyed in reverse order, so the fields leave their parent first; the other way round the
    // window would delete them itself.
    QWidget window;
    ProbedField still;
    ProbedField qt;
};

TEST_P(StillField, PaintsTheSamePixelsAsQLineEdit) {
    for (const char* text : {"  255", "FF8000", "000.0", "ff8000", "abcdef", "  360", "   FF", "0", "8040C0",
                             "  0", "037.5", "00B339", "gjpqy_", "MW.,|!"}) {
        still.SetText(text);
        qt.SetText(text);
        // Cleared after SetText, so that only the paints made by Rendered() count.
        still.stillPaints = still.qtPaints = 0;
        const QImage mine = Rendered(&still);
        EXPECT_GT(still.stillPaints, 0) << text;
        EXPECT_EQ(still.qtPaints, 0) << text;
        const QImage theirs = Rendered(&qt);
        ASSERT_EQ(DifferentPixels(mine, theirs), 0) << text;
        // And what the window shows after the change.
        ASSERT_EQ(DifferentPixels(Shown(&still), theirs), 0) << text;
    }
}

// Backs up the comparison above: two fields that both drew no text would match as well.
TEST_P(StillField, TextIsDrawn) {
    still.SetText("FF8000");
    const QImage full = Rendered(&still);
    // QLineEdit's setText(), not SetText(), which would let the mask fill the empty places with
    // its blank again.
    still.setText(QString());
    EXPECT_GT(DifferentPixels(full, Rendered(&still)), 0);
}

TEST_P(StillField, FocusAndSelectionArePaintedByQLineEdit) {
    still.SetText("FF8000");
    qt.SetText("FF8000");
    still.setFocus();
    ASSERT_TRUE(still.hasFocus());
    still.stillPaints = still.qtPaints = 0;
    QImage mine = Rendered(&still);
    EXPECT_EQ(still.stillPaints, 0);
    EXPECT_GT(still.qtPaints, 0);
    still.clearFocus();
    ASSERT_FALSE(still.hasFocus());
    // A selection made without the focus is shown.
    still.setSelection(1, 3);
    // The expected part is taken from text() because the mask may shorten it: five places keep
    // F8000, so 800 is selected, while six keep FF8000 and give F80.
    EXPECT_EQ(still.selectedText(), still.text().mid(1, 3));
    still.stillPaints = still.qtPaints = 0;
    mine = Rendered(&still);
    EXPECT_EQ(still.stillPaints, 0);
    EXPECT_GT(still.qtPaints, 0);
    qt.setSelection(1, 3);
    EXPECT_EQ(DifferentPixels(mine, Rendered(&qt)), 0);
    // Without focus and selection the field must return to its own painting.
    still.deselect();
    still.stillPaints = 0;
    Rendered(&still);
    EXPECT_GT(still.stillPaints, 0);
}

TEST_P(StillField, ANewBackgroundColourOrTextColourShows) {
    for (ProbedField* edit : {&still, &qt}) edit->SetText("00B339");
    // Painted once in the old colours, so that anything kept from that paint has to be renewed for
    // the new ones.
    Rendered(&still);
    for (ProbedField* edit : {&still, &qt}) {
        edit->SetColor(TColor(0x3060C0));
        edit->SetFontColor(TColor(0x20E0F0));
    }
    still.stillPaints = 0;
    const QImage mine = Rendered(&still);
    EXPECT_GT(still.stillPaints, 0);
    EXPECT_EQ(DifferentPixels(mine, Rendered(&qt)), 0);
    EXPECT_EQ(DifferentPixels(Shown(&still), Rendered(&qt)), 0);
}

TEST_P(StillField, APatternedBackgroundIsDrawnInPlace) {
    for (ProbedField* edit : {&still, &qt}) {
        QPalette p = edit->palette();
        // A pattern depends on the position it is painted at, so a background prepared elsewhere
        // and copied in could come out shifted.
        p.setBrush(QPalette::Base, QBrush(QColor(200, 40, 40), Qt::Dense4Pattern));
        edit->setPalette(p);
        edit->SetText("8040C0");
    }
    still.stillPaints = 0;
    const QImage mine = Rendered(&still);
    EXPECT_GT(still.stillPaints, 0);
    EXPECT_EQ(DifferentPixels(mine, Rendered(&qt)), 0);
}

TEST_P(StillField, ATextWiderThanTheFieldIsPaintedByQLineEdit) {
    // The mask would cut the text to its five or six places and the length limit to six, so both
    // go before the twelve characters are written.
    still.SetEditMask("");
    qt.SetEditMask("");
    still.SetMaxLength(0);
    qt.SetMaxLength(0);
    still.SetText("FF8000FF8000");
    qt.SetText("FF8000FF8000");
    still.stillPaints = still.qtPaints = 0;
    const QImage mine = Rendered(&still);
    EXPECT_EQ(still.stillPaints, 0);
    EXPECT_GT(still.qtPaints, 0);
    EXPECT_EQ(DifferentPixels(mine, Rendered(&qt)), 0);
}

TEST_P(StillField, AFieldWithAClearButtonIsPaintedByQLineEdit) {
    still.setClearButtonEnabled(true);
    still.SetText("FF8000");
    still.stillPaints = still.qtPaints = 0;
    Rendered(&still);
    EXPECT_EQ(still.stillPaints, 0);
    EXPECT_GT(still.qtPaints, 0);
}

TEST_P(StillField, AnEditableFieldIsPaintedByQLineEdit) {
    // Being editable is enough to leave the field's own painting, even without focus or selection.
    still.SetReadOnly(false);
    still.SetText("FF8000");
    still.stillPaints = still.qtPaints = 0;
    Rendered(&still);
    EXPECT_EQ(still.stillPaints, 0);
    EXPECT_GT(still.qtPaints, 0);
}

TEST_P(StillField, AFontChangeLaysTheTextOutAgain) {
    for (ProbedField* edit : {&still, &qt}) {
        // Without the mask's padding the text is three characters long and leaves room for the
        // larger font.
        edit->SetEditMask("");
        edit->SetText("255");
    }
    Rendered(&still);
    // Takes the other of the two sizes, 13 for a row with 12 and 12 for a row with 13, so the font
    // changes in each row.
    const QFont other = MakeFont(FontFaceMSGothic, -(GetParam().pixelSize == 12 ? 13 : 12), false);
    still.setFont(other);
    qt.setFont(other);
    still.stillPaints = 0;
    const QImage mine = Rendered(&still);
    EXPECT_GT(still.stillPaints, 0);
    EXPECT_EQ(DifferentPixels(mine, Rendered(&qt)), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, StillField, ::testing::Values(
    StillCase{12, QSize(37, 20), "!aaaaa;1; ", ecNormal},
    StillCase{13, QSize(53, 21), "!aaaaaa;1;0", ecUpperCase},
    StillCase{13, QSize(53, 21), "!aaaaaa;1;0", ecLowerCase},
    StillCase{12, QSize(53, 21), "", ecNormal},
    StillCase{13, QSize(53, 20), "", ecNormal}));

TEST_F(ReadOnlyField, KeepsTheStoredLook) {
    EXPECT_TRUE(edit.hasFrame());
    // The widget itself stays left-aligned; digits appear at the right end because the mask puts
    // blanks in front of them.
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(edit.maxLength(), 6);
    EXPECT_EQ(edit.palette().color(QPalette::Base), ToQColor(clWindow));
}

// Whether the field, holding the focus, lets the input method work.
bool InputMethodEnabled(QWidget* w) {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(w, &query);
    // A query the widget does not accept counts as disabled, whatever value the event holds.
    return query.isAccepted() && query.value(Qt::ImEnabled).toBool();
}

struct ImeCase {
    TImeMode mode;
    bool enabled;
};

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
    // The focus starts on the other field, so that the next line is a real change of focus for the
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

INSTANTIATE_TEST_SUITE_P(Modes, ImeModes, ::testing::Values(
    ImeCase{imDontCare, true}, ImeCase{imClose, false}, ImeCase{imDisable, false}));

TEST(Edit, ABorderlessFieldInTheParentsColour) {
    QWidget parent;
    auto* edit = new TEdit(&parent);
    edit->SetBorderNone();
    edit->SetParentColor(true);
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
    edit->SetText("https://example.org/");
    EXPECT_FALSE(edit->hasFrame());
    // The base colour is fully transparent rather than a copy of the parent's, so the parent's
    // later palette change shows without a call on the field.
    EXPECT_EQ(edit->palette().color(QPalette::Base).alpha(), 0);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(edit->TabStop());
    EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(edit->Text(), "https://example.org/");
    // What shows is the parent's colour.
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, QColor(10, 200, 30));
    parent.setPalette(p);
    parent.setAutoFillBackground(true);
    parent.resize(200, 40);
    edit->SetBounds(0, 0, 200, 20);
    const QImage shot = parent.grab().toImage();
    // Near the right end and at half the height, the pixel lies beyond the left-aligned text and
    // shows background only.
    EXPECT_EQ(shot.pixelColor(198, 10), QColor(10, 200, 30));
}

}  // namespace
