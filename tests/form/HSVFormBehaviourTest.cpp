// The window at work, driven through its real widgets as a user would drive
// them: sliders by keys, tabs and sample by mouse clicks, options through the
// settings tab.

#include "FormTestSupport.h"
#include "RefusedWrite.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace formtest;

namespace {

// Sends a real click to the centre of the tab, so the page changes through the tab bar's own
// handling. The tests here use index 0 for HSV, 1 for RGB, 2 for the settings and 3 for the last
// tab. A failed ASSERT leaves this helper, not the test that called it.
void ClickTab(THSVWindow* form, int index) {
    QTabBar* bar = form->MainPage->findChild<QTabBar*>();
    ASSERT_TRUE(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    ASSERT_EQ(form->MainPage->currentIndex(), index);
}

// The point (6, 6) is in the panel's own coordinates, close to its top left corner and clear of
// the caption label. A click there chooses the background as the edited colour.
void ClickPanelBesideCaption(THSVWindow* form) { QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6)); }

void ClickCaption(THSVWindow* form) {
    QTest::mouseClick(form->TextColor, Qt::LeftButton, {}, form->TextColor->rect().center());
}

// Holds both descriptions of the colour, since a change in one can leave rounding traces in the
// other. Comparing all six values catches a write that would leave the visible code the same.
struct ModelState {
    int r, g, b, h, s, v;
    bool operator==(const ModelState&) const = default;
};

ModelState Model() {
    return {ColorModel.R(), ColorModel.G(), ColorModel.B(), ColorModel.H(), ColorModel.S(), ColorModel.V()};
}

// Whether the window shows what a fresh paint of the whole window gives: the
// painting of each change left nothing stale behind.
bool ShowsAsPaintedAfresh(QWidget* window) {
    // Paints still waiting in the event queue must run first, or the screen would be read before
    // the last change reached it.
    QApplication::processEvents();
    // Both pictures are brought to one format, so that the comparison depends on pixels and not on
    // how each was stored.
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shown == fresh;
}

class FormBehaviourTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallErrorRecorder(); }

    void SetUp() override {
        // The file goes before the window is built, because the window takes its options and
        // position from it at creation.
        RemoveSettingsFile();
        form = CreateShownForm();
        // Start-up itself must report nothing; otherwise an error from here could be counted as
        // one caused by the test.
        ASSERT_TRUE(TakeErrors().empty());
    }

    void TearDown() override {
        DestroyForm();
        // RefusedWriteKeepsTheWindowOpen makes the file read-only and may stop before it restores
        // the mode. Where the file does not exist, chmod fails and the result is ignored.
        chmod(SettingsFile().c_str(), 0644);
        RemoveSettingsFile();
        // Taking the errors also empties the record, so none is carried into the next test.
        TakeErrors();
    }

    // Set anew by SetUp for each test. A test that destroys the window itself must give this a new
    // window or null.
    THSVWindow* form = nullptr;
};

TEST_F(FormBehaviourTest, FirstViewWithoutSettingsFile) {
    ASSERT_EQ(form->MainPage->ActivePage(), form->HSVTab);
    ASSERT_EQ(form->Track_H->value(), 0);
    ASSERT_EQ(form->Scroll_S->value(), 0);
    ASSERT_EQ(form->Scroll_V->value(), 0);
    // Hue is padded with spaces to five characters, while saturation and value are shown as
    // percentages with leading zeros and one decimal.
    ASSERT_EQ(form->MaskH->Text(), QStringLiteral("    0"));
    ASSERT_EQ(form->MaskS->Text(), QStringLiteral("000.0"));
    ASSERT_EQ(form->MaskV->Text(), QStringLiteral("000.0"));
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("000000"));
    ASSERT_EQ(form->TextColor->FontColor(), clBlack);
    ASSERT_EQ(form->BackColor->Color(), clWhite);
    ASSERT_EQ(form->Behaviour().ColorTarget(), THSVForm::kColorTargetText);
    ASSERT_EQ(form->Left(), 10);
    ASSERT_EQ(form->Top(), 10);
    ASSERT_TRUE(form->Behaviour().StayOnTop() && form->Behaviour().RGBHex() && !form->Behaviour().RGBLowerCase() &&
                form->Behaviour().SaveWindowPos());

    ClickTab(form, 1);
    ASSERT_EQ(form->Scroll_R->value(), 0);
    ASSERT_EQ(form->Scroll_G->value(), 0);
    ASSERT_EQ(form->Scroll_B->value(), 0);
    // In hexadecimal a component has two digits, then is padded to five characters: 0 gives three
    // spaces and 00.
    for (TMaskEdit* field : {form->MaskR, form->MaskG, form->MaskB}) ASSERT_EQ(field->Text(), QStringLiteral("   00"));
}

TEST_F(FormBehaviourTest, FullSaturationAndValueAtHueZeroIsRed) {
    // The sliders for S and V run from 0 to 200 in half per cents, so End gives 200, shown as
    // 100.0. With V still 0 the colour stays black; the second key turns it red.
    QTest::keyClick(form->Scroll_S, Qt::Key_End);
    QTest::keyClick(form->Scroll_V, Qt::Key_End);
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("FF0000"));
    ASSERT_EQ(form->MaskS->Text(), QStringLiteral("100.0"));
    ASSERT_EQ(form->MaskV->Text(), QStringLiteral("100.0"));
    ASSERT_EQ(form->TextColor->FontColor(), RGBToColor(255, 0, 0));

    // Hexadecimal components off, applied through the settings tab.
    ClickTab(form, 2);
    form->CheckRGBHex->setChecked(false);
    QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
    ASSERT_TRUE(!form->Behaviour().RGBHex());

    ClickTab(form, 1);
    ASSERT_EQ(form->Scroll_R->value(), 255);
    ASSERT_EQ(form->Scroll_G->value(), 0);
    ASSERT_EQ(form->Scroll_B->value(), 0);
    // Decimal components have no leading zero, unlike the hexadecimal ones: 0 is four spaces and
    // one digit.
    ASSERT_EQ(form->MaskR->Text(), QStringLiteral("  255"));
    ASSERT_EQ(form->MaskG->Text(), QStringLiteral("    0"));
    ASSERT_EQ(form->MaskB->Text(), QStringLiteral("    0"));
}

TEST_F(FormBehaviourTest, HueSliderAt360GivesTheColourOfZero) {
    QTest::keyClick(form->Scroll_S, Qt::Key_End);
    QTest::keyClick(form->Scroll_V, Qt::Key_End);
    QTest::keyClick(form->Track_H, Qt::Key_End);
    // 360 is kept as a hue of its own and not folded to 0, in the slider, the field and the model
    // alike, although both give FF0000.
    ASSERT_EQ(form->Track_H->value(), 360);
    ASSERT_EQ(form->MaskH->Text(), QStringLiteral("  360"));
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("FF0000"));
    ASSERT_EQ(ColorModel.H(), 360);
}

TEST_F(FormBehaviourTest, EverySliderNotificationReachesTheModel) {
    // Line steps on each slider, one at a time: each is handled at once.
    QTest::keyClick(form->Scroll_V, Qt::Key_End);
    QTest::keyClick(form->Scroll_S, Qt::Key_End);
    // The checks stand inside the loop so that a notification that is dropped or arrives late
    // fails at its own step, not hidden by a later one.
    for (int step = 1; step <= 30; ++step) {
        QTest::keyClick(form->Track_H, Qt::Key_Right);
        ASSERT_EQ(ColorModel.H(), step);
        ASSERT_EQ(form->MaskH->Text().trimmed(), QString::number(step));
    }
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("FF7F00"));  // hue 30: 127.5 truncated

    ClickTab(form, 1);
    // A page on this slider is 16, so B goes from 0 to 16 and the model works out HSV from RGB
    // 255, 127, 16. The spread is 255 - 16 = 239: hue is 60 * 111 / 239 = 27.9, kept as 28;
    // saturation is 200 * 239 / 255 = 187.5, kept as 187; value is 200.
    QTest::keyClick(form->Scroll_B, Qt::Key_PageDown);
    ASSERT_EQ(ColorModel.B(), 16);
    ASSERT_EQ(Model(), (ModelState{255, 127, 16, 28, 187, 200}));
    ASSERT_EQ(form->MaskB->Text(), QStringLiteral("   10"));
}

TEST_F(FormBehaviourTest, SlidersRepaintEverythingTheyChange) {
    QTest::keyClick(form->Scroll_S, Qt::Key_End);
    QTest::keyClick(form->Scroll_V, Qt::Key_End);
    // The check follows every single step, as a later repaint could cover a stale area left by an
    // earlier one.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(form->Track_H, Qt::Key_Right);
        ASSERT_TRUE(ShowsAsPaintedAfresh(form)) << qPrintable(QString::number(step));
    }
    // The keys visit both ends of the slider, leave each by a small step and make one page jump,
    // so small and large changes are both painted.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Left}) {
        QTest::keyClick(form->Scroll_S, key);
        ASSERT_TRUE(ShowsAsPaintedAfresh(form));
    }
    ClickTab(form, 1);
    ASSERT_TRUE(ShowsAsPaintedAfresh(form));
    // At hue 40 with full saturation and value R is 255, so the first 20 steps go down, where
    // there is room, and the other 20 come back up.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(form->Scroll_R, step < 20 ? Qt::Key_Left : Qt::Key_Right);
        ASSERT_TRUE(ShowsAsPaintedAfresh(form)) << qPrintable(QString::number(step));
    }
    // The panel's colour as the edited one.
    ClickPanelBesideCaption(form);
    QTest::keyClick(form->Scroll_G, Qt::Key_PageDown);
    ASSERT_TRUE(ShowsAsPaintedAfresh(form));
}

TEST_F(FormBehaviourTest, LowerCaseActsOnTheCodeFieldAndTheCopyOnly) {
    QTest::keyClick(form->Scroll_S, Qt::Key_End);
    QTest::keyClick(form->Scroll_V, Qt::Key_End);
    ClickTab(form, 2);
    form->CheckLowerCase->setChecked(true);
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("FF0000"));  // a tick alone applies nothing
    QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("ff0000"));

    // Other text is placed on the clipboard first, so that the match below proves the button wrote
    // it.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    QTest::mouseClick(form->ButtonCopy, Qt::LeftButton);
    ASSERT_EQ(QApplication::clipboard()->text(), QStringLiteral("ff0000"));

    ClickTab(form, 1);
    // The component fields keep capitals even with the lower-case option applied.
    ASSERT_EQ(form->MaskR->Text(), QStringLiteral("   FF"));

    // Upper case again, at once, for the text already shown.
    ClickTab(form, 2);
    // No slider moves between here and the check, so the new case can come only from applying the
    // option.
    form->CheckLowerCase->setChecked(false);
    QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("FF0000"));
    QTest::mouseClick(form->ButtonCopy, Qt::LeftButton);
    ASSERT_EQ(QApplication::clipboard()->text(), QStringLiteral("FF0000"));
}

TEST_F(FormBehaviourTest, CopyByAcceleratorPutsExactlySixCharacters) {
    // V 20 of 200 gives 255 * 20 / 200 = 25.5, truncated to 25, which is 19 in hexadecimal.
    QTest::keyClick(form->Scroll_V, Qt::Key_PageDown);  // V 20: 191919 grey
    QApplication::clipboard()->clear();
    // The focus is put on a slider to show that Alt+C reaches the copy button from another
    // control. The copied text has neither a leading # nor a line end.
    form->Scroll_V->setFocus();
    QTest::keyClick(form->Scroll_V, Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(QApplication::clipboard()->text(), QStringLiteral("191919"));
}

TEST_F(FormBehaviourTest, OptionsActOnlyThroughTheUpdateButton) {
    ClickTab(form, 2);
    // All four ticks are set against their defaults, so that a single one that survived the trip
    // to another tab would show below.
    form->CheckStayOnTop->setChecked(false);
    form->CheckRGBHex->setChecked(false);
    form->CheckLowerCase->setChecked(true);
    form->CheckWinPos->setChecked(false);
    ClickTab(form, 3);
    ClickTab(form, 2);
    // The ticks show the applied options again.
    ASSERT_TRUE(form->CheckStayOnTop->isChecked());
    ASSERT_TRUE(form->CheckRGBHex->isChecked());
    ASSERT_TRUE(!form->CheckLowerCase->isChecked());
    ASSERT_TRUE(form->CheckWinPos->isChecked());
    ASSERT_TRUE(form->Behaviour().StayOnTop() && form->Behaviour().RGBHex() && !form->Behaviour().RGBLowerCase() &&
                form->Behaviour().SaveWindowPos());

    // A close saves the applied options, not the ticks.
    form->CheckLowerCase->setChecked(true);
    // The tick for lower case is set but not applied, so the file must still hold RGB LowerCase=0.
    // The text is compared whole: order of sections and keys, CRLF line ends and options written
    // as 1 or 0.
    ASSERT_TRUE(form->close());
    ASSERT_TRUE(TakeErrors().empty());
    ASSERT_EQ(ReadSettingsFile(), std::string("[Window Position]\r\nLeft=10\r\nTop=10\r\n[Option]\r\nStay on Top=1\r\n"
                                              "RGB Hex=1\r\nRGB LowerCase=0\r\nWindow Position=1\r\n"));
}

TEST_F(FormBehaviourTest, HexadecimalOptionShowsWhenTheRgbTabIsNextShown) {
    QTest::keyClick(form->Scroll_V, Qt::Key_End);  // white: FFFFFF
    ClickTab(form, 1);
    ASSERT_EQ(form->MaskG->Text(), QStringLiteral("   FF"));
    ClickTab(form, 2);
    // The colour does not change after this, so the decimal text below comes from the tab being
    // shown again under the new option.
    form->CheckRGBHex->setChecked(false);
    QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
    ClickTab(form, 1);
    ASSERT_EQ(form->MaskG->Text(), QStringLiteral("  255"));
}

TEST_F(FormBehaviourTest, PanelAndCaptionChooseTheEditedColour) {
    // Choosing the background loads its white into the sliders and fields: hue 0, saturation 0,
    // value 200, shown as 100.0.
    ClickPanelBesideCaption(form);
    ASSERT_EQ(form->Behaviour().ColorTarget(), THSVForm::kColorTargetBackground);
    ASSERT_EQ(form->MaskH->Text(), QStringLiteral("    0"));
    ASSERT_EQ(form->MaskS->Text(), QStringLiteral("000.0"));
    ASSERT_EQ(form->MaskV->Text(), QStringLiteral("100.0"));
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("FFFFFF"));

    // A slider now recolours the panel; the caption keeps its colour.
    QTest::keyClick(form->Scroll_V, Qt::Key_PageUp);  // V 180
    // PageUp lowers the value by 20, from 200 to 180: 255 * 180 / 200 = 229.5, truncated to 229,
    // which is E5.
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("E5E5E5"));
    ASSERT_EQ(form->BackColor->Color(), RGBToColor(0xE5, 0xE5, 0xE5));
    ASSERT_EQ(form->TextColor->FontColor(), clBlack);
    // A screen reader hears the sample's colours as they now are.
    ASSERT_EQ(QAccessible::queryAccessibleInterface(form->BackColor)->text(QAccessible::Description),
              QStringLiteral("Text colour 000000 on background colour E5E5E5. "
                             "Contrast 16.67:1 (AA, AA large, AAA, AAA large). "
                             "The text colour is near black, the background colour near gainsboro."));

    // The caption brings the sliders back to its own colour.
    ClickCaption(form);
    ASSERT_EQ(form->Behaviour().ColorTarget(), THSVForm::kColorTargetText);
    // The sliders are loaded from the caption's black, and loading them must not write that black
    // into the panel, which keeps E5E5E5.
    ASSERT_EQ(form->Scroll_V->value(), 0);
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("000000"));
    ASSERT_EQ(form->BackColor->Color(), RGBToColor(0xE5, 0xE5, 0xE5));
}

TEST_F(FormBehaviourTest, SampleClicksOnTheOtherTabs) {
    ClickTab(form, 2);
    form->CheckLowerCase->setChecked(true);
    ClickPanelBesideCaption(form);
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("FFFFFF"));
    ASSERT_TRUE(!form->CheckLowerCase->isChecked());  // reset as by a return to the tab

    ClickTab(form, 3);
    ClickCaption(form);
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("000000"));
    ASSERT_EQ(form->Behaviour().ColorTarget(), THSVForm::kColorTargetText);
}

TEST_F(FormBehaviourTest, LookingAtTabsLeavesTheModelUnchanged) {
    // Yellow set through HSV does not come back from RGB unchanged, so a
    // tab change that wrote the model back would show here.
    QTest::keyClick(form->Scroll_S, Qt::Key_End);
    QTest::keyClick(form->Scroll_V, Qt::Key_End);
    for (int i = 0; i < 60; ++i) QTest::keyClick(form->Track_H, Qt::Key_Right);
    // At hue 60 the model gives R 254, not 255, and the slider must show that same 254.
    const ModelState yellow{254, 255, 0, 60, 200, 200};
    ASSERT_EQ(Model(), yellow);
    ClickTab(form, 1);
    ASSERT_EQ(Model(), yellow);
    ASSERT_EQ(form->Scroll_R->value(), 254);
    // The way back uses the keyboard, so that changing tabs is tried by key as well as by mouse.
    QTest::keyClick(form->MainPage->findChild<QTabBar*>(), Qt::Key_Left);
    ASSERT_EQ(form->MainPage->ActivePage(), form->HSVTab);
    ASSERT_EQ(Model(), yellow);
    ASSERT_EQ(form->Track_H->value(), 60);
}

TEST_F(FormBehaviourTest, RefusedWriteKeepsTheWindowOpen) {
    // This content has no position, so finding Left=10 at the end proves that the second close
    // wrote the file.
    WriteSettingsFile("[Option]\r\nRGB LowerCase=1\r\n");
    ASSERT_TRUE(chmod(SettingsFile().c_str(), 0444) == 0);
    // A refused write makes close() return false and the window stays visible, so the user can try
    // again.
    ASSERT_TRUE(!form->close());
    ASSERT_TRUE(form->isVisible());
    // The errors are taken once and kept, since taking them empties the record.
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), size_t(1));
    ASSERT_EQ(QString::fromStdString(errors[0]), QString::fromStdString(testsupport::RefusalMessage(SettingsFile())));

    // The next attempt writes again from the start.
    ASSERT_TRUE(chmod(SettingsFile().c_str(), 0644) == 0);
    ASSERT_TRUE(form->close());
    ASSERT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReadSettingsFile().find("Left=10\r\n") != std::string::npos);
}

TEST_F(FormBehaviourTest, StartColourTakesThePlaceOfBlackBeforeTheWindowIsShown) {
    // SetUp has already built a window with default settings. It must go before the file is
    // written, so that the new one starts from that file.
    DestroyForm();
    WriteSettingsFile("[Option]\r\nRGB LowerCase=1\r\n");
    form = CreateShownForm(RGBToColor(0x33, 0x66, 0xCC));
    ASSERT_EQ(form->TextColor->FontColor(), RGBToColor(0x33, 0x66, 0xCC));
    ASSERT_EQ(form->BackColor->Color(), clWhite);
    ASSERT_EQ(form->Behaviour().ColorTarget(), THSVForm::kColorTargetText);
    ASSERT_EQ(ColorModel.R(), 0x33);
    ASSERT_EQ(ColorModel.G(), 0x66);
    ASSERT_EQ(ColorModel.B(), 0xCC);
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("3366cc"));
    ASSERT_EQ(form->MainPage->ActivePage(), form->HSVTab);
    // By the usual conversion 3366CC has hue 220, saturation 150 and value 160. As none is 0, the
    // slider checks below cannot pass on sliders left at their starting position.
    ASSERT_TRUE(ColorModel.H() != 0 && ColorModel.S() != 0 && ColorModel.V() != 0);
    ASSERT_EQ(form->Track_H->value(), ColorModel.H());
    ASSERT_EQ(form->Scroll_S->value(), ColorModel.S());
    ASSERT_EQ(form->Scroll_V->value(), ColorModel.V());
    ASSERT_EQ(form->MaskH->Text(), QString::number(ColorModel.H()).rightJustified(5));
    // The first paint of the window shows it: nothing stale, nothing late.
    ASSERT_TRUE(ShowsAsPaintedAfresh(form));
}

TEST_F(FormBehaviourTest, StoredOptionsAndPositionAreRestored) {
    DestroyForm();
    // Section and key names match in any case, and spaces around the equals sign are ignored. The
    // number 0x20 is read as 32, top=-200 ends as the default 10, 2 counts as true, and the word
    // yes leaves the option at its default, true.
    WriteSettingsFile(
        "[window position]\r\nleft = 0x20\r\ntop=-200\r\n[OPTION]\r\nRGB LowerCase=2\r\nRGB Hex=0\r\n"
        "Stay on Top=yes\r\nWindow Position=0\r\n");
    form = CreateShownForm();
    // The stored position is used even though Window Position=0 turns saving off.
    ASSERT_EQ(form->Left(), 32);
    ASSERT_EQ(form->Top(), 10);
    ASSERT_TRUE(form->Behaviour().StayOnTop());
    ASSERT_TRUE(!form->Behaviour().RGBHex());
    ASSERT_TRUE(form->Behaviour().RGBLowerCase());
    ASSERT_TRUE(!form->Behaviour().SaveWindowPos());
    ASSERT_TRUE(form->CheckLowerCase->isChecked());
    ASSERT_TRUE(!form->CheckRGBHex->isChecked());
    ASSERT_TRUE(!form->CheckWinPos->isChecked());
    // Black has no letters in its code, so this checks the colour and not the case.
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("000000"));
}

}  // namespace

TEST_F(FormBehaviourTest, DestroyedWindowNoLongerListensToTheModel) {
    // The global pointer names the behaviour object inside the window, and the destructor must set
    // it to null.
    ASSERT_EQ(HSVForm, &form->Behaviour());
    // Deleted as the application object deletes it, with nobody unhooking it.
    delete HSVWindow;
    // TearDown still calls DestroyForm after this test, so no pointer may keep the address of the
    // deleted window.
    HSVWindow = nullptr;
    form = nullptr;
    EXPECT_EQ(HSVForm, nullptr);
    // The model's next change calls nobody.
    ColorModel.SetRGB(1, 2, 3);
    // The model outlives the window and still takes changes. Each component is written with two
    // digits, so 1, 2, 3 becomes 010203.
    EXPECT_EQ(ColorModel.GetRGBText(), "010203");
}
