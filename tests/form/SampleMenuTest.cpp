// The sample's context menu on the offscreen platform: its items, the two
// copies, the edit items against clicks on the sample, the ways it opens,
// the contrast as tooltip and accessible description, and picking a colour
// with a test screen in place of the real one.

#include "FormTestSupport.h"
#include "TestApplication.h"

#include "form/SampleMenu.h"
#include "platform/desktop/ColorPicker.h"
#include "platform/desktop/PortalPicker.h"
#include "platform/desktop/ScreenPicker.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <vector>

using namespace formtest;

namespace {

// Everything the window shows and holds of the colour.
struct Shown {
    int target;
    QString code;
    int r, g, b, h, s, v;
    int trackH, scrollS, scrollV, scrollR, scrollG, scrollB;
    QString maskH, maskS, maskV, maskR, maskG, maskB;
    TColor panel, caption;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const THSVForm* f) {
    return {f->ColorTarget(),         f->MaskRGB->Text(),      ColorModel.R(),          ColorModel.G(),
            ColorModel.B(),           ColorModel.H(),          ColorModel.S(),          ColorModel.V(),
            f->Track_H->value(),   f->Scroll_S->value(), f->Scroll_V->value(), f->Scroll_R->value(),
            f->Scroll_G->value(),  f->Scroll_B->value(), f->MaskH->Text(),        f->MaskS->Text(),
            f->MaskV->Text(),         f->MaskR->Text(),        f->MaskG->Text(),        f->MaskB->Text(),
            f->BackColor->Color(),    f->TextColor->FontColor()};
}

// A screen of one colour.
QImage SolidScreen(QRgb colour, int radius) {
    QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    area.fill(colour);
    return area;
}

void ClickTab(THSVForm* form, int index) {
    QTabBar* bar = form->MainPage->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void RightClick(QWidget* widget) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, widget->rect().center(),
                            widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class SampleMenuTest : public QObject {
    Q_OBJECT

    THSVForm* form = nullptr;
    TSampleMenu* menu = nullptr;
    TScreenPicker* picker = nullptr;

    void CloseMenu() {
        menu->Menu()->hide();
        QVERIFY(!menu->Menu()->isVisible());
    }

    // A pick with a screen of one colour, ended by a click.
    void PickFromScreen(QRgb colour) {
        picker->SetScreenReader([colour](const QPointF&, int radius) { return SolidScreen(colour, radius); });
        menu->PickAction()->trigger();
        QVERIFY(picker->Picking());
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!picker->Picking());
    }

private slots:
    void initTestCase() { InstallErrorRecorder(); }

    void init() {
        RemoveSettingsFile();
        form = CreateShownForm();
        menu = form->SampleMenu();
        QVERIFY(menu);
        menu->Menu();
        picker = menu->Picker()->ScreenPicker();
        QVERIFY(TakeErrors().empty());
    }

    void cleanup() {
        QVERIFY(TakeErrors().empty());
        DestroyForm();
        RemoveSettingsFile();
        qunsetenv("WAYLAND_DISPLAY");
    }

    void itemsInOrder() {
        QStringList texts;
        for (QAction* action : menu->Menu()->actions())
            if (!action->isSeparator()) texts << action->text();
        QCOMPARE(texts, (QStringList{"Copy #000000", "Copy rgb(0, 0, 0)", "Copy hsl(0, 0%, 0%)", "Pick from screen",
                                     "Paste colour", "Recent colours", "Edit background colour",
                                     "Edit text colour", "Contrast 21.00:1 (AA, AA large, AAA, AAA large)"}));
        QVERIFY(!menu->ContrastAction()->isEnabled());
        for (QAction* action : {menu->CopyHexAction(), menu->CopyRGBAction(), menu->CopyHSLAction(),
                                menu->PickAction(), menu->EditBackgroundAction(), menu->EditTextAction()})
            QVERIFY(action->isEnabled());
    }

    void copiesInBothCases_data() {
        QTest::addColumn<bool>("lowerCase");
        QTest::addColumn<QString>("hex");
        QTest::newRow("upper case") << false << "#E5FF33";
        QTest::newRow("lower case applied") << true << "#e5ff33";
    }

    void copiesInBothCases() {
        QFETCH(bool, lowerCase);
        QFETCH(QString, hex);
        PickFromScreen(qRgb(0xE5, 0xFF, 0x33));
        if (lowerCase) {
            ClickTab(form, 2);
            form->CheckLowerCase->setChecked(true);
            QTest::mouseClick(form->ButtonUpdate, Qt::LeftButton);
        }
        QApplication::clipboard()->setText(QStringLiteral("something else"));
        menu->CopyHexAction()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), hex);
        menu->CopyRGBAction()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("rgb(229, 255, 51)"));
    }

    void editItemsDoWhatClicksDo_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("HSV") << 0;
        QTest::newRow("RGB") << 1;
        QTest::newRow("settings") << 2;
    }

    void editItemsDoWhatClicksDo() {
        QFETCH(int, tab);
        // Two different colours first, so that each choice shows.
        PickFromScreen(qRgb(0x12, 0x34, 0x56));
        QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
        PickFromScreen(qRgb(0xFE, 0xDC, 0xBA));
        ClickTab(form, tab);

        menu->EditTextAction()->trigger();
        const Shown byTextItem = ShownBy(form);
        QCOMPARE(byTextItem.target, 0);
        QCOMPARE(byTextItem.code, QStringLiteral("123456"));
        menu->EditBackgroundAction()->trigger();
        const Shown byBackgroundItem = ShownBy(form);
        QCOMPARE(byBackgroundItem.target, 1);
        QCOMPARE(byBackgroundItem.code, QStringLiteral("FEDCBA"));

        QTest::mouseClick(form->TextColor, Qt::LeftButton, {}, form->TextColor->rect().center());
        QVERIFY(ShownBy(form) == byTextItem);
        QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
        QVERIFY(ShownBy(form) == byBackgroundItem);
    }

    void opensByRightClickAndKeys() {
        for (QWidget* w : {static_cast<QWidget*>(form->BackColor), static_cast<QWidget*>(form->TextColor),
                           static_cast<QWidget*>(form->ButtonCopy)}) {
            RightClick(w);
            QVERIFY2(menu->Menu()->isVisible(), qPrintable(w->objectName()));
            CloseMenu();
        }
        form->ButtonCopy->setFocus();
        QTest::keyClick(form->ButtonCopy, Qt::Key_Menu);
        QVERIFY(menu->Menu()->isVisible());
        CloseMenu();
        QTest::keyClick(form->ButtonCopy, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(menu->Menu()->isVisible());
        CloseMenu();
        // Other keys do not open it, and the menu leaves the copy alone.
        QApplication::clipboard()->setText(QStringLiteral("something else"));
        QTest::keyClick(form->ButtonCopy, Qt::Key_F10);
        QTest::keyClick(form->ButtonCopy, Qt::Key_Menu, Qt::ControlModifier);
        QVERIFY(!menu->Menu()->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("something else"));
        // Keys reach the sample only through the copy button.
        QContextMenuEvent fromKeys(QContextMenuEvent::Keyboard, QPoint(1, 1), form->BackColor->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(form->BackColor, &fromKeys);
        QVERIFY(!menu->Menu()->isVisible());
    }

    void leftClicksStillChooseTheTarget() {
        QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
        QVERIFY(!menu->Menu()->isVisible());
        QCOMPARE(form->ColorTarget(), THSVForm::kColorTargetBackground);
        QCOMPARE(form->MaskRGB->Text(), QStringLiteral("FFFFFF"));
    }

    void contrastFollowsTheColours_data() {
        QTest::addColumn<bool>("onPanel");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QString>("line");
        QTest::newRow("grey caption on white") << false << qRgb(0x77, 0x77, 0x77) << "Contrast 4.47:1 (AA large)";
        // 4.689: rounded down.
        QTest::newRow("black on grey panel") << true << qRgb(0x77, 0x77, 0x77) << "Contrast 4.68:1 (AA, AA large, AAA large)";
        QTest::newRow("equal colours") << true << qRgb(0, 0, 0) << "Contrast 1.00:1 (no level)";
    }

    void contrastFollowsTheColours() {
        QFETCH(bool, onPanel);
        QFETCH(QRgb, colour);
        QFETCH(QString, line);
        if (onPanel) menu->EditBackgroundAction()->trigger();
        PickFromScreen(colour);
        for (QWidget* w : {static_cast<QWidget*>(form->BackColor), static_cast<QWidget*>(form->TextColor)}) {
            QCOMPARE(w->toolTip(), line);
            QVERIFY2(w->accessibleDescription().endsWith(". " + line), qPrintable(w->accessibleDescription()));
        }
        QCOMPARE(menu->ContrastAction()->text(), line);
    }

    void pickGoesToTheTargetAsAChoiceDoes_data() {
        QTest::addColumn<bool>("onPanel");
        QTest::addColumn<int>("tab");
        QTest::newRow("caption, HSV") << false << 0;
        QTest::newRow("panel, HSV") << true << 0;
        QTest::newRow("caption, RGB") << false << 1;
        QTest::newRow("panel, information") << true << 3;
    }

    void pickGoesToTheTargetAsAChoiceDoes() {
        QFETCH(bool, onPanel);
        QFETCH(int, tab);
        if (onPanel) menu->EditBackgroundAction()->trigger();
        ClickTab(form, tab);
        const TColor other = onPanel ? form->TextColor->FontColor() : form->BackColor->Color();
        PickFromScreen(qRgb(0x33, 0x66, 0xCC));
        const Shown picked = ShownBy(form);
        QCOMPARE(picked.code, QStringLiteral("3366CC"));
        QCOMPARE(onPanel ? picked.panel : picked.caption, RGBToColor(0x33, 0x66, 0xCC));
        QCOMPARE(onPanel ? picked.caption : picked.panel, other);
        // What a choice of the target with that colour already on it shows.
        if (onPanel)
            QTest::mouseClick(form->BackColor, Qt::LeftButton, {}, QPoint(6, 6));
        else
            QTest::mouseClick(form->TextColor, Qt::LeftButton, {}, form->TextColor->rect().center());
        QVERIFY(ShownBy(form) == picked);
        if (tab == 0) QCOMPARE(form->MaskV->Text(), QStringLiteral("080.0"));
        if (tab == 1) QCOMPARE(form->MaskB->Text(), QStringLiteral("   CC"));
    }

    void cancelledPickChangesNothing_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("right click") << false;
    }

    void cancelledPickChangesNothing() {
        QFETCH(bool, byEscape);
        QTest::keyClick(form->Scroll_V, Qt::Key_PageDown);
        const Shown before = ShownBy(form);
        picker->SetScreenReader([](const QPointF&, int radius) { return SolidScreen(qRgb(1, 2, 3), radius); });
        menu->PickAction()->trigger();
        QVERIFY(picker->Picking());
        if (byEscape)
            QTest::keyClick(picker, Qt::Key_Escape);
        else
            QTest::mouseClick(picker, Qt::RightButton, {}, QPoint(3, 3));
        QVERIFY(!picker->Picking());
        QVERIFY(ShownBy(form) == before);
    }

    void noPortalIsSaidInAMessage() {
        // A Wayland session without a session bus: nothing can pick.
        qputenv("WAYLAND_DISPLAY", "wayland-test");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tintora-test-bus");
        const Shown before = ShownBy(form);
        menu->PickAction()->trigger();
        QVERIFY(!picker->Picking());
        QTRY_VERIFY(menu->Message() && menu->Message()->isVisible());
        QCOMPARE(menu->Message()->text(), TPortalPicker::NoPortalMessage());
        QVERIFY(ShownBy(form) == before);
        menu->Message()->close();
    }

    // The menu knows nothing of the window but its links: any controls and
    // colours serve, and its choices come out as calls.
    void servesAnyLinks() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Other"));
        auto* panel = new QWidget(&window);
        panel->setGeometry(0, 0, 100, 50);
        auto* caption = new QWidget(panel);
        auto* button = new QPushButton(&window);
        button->setGeometry(0, 60, 100, 25);
        TSampleColors colors{{0x0A, 0xBC, 0xDE}, RGBToColor(0, 0, 0), RGBToColor(255, 255, 255), false, true};
        std::vector<bool> chosen;
        std::vector<TColor> applied;
        TSampleMenu other({.Window = &window,
                           .Background = panel,
                           .Text = caption,
                           .CopyButton = button,
                           .Colors = [&] { return colors; },
                           .Choose = [&](bool background) { chosen.push_back(background); },
                           .Apply = [&](TColor color) { applied.push_back(color); }});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        other.Menu();
        QCOMPARE(other.CopyHexAction()->text(), QStringLiteral("Copy #0abcde"));
        QCOMPARE(other.CopyRGBAction()->text(), QStringLiteral("Copy rgb(10, 188, 222)"));
        QVERIFY(other.EditTextAction()->isChecked());
        colors.BackgroundEdited = true;
        other.UpdateItems();
        QVERIFY(other.EditBackgroundAction()->isChecked());
        other.EditBackgroundAction()->trigger();
        other.EditTextAction()->trigger();
        QCOMPARE(chosen, (std::vector<bool>{true, false}));

        other.ShowContrast();
        for (QWidget* w : {panel, caption}) QCOMPARE(w->toolTip(), "Contrast 21.00:1 (AA, AA large, AAA, AAA large)");
        other.CopyCode();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0abcde"));
        QApplication::clipboard()->setText(QStringLiteral("#ABCDEF"));
        QVERIFY(other.PasteColor());
        QCOMPARE(applied, (std::vector<TColor>{RGBToColor(0xAB, 0xCD, 0xEF)}));
        QStringList recent;
        for (QAction* action : other.RecentMenu()->actions())
            if (!action->isSeparator() && action != other.ClearRecentAction()) recent << action->text();
        QCOMPARE(recent, (QStringList{"abcdef", "0abcde"}));

        RightClick(panel);
        QVERIFY(other.Menu()->isVisible());
        other.Menu()->hide();
        other.ShowMessage(QStringLiteral("Nothing to pick with"));
        QCOMPARE(other.Message()->windowTitle(), QStringLiteral("Other"));
        other.Message()->close();
    }
};

int main(int argc, char** argv) {
    TTestApplication app(argc, argv);
    SampleMenuTest menu;
    return QTest::qExec(&menu, argc, argv);
}

#include "SampleMenuTest.moc"
