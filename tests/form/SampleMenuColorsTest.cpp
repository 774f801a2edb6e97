// Colours in and out of the window on the offscreen platform: the copy items
// with their values, the edit items' marks, the contrast line, pasting every
// form of colour text (and refusing the rest with a note), and the recent
// colours with their settings.

#include "FormTestSupport.h"
#include "TestApplication.h"

#include "form/SampleMenu.h"
#include "platform/widgets/Note.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTest>

using namespace formtest;

namespace {

const std::string kEightLines =
    "[Window Position]\r\nLeft=10\r\nTop=10\r\n[Option]\r\nStay on Top=1\r\n"
    "RGB Hex=1\r\nRGB LowerCase=0\r\nWindow Position=1\r\n";

void ClickTab(THSVForm* form, int index) {
    QTabBar* bar = form->MainPage->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void SetClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

}  // namespace

class SampleMenuColorsTest : public QObject {
    Q_OBJECT

    THSVForm* form = nullptr;
    TSampleMenu* menu = nullptr;

    // Pastes through the menu's action, as a right click and the item do.
    bool PasteByItem() {
        menu->UpdateItems();
        if (!menu->PasteAction()->isEnabled()) return false;
        menu->PasteAction()->trigger();
        return true;
    }

    QStringList RecentCodes() const {
        menu->UpdateItems();
        QStringList codes = Texts(menu->RecentMenu());
        codes.removeAll(menu->ClearRecentAction()->text());
        return codes;
    }

    void SetLowerCase() {
        ClickTab(form, 2);
        form->CheckLowerCase->setChecked(true);
        QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
    }

private slots:
    void initTestCase() { InstallErrorRecorder(); }

    void init() {
        RemoveSettingsFile();
        form = CreateShownForm();
        menu = form->SampleMenu();
        menu->Menu();
        QVERIFY(TakeErrors().empty());
    }

    void cleanup() {
        QVERIFY(TakeErrors().empty());
        DestroyForm();
        RemoveSettingsFile();
    }

    // ------------------------------------------------------------ the items

    void copyItemsShowTheValues_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("lowerCase");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("hsl");
        QTest::newRow("3A7BD5") << "#3A7BD5" << false
                                << QStringList{"Copy #3A7BD5", "Copy rgb(58, 123, 213)", "Copy hsl(215, 65%, 53%)"}
                                << "hsl(215, 65%, 53%)";
        QTest::newRow("lower case") << "#3A7BD5" << true
                                    << QStringList{"Copy #3a7bd5", "Copy rgb(58, 123, 213)", "Copy hsl(215, 65%, 53%)"}
                                    << "hsl(215, 65%, 53%)";
        QTest::newRow("white") << "white" << false
                               << QStringList{"Copy #FFFFFF", "Copy rgb(255, 255, 255)", "Copy hsl(0, 0%, 100%)"}
                               << "hsl(0, 0%, 100%)";
    }

    void copyItemsShowTheValues() {
        QFETCH(QString, colour);
        QFETCH(bool, lowerCase);
        QFETCH(QStringList, items);
        QFETCH(QString, hsl);
        if (lowerCase) SetLowerCase();
        SetClipboard(colour);
        QVERIFY(menu->PasteColor());
        menu->Popup(form->mapToGlobal(QPoint(10, 10)));
        QCOMPARE((QStringList{menu->CopyHexAction()->text(), menu->CopyRGBAction()->text(),
                              menu->CopyHSLAction()->text()}),
                 items);
        menu->Menu()->hide();
        menu->CopyHSLAction()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), hsl);
    }

    void editItemsMarkTheEditedColour() {
        menu->UpdateItems();
        QVERIFY(menu->EditTextAction()->isCheckable() && menu->EditBackgroundAction()->isCheckable());
        QVERIFY(menu->EditTextAction()->isChecked());
        QVERIFY(!menu->EditBackgroundAction()->isChecked());
        // A click on the panel, then the menu opens: the mark has moved.
        QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
        menu->Popup(form->mapToGlobal(QPoint(10, 10)));
        QVERIFY(menu->EditBackgroundAction()->isChecked());
        QVERIFY(!menu->EditTextAction()->isChecked());
        menu->Menu()->hide();
        menu->EditTextAction()->trigger();
        QCOMPARE(form->ColorTarget(), THSVForm::kColorTargetText);
        QVERIFY(menu->EditTextAction()->isChecked());
    }

    void contrastLineInTheNormalTextColour() {
        QAction* contrast = menu->ContrastAction();
        QLabel* line = menu->ContrastLabel();
        QVERIFY(line);
        QVERIFY(!contrast->isEnabled());  // not selectable
        QCOMPARE(line->text(), QStringLiteral("Contrast 21.00:1 (AA, AA large, AAA, AAA large)"));
        const QPalette& menuPalette = menu->Menu()->palette();
        QVERIFY(menuPalette.color(QPalette::Disabled, QPalette::Text) !=
                menuPalette.color(QPalette::Active, QPalette::Text));  // greyed items differ
        QCOMPARE(line->palette().color(line->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText),
                 menuPalette.color(QPalette::Active, QPalette::Text));
        // Arrow keys pass over it: from the last edit item down, the walk
        // wraps to the first copy item.
        menu->Popup(form->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu->Menu()));
        menu->Menu()->setActiveAction(menu->EditTextAction());
        QTest::keyClick(menu->Menu(), Qt::Key_Down);
        QCOMPARE(menu->Menu()->activeAction(), menu->CopyHexAction());
        menu->Menu()->hide();
    }

    // ------------------------------------------------------------ paste

    void pasteTakesEveryForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("RRGGBB") << "3a7bd5" << "3A7BD5";
        QTest::newRow("#RRGGBB") << "#3A7BD5" << "3A7BD5";
        QTest::newRow("#RGB") << "#abc" << "AABBCC";
        QTest::newRow("#RRGGBBAA") << "#3A7BD580" << "3A7BD5";
        QTest::newRow("rgb with commas") << "rgb(58, 123, 213)" << "3A7BD5";
        QTest::newRow("rgb with blanks") << "rgb(58 123 213)" << "3A7BD5";
        QTest::newRow("rgb percentages") << "rgb(100%, 50%, 0%)" << "FF8000";
        QTest::newRow("rgba") << "rgba(58, 123, 213, 0.5)" << "3A7BD5";
        QTest::newRow("hsl") << "hsl(270, 50%, 40%)" << "663399";
        QTest::newRow("named") << "RebeccaPurple" << "663399";
        QTest::newRow("blanks and a line end") << "  #3a7bd5\n" << "3A7BD5";
    }

    void pasteTakesEveryForm() {
        QFETCH(QString, text);
        QFETCH(QString, code);
        SetClipboard(text);
        QVERIFY(PasteByItem());
        QCOMPARE(form->MaskRGB->Text(), code);
        QVERIFY(!menu->Note() || !menu->Note()->isVisible());
    }

    // A paste takes the path of a pick: the target stays, the sliders of
    // the visible tab move, as a click on the target with that colour gives.
    void pasteGoesToTheTargetAsAClickDoes_data() {
        QTest::addColumn<bool>("onPanel");
        QTest::addColumn<int>("tab");
        QTest::newRow("caption, HSV") << false << 0;
        QTest::newRow("panel, RGB") << true << 1;
        QTest::newRow("caption, settings") << false << 2;
    }

    void pasteGoesToTheTargetAsAClickDoes() {
        QFETCH(bool, onPanel);
        QFETCH(int, tab);
        if (onPanel) QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
        ClickTab(form, tab);
        SetClipboard(QStringLiteral("#3366CC"));
        QVERIFY(menu->PasteColor());
        QCOMPARE(form->ColorTarget(), onPanel ? THSVForm::kColorTargetBackground : THSVForm::kColorTargetText);
        QCOMPARE(onPanel ? form->BackColor->Color() : form->TextColor->FontColor(), RGBToColor(0x33, 0x66, 0xCC));
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("3366CC"));
        if (tab == 0) {
            QCOMPARE(form->Track_H->value(), ColorModel.H());
            QCOMPARE(form->Scroll_V->value(), 160);
        }
        if (tab == 1) QCOMPARE(form->Scroll_B->value(), 0xCC);
    }

    void pasteKeysAnywhereInTheWindow_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+V on the code field") << "MaskRGB" << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Insert on the code field") << "MaskRGB" << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+V on a slider") << "Scroll_S" << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+V on the copy button") << "ButtonCopy" << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Insert on a number field") << "MaskH" << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }

    void pasteKeysAnywhereInTheWindow() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto* target = form->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), target, 5000);
        SetClipboard(QStringLiteral("rgb(1, 2, 3)"));
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("010203"));
        // The fields stay read-only: nothing was typed into them.
        QVERIFY(form->MaskRGB->isReadOnly());
        QCOMPARE(form->MaskH->Text().contains(u'r'), false);
    }

    void refusedTextChangesNothingAndSaysSo_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::newRow("empty") << "" << "The clipboard holds no colour.";
        QTest::newRow("out of range") << "rgb(256, 0, 0)" << "Not a colour: rgb(256, 0, 0)";
        QTest::newRow("junk after") << "#3A7BD5;" << "Not a colour: #3A7BD5;";
        QTest::newRow("a word") << "hello" << "Not a colour: hello";
        QTest::newRow("long line") << "this is a sentence of many words, none a colour"
                                   << QString("Not a colour: this is a sentence of many words") + QChar(0x2026);
        QTest::newRow("ten megabytes") << QString(10 * 1024 * 1024, u'a') << "The clipboard holds no colour.";
    }

    void refusedTextChangesNothingAndSaysSo() {
        QFETCH(QString, text);
        QFETCH(QString, note);
        QTest::keyClick(form->Scroll_V, Qt::Key_PageDown);
        const QString code = form->MaskRGB->Text();
        const TColor caption = form->TextColor->FontColor();
        SetClipboard(text);
        menu->UpdateItems();
        QVERIFY(!menu->PasteAction()->isEnabled());  // greyed
        QVERIFY(!menu->PasteColor());
        QCOMPARE(form->MaskRGB->Text(), code);
        QCOMPARE(form->TextColor->FontColor(), caption);
        QVERIFY(menu->RecentColors().Empty());
        // The note: beside the sample, no modal box, read out as an alert.
        TNote* shown = menu->Note();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->text(), note);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!shown->isActiveWindow());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::AlertMessage);
        QCOMPARE(accessible->text(QAccessible::Name), note);
        const QPoint sample = form->BackColor->mapToGlobal(QPoint(0, form->BackColor->height()));
        QVERIFY(qAbs(shown->pos().x() - sample.x()) <= 2 && qAbs(shown->pos().y() - sample.y()) <= 4);
        // It goes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!shown->isVisible(), 4 * TNote::kShowMilliseconds);
    }

    // ------------------------------------------------------------ recent

    void recentColoursNewestFirstAndDistinct() {
        QVERIFY(RecentCodes().isEmpty());
        QVERIFY(!menu->RecentMenu()->menuAction()->isEnabled());  // greyed while empty
        // Pasted, copied by the button, by Alt+C, by the menu, picked.
        SetClipboard(QStringLiteral("#000001"));
        QVERIFY(menu->PasteColor());
        SetClipboard(QStringLiteral("#000002"));
        QVERIFY(menu->PasteColor());
        QTest::mouseClick(form->ButtonCopy, Qt::LeftButton);  // 000002 again: stays first
        menu->TakePickedColor(RGBToColor(0, 0, 3));
        QTest::keyClick(form->Scroll_S, Qt::Key_C, Qt::AltModifier);  // 000003 again
        menu->TakePickedColor(RGBToColor(0, 0, 1));                   // moves to the front
        QCOMPARE(RecentCodes(), (QStringList{"000001", "000003", "000002"}));
        QVERIFY(menu->RecentMenu()->menuAction()->isEnabled());
        for (int level = 4; level <= 10; ++level) {
            SetClipboard(QStringLiteral("rgb(0, 0, %1)").arg(level));
            QVERIFY(menu->PasteColor());
            menu->CopyRGBAction()->trigger();
        }
        QCOMPARE(RecentCodes(), (QStringList{"00000A", "000009", "000008", "000007", "000006", "000005", "000004",
                                             "000001"}));
        // Shown as the code field shows codes, each with its swatch.
        SetLowerCase();
        SetClipboard(QStringLiteral("#ABCDEF"));
        QVERIFY(menu->PasteColor());
        QCOMPARE(RecentCodes().first(), QStringLiteral("abcdef"));
        const QIcon swatch = menu->RecentMenu()->actions().first()->icon();
        QVERIFY(!swatch.isNull());
        const QImage image = swatch.pixmap(16).toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0xAB, 0xCD, 0xEF));
    }

    void choosingARecentColourEditsIt() {
        SetClipboard(QStringLiteral("#123456"));
        QVERIFY(menu->PasteColor());
        SetClipboard(QStringLiteral("#654321"));
        QVERIFY(menu->PasteColor());
        QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
        RecentCodes();
        QAction* older = menu->RecentMenu()->actions().at(1);
        QCOMPARE(older->text(), QStringLiteral("123456"));
        older->trigger();
        QCOMPARE(form->ColorTarget(), THSVForm::kColorTargetBackground);
        QCOMPARE(form->BackColor->Color(), RGBToColor(0x12, 0x34, 0x56));
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("123456"));
        // Clearing empties the list and greys the submenu.
        menu->ClearRecentAction()->trigger();
        QVERIFY(RecentCodes().isEmpty());
        QVERIFY(!menu->RecentMenu()->menuAction()->isEnabled());
    }

    void recentColoursSurviveARestart() {
        for (const char* code : {"#111111", "#222222", "#333333"}) {
            SetClipboard(QString::fromLatin1(code));
            QVERIFY(menu->PasteColor());
        }
        QVERIFY(form->close());
        QVERIFY(TakeErrors().empty());
        QCOMPARE(ReadSettingsFile(), kEightLines + "[Recent Colors]\r\n1=333333\r\n2=222222\r\n3=111111\r\n");
        DestroyForm();
        form = CreateShownForm();
        menu = form->SampleMenu();
        menu->Menu();
        QCOMPARE(RecentCodes(), (QStringList{"333333", "222222", "111111"}));
        // Cleared, the next close empties the entries.
        menu->ClearRecentAction()->trigger();
        QVERIFY(form->close());
        DestroyForm();
        form = CreateShownForm();
        menu = form->SampleMenu();
        menu->Menu();
        QVERIFY(RecentCodes().isEmpty());
    }

    void eightLinesForWhoUsesNoneOfThis() {
        // Tabs, sliders, a look at the menu and a refused paste add nothing.
        QTest::keyClick(form->Scroll_V, Qt::Key_PageDown);
        ClickTab(form, 1);
        menu->UpdateItems();
        SetClipboard(QStringLiteral("nothing"));
        QVERIFY(!menu->PasteColor());
        QVERIFY(form->close());
        QCOMPARE(ReadSettingsFile(), kEightLines);
    }
};

int main(int argc, char** argv) {
    TTestApplication app(argc, argv);
    SampleMenuColorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SampleMenuColorsTest.moc"
