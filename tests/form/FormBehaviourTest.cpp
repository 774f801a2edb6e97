// The window at work, driven through its real widgets as a user would drive
// them: sliders by keys, tabs and sample by mouse clicks, options through the
// settings tab.

#include "FormTestSupport.h"
#include "RefusedWrite.h"
#include "TestApplication.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <sys/stat.h>

using namespace formtest;

namespace {

// Changes the page by a real click on the tab, so the form's own handling of a page change runs as
// it does for a user. Index 0 is the HSV page, 1 the RGB page and 2 the settings page.
void ClickTab(THSVForm* form, int index) {
    QTabBar* bar = form->MainPage->findChild<QTabBar*>();
    QVERIFY(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(form->MainPage->currentIndex(), index);
}

// The point near the panel's corner lies outside the caption, so the click reaches the panel and
// makes the background the edited colour.
void ClickPanelBesideCaption(THSVForm* form) { QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6)); }

// The click on the caption itself makes the text colour the edited one.
void ClickCaption(THSVForm* form) {
    QTest::mouseClick(form->TextColor, Qt::LeftButton, {}, form->TextColor->rect().center());
}

// A copy of all six numbers of the model, so that one comparison shows whether anything in it
// moved. Saturation and value count in half percents: 200 stands for 100.0.
struct ModelState {
    int r, g, b, h, s, v;
    bool operator==(const ModelState&) const = default;
};

ModelState Model() { return {ColorModel.R(), ColorModel.G(), ColorModel.B(), ColorModel.H(), ColorModel.S(), ColorModel.V()}; }

// Whether the window shows what a fresh paint of the whole window gives: the
// painting of each change left nothing stale behind.
bool ShowsAsPaintedAfresh(QWidget* window) {
    // Lets the pending paint events run first; otherwise the screen would still show the state
    // before the change.
    QApplication::processEvents();
    // Takes the pixels as they already stand on the screen, without asking the window to paint.
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // grab() makes the whole window paint itself anew. Both images are brought to the same format,
    // so that the comparison is about colours only.
    const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shown == fresh;
}

}  // namespace

// Each test works on a new form made without a settings file; a test that needs stored settings
// destroys that form, writes the file and creates another. The colour model and the settings file
// lie outside the form, so the tests share them and must run one after the other.
class FormBehaviourTest : public QObject {
    Q_OBJECT

    THSVForm* form = nullptr;

private slots:
    // Installed before the first form exists, so that TakeErrors() can hand over whatever a form
    // reports from its creation on.
    void initTestCase() { InstallErrorRecorder(); }

    // The file has to go before the form is created, because the form takes its options and
    // position from it at that time.
    void init() {
        RemoveSettingsFile();
        form = CreateShownForm();
        QVERIFY(TakeErrors().empty());
    }

    // The mode is restored in case the refused write test stopped while the file was read-only;
    // without a file the call fails harmlessly and its result is ignored. Taking the errors
    // empties the record, so that the check in the next init() sees only its own form's errors.
    void cleanup() {
        DestroyForm();
        chmod(SettingsFile().c_str(), 0644);
        RemoveSettingsFile();
        TakeErrors();
    }

    void firstViewWithoutSettingsFile() {
        QCOMPARE(form->MainPage->ActivePage(), form->HSVTab);
        QCOMPARE(form->Track_H->value(), 0);
        QCOMPARE(form->Scroll_S->value(), 0);
        QCOMPARE(form->Scroll_V->value(), 0);
        // The number fields are filled to five characters: whole numbers with leading spaces,
        // percentages with leading zeros and one decimal.
        QCOMPARE(form->MaskH->Text(), QStringLiteral("    0"));
        QCOMPARE(form->MaskS->Text(), QStringLiteral("000.0"));
        QCOMPARE(form->MaskV->Text(), QStringLiteral("000.0"));
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("000000"));
        QCOMPARE(form->TextColor->FontColor(), clBlack);
        QCOMPARE(form->BackColor->Color(), clWhite);
        QCOMPARE(form->ColorTarget(), THSVForm::kColorTargetText);
        QCOMPARE(form->Left(), 10);
        QCOMPARE(form->Top(), 10);
        QVERIFY(form->StayOnTop() && form->RGBHex() && !form->RGBLowerCase() && form->SaveWindowPos());

        ClickTab(form, 1);
        QCOMPARE(form->Scroll_R->value(), 0);
        QCOMPARE(form->Scroll_G->value(), 0);
        QCOMPARE(form->Scroll_B->value(), 0);
        // Hexadecimal is on by default, so zero appears as two digits behind three spaces.
        for (TMaskEdit* field : {form->MaskR, form->MaskG, form->MaskB}) QCOMPARE(field->Text(), QStringLiteral("   00"));
    }

    // End takes both sliders to their maximum while the hue stays at 0, which is pure red. The
    // second half shows the same colour on the RGB page in decimal.
    void fullSaturationAndValueAtHueZeroIsRed() {
        QTest::keyClick(form->Scroll_S, Qt::Key_End);
        QTest::keyClick(form->Scroll_V, Qt::Key_End);
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("FF0000"));
        QCOMPARE(form->MaskS->Text(), QStringLiteral("100.0"));
        QCOMPARE(form->MaskV->Text(), QStringLiteral("100.0"));
        QCOMPARE(form->TextColor->FontColor(), RGBToColor(255, 0, 0));

        // Hexadecimal components off, applied through the settings tab.
        ClickTab(form, 2);
        form->CheckRGBHex->setChecked(false);
        // The tick takes effect only with this click, so it has to come before the change to the
        // RGB page.
        QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
        QVERIFY(!form->RGBHex());

        ClickTab(form, 1);
        QCOMPARE(form->Scroll_R->value(), 255);
        QCOMPARE(form->Scroll_G->value(), 0);
        QCOMPARE(form->Scroll_B->value(), 0);
        QCOMPARE(form->MaskR->Text(), QStringLiteral("  255"));
        QCOMPARE(form->MaskG->Text(), QStringLiteral("    0"));
        QCOMPARE(form->MaskB->Text(), QStringLiteral("    0"));
    }

    // The last hue position is kept as 360 in the slider, the field and the model rather than
    // folded back to 0, although both give the same red.
    void hueSliderAt360GivesTheColourOfZero() {
        QTest::keyClick(form->Scroll_S, Qt::Key_End);
        QTest::keyClick(form->Scroll_V, Qt::Key_End);
        QTest::keyClick(form->Track_H, Qt::Key_End);
        QCOMPARE(form->Track_H->value(), 360);
        QCOMPARE(form->MaskH->Text(), QStringLiteral("  360"));
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("FF0000"));
        QCOMPARE(ColorModel.H(), 360);
    }

    // The model and the field are checked after every single step, so a notification that was
    // dropped or merged with the next would fail at that step and not just spoil the final sum.
    void everySliderNotificationReachesTheModel() {
        // Line steps on each slider, one at a time: each is handled at once.
        QTest::keyClick(form->Scroll_V, Qt::Key_End);
        QTest::keyClick(form->Scroll_S, Qt::Key_End);
        for (int step = 1; step <= 30; ++step) {
            QTest::keyClick(form->Track_H, Qt::Key_Right);
            QCOMPARE(ColorModel.H(), step);
            QCOMPARE(form->MaskH->Text().trimmed(), QString::number(step));
        }
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("FF7F00"));  // hue 30: 127.5 truncated

        ClickTab(form, 1);
        // One page on this slider is 16, shown as 10 in hexadecimal.
        QTest::keyClick(form->Scroll_B, Qt::Key_PageDown);
        QCOMPARE(ColorModel.B(), 16);
        // Changing blue recomputes the HSV side from 255, 127, 16. The hue is 60 * (127 - 16) /
        // (255 - 16) = 27.87, so 28; the saturation is 200 * 239 / 255 = 187.45, so 187; the value
        // stays at 200.
        QCOMPARE(Model(), (ModelState{255, 127, 16, 28, 187, 200}));
        QCOMPARE(form->MaskB->Text(), QStringLiteral("   10"));
    }

    // Compares the screen with a full repaint after each step instead of once at the end, because
    // a later change could paint over a stale area and hide it.
    void slidersRepaintEverythingTheyChange() {
        QTest::keyClick(form->Scroll_S, Qt::Key_End);
        QTest::keyClick(form->Scroll_V, Qt::Key_End);
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(form->Track_H, Qt::Key_Right);
            QVERIFY2(ShowsAsPaintedAfresh(form), qPrintable(QString::number(step)));
        }
        // Covers both ends of the slider as well as short and long jumps, since the area to
        // repaint differs with the distance moved.
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Left}) {
            QTest::keyClick(form->Scroll_S, key);
            QVERIFY(ShowsAsPaintedAfresh(form));
        }
        ClickTab(form, 1);
        QVERIFY(ShowsAsPaintedAfresh(form));
        for (int step = 0; step < 40; ++step) {
            // Twenty steps down and twenty up again, so that the moving parts are repainted in
            // both directions.
            QTest::keyClick(form->Scroll_R, step < 20 ? Qt::Key_Left : Qt::Key_Right);
            QVERIFY2(ShowsAsPaintedAfresh(form), qPrintable(QString::number(step)));
        }
        // The panel's colour as the edited one.
        ClickPanelBesideCaption(form);
        QTest::keyClick(form->Scroll_G, Qt::Key_PageDown);
        QVERIFY(ShowsAsPaintedAfresh(form));
    }

    // The option changes the case of the six-digit code and of the copied text, while the fields
    // of the single components stay in upper case.
    void lowerCaseActsOnTheCodeFieldAndTheCopyOnly() {
        QTest::keyClick(form->Scroll_S, Qt::Key_End);
        QTest::keyClick(form->Scroll_V, Qt::Key_End);
        ClickTab(form, 2);
        form->CheckLowerCase->setChecked(true);
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("FF0000"));  // a tick alone applies nothing
        QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("ff0000"));

        // Puts other text on the clipboard first, so that the check after the click can pass only
        // if the button really copied.
        QApplication::clipboard()->setText(QStringLiteral("something else"));
        QTest::mouseClick(form->ButtonCopy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ff0000"));

        ClickTab(form, 1);
        QCOMPARE(form->MaskR->Text(), QStringLiteral("   FF"));

        // Upper case again, at once, for the text already shown.
        ClickTab(form, 2);
        form->CheckLowerCase->setChecked(false);
        QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("FF0000"));
        QTest::mouseClick(form->ButtonCopy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("FF0000"));
    }

    void copyByAcceleratorPutsExactlySixCharacters() {
        // Value 20 of 200 gives 255 * 20 / 200 = 25.5, cut to 25, which is 19 in hexadecimal.
        QTest::keyClick(form->Scroll_V, Qt::Key_PageDown);  // V 20: 191919 grey
        QApplication::clipboard()->clear();
        form->Scroll_V->setFocus();
        // The key goes to the slider that has the focus, not to the copy button, so the shortcut
        // has to work from anywhere in the window. The text must hold the bare code, without
        // prefix, spaces or line end.
        QTest::keyClick(form->Scroll_V, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("191919"));
    }

    // Ticks are only a draft: leaving the settings page and coming back replaces them with the
    // applied options, and closing the window ignores them. Each of the four boxes is set against
    // its default, so that a forgotten reset would show.
    void optionsActOnlyThroughTheUpdateButton() {
        ClickTab(form, 2);
        form->CheckStayOnTop->setChecked(false);
        form->CheckRGBHex->setChecked(false);
        form->CheckLowerCase->setChecked(true);
        form->CheckWinPos->setChecked(false);
        ClickTab(form, 3);
        ClickTab(form, 2);
        // The ticks show the applied options again.
        QVERIFY(form->CheckStayOnTop->isChecked());
        QVERIFY(form->CheckRGBHex->isChecked());
        QVERIFY(!form->CheckLowerCase->isChecked());
        QVERIFY(form->CheckWinPos->isChecked());
        QVERIFY(form->StayOnTop() && form->RGBHex() && !form->RGBLowerCase() && form->SaveWindowPos());

        // A close saves the applied options, not the ticks.
        form->CheckLowerCase->setChecked(true);
        QVERIFY(form->close());
        QVERIFY(TakeErrors().empty());
        // The whole file is compared, which fixes the order of sections and keys, the CRLF line
        // ends and the 1 or 0 for each option. LowerCase must be 0 although its box is ticked at
        // the time of closing.
        QCOMPARE(ReadSettingsFile(),
                 std::string("[Window Position]\r\nLeft=10\r\nTop=10\r\n[Option]\r\nStay on Top=1\r\n"
                             "RGB Hex=1\r\nRGB LowerCase=0\r\nWindow Position=1\r\n"));
    }

    // The colour stays white throughout, so only the notation of the same 255 changes. The
    // component fields are checked once their page is shown again, not right after the update.
    void hexadecimalOptionShowsWhenTheRgbTabIsNextShown() {
        QTest::keyClick(form->Scroll_V, Qt::Key_End);  // white: FFFFFF
        ClickTab(form, 1);
        QCOMPARE(form->MaskG->Text(), QStringLiteral("   FF"));
        ClickTab(form, 2);
        form->CheckRGBHex->setChecked(false);
        QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
        ClickTab(form, 1);
        QCOMPARE(form->MaskG->Text(), QStringLiteral("  255"));
    }

    // Text and background each keep their own colour, and the sliders serve whichever was clicked
    // last. Choosing one loads its colour into the sliders; moving a slider then changes that one
    // alone.
    void panelAndCaptionChooseTheEditedColour() {
        ClickPanelBesideCaption(form);
        QCOMPARE(form->ColorTarget(), THSVForm::kColorTargetBackground);
        QCOMPARE(form->MaskH->Text(), QStringLiteral("    0"));
        QCOMPARE(form->MaskS->Text(), QStringLiteral("000.0"));
        QCOMPARE(form->MaskV->Text(), QStringLiteral("100.0"));
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("FFFFFF"));

        // A slider now recolours the panel; the caption keeps its colour.
        QTest::keyClick(form->Scroll_V, Qt::Key_PageUp);  // V 180
        // One page back from 200 is 180, and 255 * 180 / 200 = 229.5 is cut to 229, or E5.
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("E5E5E5"));
        QCOMPARE(form->BackColor->Color(), RGBToColor(0xE5, 0xE5, 0xE5));
        QCOMPARE(form->TextColor->FontColor(), clBlack);
        // A screen reader hears the sample's colours as they now are.
        QCOMPARE(QAccessible::queryAccessibleInterface(form->BackColor)->text(QAccessible::Description),
                 QStringLiteral("Text colour 000000 on background colour E5E5E5. "
                                "Contrast 16.67:1 (AA, AA large, AAA, AAA large)"));

        // The caption brings the sliders back to its own colour.
        ClickCaption(form);
        QCOMPARE(form->ColorTarget(), THSVForm::kColorTargetText);
        // Loading the caption's black moves the slider to 0, but must not write that 0 into the
        // panel's colour, which stays E5E5E5.
        QCOMPARE(form->Scroll_V->value(), 0);
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("000000"));
        QCOMPARE(form->BackColor->Color(), RGBToColor(0xE5, 0xE5, 0xE5));
    }

    // A click on the sample works from the pages without sliders too. On the settings page it also
    // drops a tick that was not applied.
    void sampleClicksOnTheOtherTabs() {
        ClickTab(form, 2);
        form->CheckLowerCase->setChecked(true);
        ClickPanelBesideCaption(form);
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("FFFFFF"));
        QVERIFY(!form->CheckLowerCase->isChecked());  // reset as by a return to the tab

        ClickTab(form, 3);
        ClickCaption(form);
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("000000"));
        QCOMPARE(form->ColorTarget(), THSVForm::kColorTargetText);
    }

    void lookingAtTabsLeavesTheModelUnchanged() {
        // Yellow set through HSV does not come back from RGB unchanged, so a
        // tab change that wrote the model back would show here.
        QTest::keyClick(form->Scroll_S, Qt::Key_End);
        QTest::keyClick(form->Scroll_V, Qt::Key_End);
        // Sixty single steps from 0 bring the hue to 60.
        for (int i = 0; i < 60; ++i) QTest::keyClick(form->Track_H, Qt::Key_Right);
        // Red stands at 254, one short of the 255 of a full yellow, and has to remain so while the
        // pages change.
        const ModelState yellow{254, 255, 0, 60, 200, 200};
        QCOMPARE(Model(), yellow);
        ClickTab(form, 1);
        QCOMPARE(Model(), yellow);
        QCOMPARE(form->Scroll_R->value(), 254);
        // Goes back with the arrow key on the tab bar, so that a page change by keyboard is
        // covered as well as one by mouse.
        QTest::keyClick(form->MainPage->findChild<QTabBar*>(), Qt::Key_Left);
        QCOMPARE(form->MainPage->ActivePage(), form->HSVTab);
        QCOMPARE(Model(), yellow);
        QCOMPARE(form->Track_H->value(), 60);
    }

    // Closing saves the settings first; when that fails, the form refuses the close and reports
    // the error once, so the user can try again without losing the window.
    void refusedWriteKeepsTheWindowOpen() {
        WriteSettingsFile("[Option]\r\nRGB LowerCase=1\r\n");
        // The file must exist before it is made read-only, or the save would simply create a new
        // one.
        QVERIFY(chmod(SettingsFile().c_str(), 0444) == 0);
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        // Kept in a variable because taking the errors empties the record, and both the count and
        // the text are checked.
        const auto errors = TakeErrors();
        QCOMPARE(errors.size(), size_t(1));
        QCOMPARE(QString::fromStdString(errors[0]), QString::fromStdString(testsupport::RefusalMessage(SettingsFile())));

        // The next attempt writes again from the start.
        QVERIFY(chmod(SettingsFile().c_str(), 0644) == 0);
        QVERIFY(form->close());
        QVERIFY(TakeErrors().empty());
        QVERIFY(ReadSettingsFile().find("Left=10\r\n") != std::string::npos);
    }

    void startColourTakesThePlaceOfBlackBeforeTheWindowIsShown() {
        // The form from init() already exists, so it is replaced by one that receives the start
        // colour and reads the new file at its creation.
        DestroyForm();
        WriteSettingsFile("[Option]\r\nRGB LowerCase=1\r\n");
        form = CreateShownForm(RGBToColor(0x33, 0x66, 0xCC));
        QCOMPARE(form->TextColor->FontColor(), RGBToColor(0x33, 0x66, 0xCC));
        QCOMPARE(form->BackColor->Color(), clWhite);
        QCOMPARE(form->ColorTarget(), THSVForm::kColorTargetText);
        QCOMPARE(ColorModel.R(), 0x33);
        QCOMPARE(ColorModel.G(), 0x66);
        QCOMPARE(ColorModel.B(), 0xCC);
        // The lower-case letters show that the stored option already applies to the first code on
        // show.
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("3366cc"));
        QCOMPARE(form->MainPage->ActivePage(), form->HSVTab);
        // An untouched model and untouched sliders would all be 0 and agree with each other; this
        // rules that out before the comparisons. For 51, 102, 204 the usual conversion gives hue
        // 220, saturation 150 and value 160 on the scales used here.
        QVERIFY(ColorModel.H() != 0 && ColorModel.S() != 0 && ColorModel.V() != 0);
        QCOMPARE(form->Track_H->value(), ColorModel.H());
        QCOMPARE(form->Scroll_S->value(), ColorModel.S());
        QCOMPARE(form->Scroll_V->value(), ColorModel.V());
        QCOMPARE(form->MaskH->Text(), QString::number(ColorModel.H()).rightJustified(5));
        // The first paint of the window shows it: nothing stale, nothing late.
        QVERIFY(ShowsAsPaintedAfresh(form));
    }

    // Section and key names are matched without regard to case, and spaces around the equals sign
    // do no harm. Values that cannot be used do not stop the reading: the options and numbers
    // after them still count.
    void storedOptionsAndPositionAreRestored() {
        DestroyForm();
        WriteSettingsFile("[window position]\r\nleft = 0x20\r\ntop=-200\r\n[OPTION]\r\nRGB LowerCase=2\r\nRGB Hex=0\r\n"
                          "Stay on Top=yes\r\nWindow Position=0\r\n");
        form = CreateShownForm();
        // 0x20 is read as hexadecimal, 32. The position is restored although the option to save it
        // is off in the same file.
        QCOMPARE(form->Left(), 32);
        // -200 is not taken over; the top ends up at 10, as it does without a file.
        QCOMPARE(form->Top(), 10);
        // "yes" is not a number and leaves the option on, as it is by default; further down, 2
        // counts as on like any value other than 0.
        QVERIFY(form->StayOnTop());
        QVERIFY(!form->RGBHex());
        QVERIFY(form->RGBLowerCase());
        QVERIFY(!form->SaveWindowPos());
        QVERIFY(form->CheckLowerCase->isChecked());
        QVERIFY(!form->CheckRGBHex->isChecked());
        QVERIFY(!form->CheckWinPos->isChecked());
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("000000"));
    }
};

// The test has its own main() because it needs TTestApplication in place of the application object
// that QTEST_MAIN would create. It must exist before any widget does. qExec() returns the number
// of failed tests, so the exit code is 0 only when all pass.
int main(int argc, char** argv) {
    TTestApplication app(argc, argv);
    FormBehaviourTest behaviour;
    return QTest::qExec(&behaviour, argc, argv);
}

#include "FormBehaviourTest.moc"
