// The window under the mouse, in its real layout: a check box toggles by a
// click anywhere in its rectangle; labels, the hue strip and the empty space
// of a sheet take no focus; only the left button works the sliders and
// buttons, and only a left press gives them the focus.

#include "FormTestSupport.h"
#include "TestApplication.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

using namespace formtest;

namespace {

// Null while no window of the program is active, which is why init waits for the window to become
// active.
QWidget* Focus() { return QApplication::focusWidget(); }

QTabBar* TabRow(THSVForm* form) { return form->MainPage->findChild<QTabBar*>(); }

// A point of the sheet that none of its controls covers.
QPoint EmptyPoint(QWidget* sheet) {
    // Tries bottom left, bottom right, top left and bottom centre, in that order. On a sheet of
    // 200 by 100 these are (2,97), (197,97), (2,2) and (100,97).
    for (const QPoint p : {QPoint(2, sheet->height() - 3), QPoint(sheet->width() - 3, sheet->height() - 3),
                           QPoint(2, 2), QPoint(sheet->width() / 2, sheet->height() - 3)})
        if (!sheet->childAt(p)) return p;
    // Lies outside every sheet, so the caller's check that its rectangle contains the point fails
    // instead of a click going astray.
    return QPoint(-1, -1);
}

}  // namespace

// Qt Test calls init and cleanup around each data row, so each row gets a new window and no
// settings file, and no row sees the slider positions or ticks of another.
class FormMouseTest : public QObject {
    Q_OBJECT

    THSVForm* form = nullptr;

    // Searches by object name at any depth and gives null for an unknown name, so the tests check
    // the result before using it.
    QWidget* Control(const QString& name) const { return form->findChild<QWidget*>(name); }

    // The sheet a control stands on, shown as the program shows it.
    void ShowPageOf(QWidget* control) {
        // The walk starts at the control itself, so a sheet passed in shows itself. A control that
        // stands on no sheet leaves the current page as it is.
        for (QWidget* w = control; w; w = w->parentWidget())
            if (auto* sheet = qobject_cast<TTabSheet*>(w)) form->MainPage->SetActivePage(sheet);
        QApplication::processEvents();
    }

private slots:
    void initTestCase() { InstallErrorRecorder(); }

    void init() {
        RemoveSettingsFile();
        form = CreateShownForm();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Taking the errors also empties the list, so the check in cleanup sees only what this row
        // caused.
        QVERIFY(TakeErrors().empty());
    }

    void cleanup() {
        DestroyForm();
        RemoveSettingsFile();
        // Comes after DestroyForm, so an error recorded while the window is being destroyed fails
        // the row too.
        QVERIFY(TakeErrors().empty());
    }

    void checkBoxTogglesAnywhereInItsRectangle_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("where");
        // Four boxes at four places make 16 rows.
        for (const char* box : {"CheckStayOnTop", "CheckRGBHex", "CheckLowerCase", "CheckWinPos"})
            for (const char* where : {"box", "caption", "right strip", "right edge"})
                QTest::addRow("%s %s", box, where) << QString::fromLatin1(box) << QString::fromLatin1(where);
    }

    void checkBoxTogglesAnywhereInItsRectangle() {
        QFETCH(QString, box);
        QFETCH(QString, where);
        auto* check = qobject_cast<TCheckBox*>(Control(box));
        QVERIFY(check);
        ShowPageOf(check);
        const int y = check->height() / 2;
        // In a box 200 wide the last two places are x = 195 and x = 199, the very last column. The
        // "right edge" is whatever matches none of the three names.
        const int x = where == "box"           ? 6
                      : where == "caption"     ? 30
                      : where == "right strip" ? check->width() - 5
                                               : check->width() - 1;
        const bool before = check->isChecked();
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(x, y));
        QCOMPARE(check->isChecked(), !before);
        QCOMPARE(Focus(), check);
        // The second click shows that the same point works in both directions, whatever the box
        // held at first.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(x, y));
        QCOMPARE(check->isChecked(), before);
    }

    void graphicControlsAndSheetsTakeNoFocus_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("clicked");  // a control, or a sheet clicked where it is empty
        // Adds one row for each clicked name, all with the same focused control.
        const auto rows = [](const char* focused, std::initializer_list<const char*> clicked) {
            for (const char* c : clicked)
                QTest::addRow("%s on %s", c, focused) << QString::fromLatin1(focused) << QString::fromLatin1(c);
        };
        // The row shows the page of the clicked control and then focuses the other one, so both
        // have to be visible on that page; a control on a hidden page could not take the focus.
        rows("Track_H", {"LabelH", "LabelS", "LabelV", "Image_Hue", "HSVTab"});
        rows("Scroll_S", {"LabelH", "Image_Hue", "HSVTab"});
        rows("Scroll_R", {"LabelR", "LabelG", "LabelB", "RGBTab"});
        rows("CheckStayOnTop", {"OptionTab"});
        rows("ButtonCopy", {"InfoTab", "Label_AppName", "Label_Version", "Label_Copyright", "LabelRGB"});
    }

    void graphicControlsAndSheetsTakeNoFocus() {
        QFETCH(QString, focused);
        QFETCH(QString, clicked);
        QWidget* target = Control(clicked);
        QWidget* focus = Control(focused);
        QVERIFY(target && focus);
        ShowPageOf(target);
        auto* page = form->MainPage->ActivePage();
        focus->setFocus(Qt::TabFocusReason);
        QCOMPARE(Focus(), focus);
        // A sheet is clicked where it is empty, because a click at its centre could land on one of
        // its controls. Anything else is clicked at its centre.
        const QPoint at = qobject_cast<TTabSheet*>(target) ? EmptyPoint(target) : target->rect().center();
        QVERIFY2(target->rect().contains(at), "no empty point on the sheet");
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QCOMPARE(Focus(), focus);
        // The next Right goes to the control that kept the focus, not to the
        // row of tabs.
        if (auto* slider = qobject_cast<QAbstractSlider*>(focus)) {
            // The sliders of a new window stand at 0, so there is room for the step to 1.
            const int position = slider->value();
            QTest::keyClick(focus, Qt::Key_Right);
            QCOMPARE(slider->value(), position + 1);
        }
        // Had the tabs taken the key, the next page would be showing now.
        QCOMPARE(form->MainPage->ActivePage(), page);
    }

    void onlyTheLeftButtonWorksSlidersAndButtons_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::MouseButton>("button");
        // Nine controls with two buttons each make 18 rows.
        for (const char* control : {"Track_H", "Scroll_S", "Scroll_V", "Scroll_R", "Scroll_G", "Scroll_B", "ButtonCopy",
                                    "ButtonUpdate", "CheckWinPos"})
            for (const auto& [name, button] : {std::pair{"middle", Qt::MiddleButton}, std::pair{"right", Qt::RightButton}})
                QTest::addRow("%s %s", control, name) << QString::fromLatin1(control) << button;
    }

    void onlyTheLeftButtonWorksSlidersAndButtons() {
        QFETCH(QString, control);
        QFETCH(Qt::MouseButton, button);
        QWidget* target = Control(control);
        QVERIFY(target);
        ShowPageOf(target);
        // Puts the focus on the row of tabs, which is none of the targets, so a click that moves
        // it shows.
        form->MainPage->setFocus(Qt::TabFocusReason);
        QWidget* focus = Focus();
        QCOMPARE(focus, TabRow(form));
        auto* slider = qobject_cast<QAbstractSlider*>(target);
        auto* check = qobject_cast<TCheckBox*>(target);
        const int position = slider ? slider->value() : 0;
        const bool ticked = check && check->isChecked();
        const QString code = form->MaskRGB->Text();
        // Three quarters along: in the channel or trough beside the thumb.
        const QPoint at(target->width() * 3 / 4, target->height() / 2);
        QTest::mouseClick(target, button, {}, at);
        // A double click arrives as an event of its own kind, so a control that ignores presses of
        // this button could still react to it.
        QTest::mouseDClick(target, button, {}, at);
        QCOMPARE(Focus(), focus);
        if (slider) QCOMPARE(slider->value(), position);
        if (check) QCOMPARE(check->isChecked(), ticked);
        QCOMPARE(form->MaskRGB->Text(), code);
        // The left button gives the focus at its press.
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        // Checked between press and release, since focus given only at the release would pass a
        // check after a whole click.
        QCOMPARE(Focus(), target);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }
};

int main(int argc, char** argv) {
    TTestApplication app(argc, argv);
    FormMouseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormMouseTest.moc"
