// The window under the mouse, in its real layout: a check box toggles by a
// click anywhere in its rectangle; labels, the hue strip and the empty space
// of a sheet take no focus; only the left button works the sliders and
// buttons, and only a left press gives them the focus.

#include "FormTestSupport.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace formtest;

namespace {

QWidget* Focus() { return QApplication::focusWidget(); }

QTabBar* TabRow(THSVWindow* form) { return form->MainPage->findChild<QTabBar*>(); }

// A point of the sheet that none of its controls covers.
QPoint EmptyPoint(QWidget* sheet) {
    for (const QPoint p : {QPoint(2, sheet->height() - 3), QPoint(sheet->width() - 3, sheet->height() - 3),
                           QPoint(2, 2), QPoint(sheet->width() / 2, sheet->height() - 3)})
        if (!sheet->childAt(p)) return p;
    return QPoint(-1, -1);
}

class FormMouseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallErrorRecorder(); }

    void SetUp() override {
        RemoveSettingsFile();
        form = CreateShownForm();
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        ASSERT_TRUE(TakeErrors().empty());
    }

    void TearDown() override {
        DestroyForm();
        RemoveSettingsFile();
        EXPECT_TRUE(TakeErrors().empty());
    }

    QWidget* Control(const QString& name) const { return form->findChild<QWidget*>(name); }

    // The sheet a control stands on, shown as the program shows it.
    void ShowPageOf(QWidget* control) {
        for (QWidget* w = control; w; w = w->parentWidget())
            if (auto* sheet = qobject_cast<TTabSheet*>(w)) form->MainPage->SetActivePage(sheet);
        QApplication::processEvents();
    }

    THSVWindow* form = nullptr;
};

// Rows named by their two texts, as GoogleTest allows.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.first + "_" + info.param.second;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

using TextPair = std::pair<std::string, std::string>;

std::vector<TextPair> CheckBoxPlaces() {
    std::vector<TextPair> rows;
    for (const char* box : {"CheckStayOnTop", "CheckRGBHex", "CheckLowerCase", "CheckWinPos"})
        for (const char* where : {"box", "caption", "right strip", "right edge"}) rows.emplace_back(box, where);
    return rows;
}

class CheckBoxToggles : public FormMouseTest, public ::testing::WithParamInterface<TextPair> {};

TEST_P(CheckBoxToggles, AnywhereInItsRectangle) {
    const std::string& where = GetParam().second;
    auto* check = qobject_cast<TCheckBox*>(Control(QString::fromStdString(GetParam().first)));
    ASSERT_TRUE(check);
    ShowPageOf(check);
    const int y = check->height() / 2;
    const int x = where == "box"           ? 6
                  : where == "caption"     ? 30
                  : where == "right strip" ? check->width() - 5
                                           : check->width() - 1;
    const bool before = check->isChecked();
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(x, y));
    EXPECT_EQ(check->isChecked(), !before);
    EXPECT_EQ(Focus(), check);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(x, y));
    EXPECT_EQ(check->isChecked(), before);
}

INSTANTIATE_TEST_SUITE_P(Boxes, CheckBoxToggles, ::testing::ValuesIn(CheckBoxPlaces()), RowName<TextPair>);

// The control that has the focus, and a control, or a sheet clicked where it
// is empty.
std::vector<TextPair> FocusedAndClicked() {
    std::vector<TextPair> rows;
    const auto add = [&rows](const char* focused, std::initializer_list<const char*> clicked) {
        for (const char* c : clicked) rows.emplace_back(focused, c);
    };
    add("Track_H", {"LabelH", "LabelS", "LabelV", "Image_Hue", "HSVTab"});
    add("Scroll_S", {"LabelH", "Image_Hue", "HSVTab"});
    add("Scroll_R", {"LabelR", "LabelG", "LabelB", "RGBTab"});
    add("CheckStayOnTop", {"OptionTab"});
    add("ButtonCopy", {"InfoTab", "Label_AppName", "Label_Version", "Label_Copyright", "LabelRGB"});
    return rows;
}

class GraphicControlsAndSheets : public FormMouseTest, public ::testing::WithParamInterface<TextPair> {};

TEST_P(GraphicControlsAndSheets, TakeNoFocus) {
    QWidget* focus = Control(QString::fromStdString(GetParam().first));
    QWidget* target = Control(QString::fromStdString(GetParam().second));
    ASSERT_TRUE(target && focus);
    ShowPageOf(target);
    auto* page = form->MainPage->ActivePage();
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focus(), focus);
    const QPoint at = qobject_cast<TTabSheet*>(target) ? EmptyPoint(target) : target->rect().center();
    ASSERT_TRUE(target->rect().contains(at)) << "no empty point on the sheet";
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    ASSERT_EQ(Focus(), focus);
    // The next Right goes to the control that kept the focus, not to the
    // row of tabs.
    if (auto* slider = qobject_cast<QAbstractSlider*>(focus)) {
        const int position = slider->value();
        QTest::keyClick(focus, Qt::Key_Right);
        EXPECT_EQ(slider->value(), position + 1);
    }
    EXPECT_EQ(form->MainPage->ActivePage(), page);
}

INSTANTIATE_TEST_SUITE_P(Clicks, GraphicControlsAndSheets, ::testing::ValuesIn(FocusedAndClicked()), RowName<TextPair>);

std::vector<TextPair> ControlsAndOtherButtons() {
    std::vector<TextPair> rows;
    for (const char* control : {"Track_H", "Scroll_S", "Scroll_V", "Scroll_R", "Scroll_G", "Scroll_B", "ButtonCopy",
                                "ButtonUpdate", "CheckWinPos"})
        for (const char* button : {"middle", "right"}) rows.emplace_back(control, button);
    return rows;
}

class OnlyTheLeftButton : public FormMouseTest, public ::testing::WithParamInterface<TextPair> {};

TEST_P(OnlyTheLeftButton, WorksSlidersAndButtons) {
    const Qt::MouseButton button = GetParam().second == "middle" ? Qt::MiddleButton : Qt::RightButton;
    QWidget* target = Control(QString::fromStdString(GetParam().first));
    ASSERT_TRUE(target);
    ShowPageOf(target);
    form->MainPage->setFocus(Qt::TabFocusReason);
    QWidget* focus = Focus();
    ASSERT_EQ(focus, TabRow(form));
    auto* slider = qobject_cast<QAbstractSlider*>(target);
    auto* check = qobject_cast<TCheckBox*>(target);
    const int position = slider ? slider->value() : 0;
    const bool ticked = check && check->isChecked();
    const QString code = form->MaskRGB->Text();
    // Three quarters along: in the channel or trough beside the thumb.
    const QPoint at(target->width() * 3 / 4, target->height() / 2);
    QTest::mouseClick(target, button, {}, at);
    QTest::mouseDClick(target, button, {}, at);
    EXPECT_EQ(Focus(), focus);
    if (slider) {
        EXPECT_EQ(slider->value(), position);
    }
    if (check) {
        EXPECT_EQ(check->isChecked(), ticked);
    }
    EXPECT_EQ(form->MaskRGB->Text(), code);
    // The left button gives the focus at its press.
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    EXPECT_EQ(Focus(), target);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OnlyTheLeftButton, ::testing::ValuesIn(ControlsAndOtherButtons()), RowName<TextPair>);

}  // namespace
