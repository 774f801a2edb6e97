/*
 * Runs a form the way a user does, with keys, and checks where the focus goes, which keys click a
 * button, and how the window is created, shown and closed. FormFixture builds a small window whose
 * creation order, tab order and screen positions differ, so a walk that follows the wrong one
 * gives other names. Its tests focus a control, send a key, and compare the name of the focused
 * control or the number of clicks. FormEvents uses a bare form and records handler errors in a
 * list instead of passing them to the default handler.
 */
#include <QCloseEvent>
#include <stdexcept>

#include "WidgetsTestSupport.h"
#include "platform/qt/widgets/Buttons.h"
#include "platform/qt/widgets/Edits.h"
#include "platform/qt/widgets/Form.h"
#include "platform/qt/widgets/Labels.h"
#include "platform/qt/widgets/PageControl.h"
#include "platform/qt/widgets/Sliders.h"

namespace {

// A small window shaped like the application's: a page control with a slider
// sheet, an options sheet and a sheet of read-only texts; below it a button
// with an accelerator, a read-only field and a panel. Controls are created
// out of their tab order on purpose.
class FormFixture : public ::testing::Test {
protected:
    // Makes a control under its parent and gives it the name by which the tests look it up and
    // report the focus.
    template <class T>
    T* Make(QWidget* parent, const char* name, int tabOrder) {
        T* control = new T(parent);
        control->setObjectName(QString::fromLatin1(name));
        // Not every control type need have SetTabOrder; for one without it the requires test is
        // false and the call is not compiled.
        if constexpr (requires { control->SetTabOrder(0); }) control->SetTabOrder(tabOrder);
        return control;
    }

    void SetUp() override {
        form.SetClientSize(297, 173);
        // Created first but third in tab order, so a walk in creation order would begin with the
        // wrong control.
        field = Make<TMaskEdit>(&form, "Field", 2);
        field->setGeometry(50, 120, 53, 21);
        field->SetReadOnly(true);
        field->SetTabStop(false);
        pages = Make<TPageControl>(&form, "Pages", 0);
        pages->setGeometry(2, 2, 293, 113);
        sliders = new TTabSheet(pages, "Sliders");
        options = new TTabSheet(pages, "Options");
        texts = new TTabSheet(pages, "Texts");
        // On the slider sheet: a read-only field first in creation order.
        Make<TMaskEdit>(sliders, "Number", 3)->SetTabStop(false);
        Make<TScrollBar>(sliders, "Second", 2)->setGeometry(75, 64, 200, 16);
        Make<TScrollBar>(sliders, "First", 1)->setGeometry(75, 39, 200, 16);
        Make<TTrackBar>(sliders, "Zeroth", 0)->setGeometry(67, 16, 217, 22);
        // On the options sheet the last in tab order stands second on screen.
        Make<TCheckBox>(options, "CheckA", 0)->setGeometry(8, 12, 105, 17);
        Make<TCheckBox>(options, "CheckB", 1)->setGeometry(8, 60, 140, 17);
        Make<TCheckBox>(options, "CheckC", 2)->setGeometry(144, 12, 140, 17);
        update = Make<TButton>(options, "Update", 3);
        update->setGeometry(170, 55, 100, 25);
        update->SetCaption("Apply(&U)");
        // At y = 36 this box stands between CheckA at 12 and CheckB at 60, yet its tab order is 4,
        // behind the button.
        Make<TCheckBox>(options, "CheckD", 4)->setGeometry(8, 36, 185, 17);
        // Texts: no tab stops at all.
        auto* edit = Make<TEdit>(texts, "Url", 0);
        edit->setReadOnly(true);
        edit->SetTabStop(false);
        copy = Make<TButton>(&form, "Copy", 1);
        copy->setGeometry(8, 144, 100, 25);
        copy->SetCaption("COPY(&C)");
        copy->OnClick = clicks.Handler();
        panel = Make<TPanel>(&form, "Panel", 3);
        panel->setGeometry(120, 120, 169, 49);
        pages->SetActivePage(sliders);
        // Applied when the controls are all there and numbered; the window is shown after that, so
        // its first focus already follows the order.
        form.ApplyTabOrder();
        ShowActive(&form);
    }

    // Gives null for an unknown name, so callers pass names that SetUp has set. Controls on hidden
    // sheets are found too.
    QWidget* Named(const char* name) { return form.findChild<QWidget*>(QString::fromLatin1(name)); }

    // The names Tab (or Shift+Tab) reaches, starting from the page control.
    std::vector<QString> Walk(int steps, bool backward) {
        // The starting place is recorded before the first key, so a walk of n steps returns n + 1
        // names.
        pages->setFocus();
        std::vector<QString> names{FocusName()};
        for (int i = 0; i < steps; ++i) {
            // The key goes to whatever holds the focus at that moment, as it would from a
            // keyboard.
            QTest::keyClick(QApplication::focusWidget(), backward ? Qt::Key_Backtab : Qt::Key_Tab,
                            backward ? Qt::ShiftModifier : Qt::NoModifier);
            names.push_back(FocusName());
        }
        return names;
    }

    TForm form;
    // The form owns these through Qt's parents, so the pointers hold as long as it lives.
    TPageControl* pages = nullptr;
    TTabSheet *sliders = nullptr, *options = nullptr, *texts = nullptr;
    TMaskEdit* field = nullptr;
    TButton *copy = nullptr, *update = nullptr;
    TPanel* panel = nullptr;
    EventLog clicks;
};

TEST_F(FormFixture, TheFirstFocusIsTheRowOfTabs) { EXPECT_EQ(QApplication::focusWidget(), pages->tabBar()); }

using Names = std::vector<QString>;

// Five steps go through four more stops and back to the tabs. Number and Field are left out as
// they have no tab stop, and so is the panel. Going backward gives the same list reversed.
TEST_F(FormFixture, TabWalksTheSliderSheetInTabOrderWithWrapAround) {
    EXPECT_EQ(Walk(5, false), (Names{"Pages", "Zeroth", "First", "Second", "Copy", "Pages"}));
    EXPECT_EQ(Walk(5, true), (Names{"Pages", "Copy", "Second", "First", "Zeroth", "Pages"}));
}

TEST_F(FormFixture, TabOnTheOptionsSheetReachesTheLastCheckBoxLast) {
    pages->SetActivePage(options);
    EXPECT_EQ(Walk(7, false), (Names{"Pages", "CheckA", "CheckB", "CheckC", "Update", "CheckD", "Copy", "Pages"}));
}

// The one field on this sheet has no tab stop, so Tab must pass over the sheet and not get stuck
// there.
TEST_F(FormFixture, TabOnASheetWithoutTabStopsGoesOnToTheButton) {
    pages->SetActivePage(texts);
    EXPECT_EQ(Walk(2, false), (Names{"Pages", "Copy", "Pages"}));
}

// The field is no tab stop, but still has a place in the order: after number 2 comes the panel,
// which is passed over, and then the walk wraps round to Pages at 0.
TEST_F(FormFixture, TabFromAClickedReadOnlyFieldGoesOnInTheWalk) {
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "Pages");
    EXPECT_EQ(field->text(), QString());  // Tab typed nothing
}

struct ArrowCase {
    const char* from;
    Qt::Key key;
    const char* to;
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.from << ' ' << KeyText(c.key) << " to " << c.to; }

// Takes the window from FormFixture and a row from the table, so each row runs on a freshly built
// form.
class Arrows : public FormFixture, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrows, MoveWithinTheParentIncludingWhatTabSkips) {
    const ArrowCase& c = GetParam();
    pages->SetActivePage(options);
    Named(c.from)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(FocusName(), QString::fromLatin1(c.to));
    // Arriving at the button by arrow key must give it the focus without clicking it.
    EXPECT_EQ(clicks.Count(), 0);
}

// Arrows follow tab order, not the screen: Down from CheckA leads to CheckB, although CheckD is
// the next one below. They wrap inside the parent, so Up from CheckA gives CheckD. They also stop
// at Field, which Tab leaves out.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arrows,
    ::testing::Values(ArrowCase{"Copy", Qt::Key_Right, "Field"}, ArrowCase{"Copy", Qt::Key_Down, "Field"},
                      ArrowCase{"Copy", Qt::Key_Left, "Pages"}, ArrowCase{"Copy", Qt::Key_Up, "Pages"},
                      ArrowCase{"CheckA", Qt::Key_Down, "CheckB"}, ArrowCase{"CheckA", Qt::Key_Up, "CheckD"},
                      ArrowCase{"CheckD", Qt::Key_Right, "CheckA"}, ArrowCase{"CheckC", Qt::Key_Right, "Update"},
                      ArrowCase{"Update", Qt::Key_Left, "CheckC"}),
    testsupport::TPrintedCaseName());

TEST_F(FormFixture, ChoosingAnotherSheetMovesTheFocusFromTheOldSheetToTheTabs) {
    // First lies on the sheet that is about to be hidden, so its focus has to go somewhere
    // visible.
    Named("First")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->ActivePage(), options);
    EXPECT_EQ(QApplication::focusWidget(), pages->tabBar());
    copy->setFocus();
    // Ctrl+Tab works from outside the page control as well, but here the focused button stays
    // visible and has no reason to lose the focus.
    QTest::keyClick(copy, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), copy);  // a focus elsewhere stays
}

// The arrow keys move the cursor in a text field, even a read-only one, so the form must not take
// them for moving the focus.
TEST_F(FormFixture, ArrowsInAFieldStayInTheField) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Left);
    EXPECT_EQ(FocusName(), "Field");
}

// clicks is the number of clicks expected on the Copy button, so 0 means that the key must do
// nothing to it.
struct AcceleratorCase {
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

void PrintTo(const AcceleratorCase& c, std::ostream* os) {
    *os << KeyText(c.key, c.modifiers) << " in " << c.focus << (c.clicks ? " clicks" : " does not click");
}

class Accelerators : public FormFixture, public ::testing::WithParamInterface<AcceleratorCase> {};

TEST_P(Accelerators, ClickTheButtonWithAltAnywhereAloneOutsideTextFields) {
    const AcceleratorCase& c = GetParam();
    Named(c.focus)->setFocus();
    QWidget* focus = QApplication::focusWidget();
    // Kept to show that a key which clicks the button is not typed into the field as well.
    const QString before = field->text();
    QTest::keyClick(focus, c.key, c.modifiers);
    EXPECT_EQ(clicks.Count(), c.clicks);
    EXPECT_EQ(field->text(), before);
    EXPECT_EQ(QApplication::focusWidget(), focus);  // a button's accelerator leaves the focus
}

// The plain letter clicks from the tabs or a slider, with or without Shift, but not in Field,
// where letters belong to the text. Alt+C clicks even there. Ctrl+C is another command, and X is
// no button's letter.
INSTANTIATE_TEST_SUITE_P(Cases, Accelerators,
                         ::testing::Values(AcceleratorCase{"Field", Qt::Key_C, Qt::AltModifier, 1},
                                           AcceleratorCase{"Field", Qt::Key_C, Qt::NoModifier, 0},
                                           AcceleratorCase{"Field", Qt::Key_C, Qt::ShiftModifier, 0},
                                           AcceleratorCase{"Pages", Qt::Key_C, Qt::NoModifier, 1},
                                           AcceleratorCase{"Pages", Qt::Key_C, Qt::ShiftModifier, 1},
                                           AcceleratorCase{"Zeroth", Qt::Key_C, Qt::NoModifier, 1},
                                           AcceleratorCase{"Copy", Qt::Key_C, Qt::AltModifier, 1},
                                           AcceleratorCase{"First", Qt::Key_X, Qt::AltModifier, 0},
                                           AcceleratorCase{"First", Qt::Key_C, Qt::ControlModifier, 0}),
                         testsupport::TPrintedCaseName());

// The same key is sent twice: with the options sheet hidden the count stays 0, and once the sheet
// is active it becomes 1.
TEST_F(FormFixture, AButtonOnAHiddenSheetHasNoAccelerator) {
    int updates = 0;
    update->OnClick = [&] { ++updates; };
    pages->setFocus();
    QTest::keyClick(pages->tabBar(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(updates, 0);
    pages->SetActivePage(options);
    QTest::keyClick(pages->tabBar(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(updates, 1);
}

TEST_F(FormFixture, ButtonsClickOnSpaceAndEnterButNotEscape) {
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Space);
    QTest::keyClick(copy, Qt::Key_Return);
    QTest::keyClick(copy, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.Count(), 3);
    QTest::keyClick(copy, Qt::Key_Escape);
    pages->setFocus();
    // Enter pressed on the tabs must not reach the button either; the count of 3 below covers both
    // this and Escape.
    QTest::keyClick(pages->tabBar(), Qt::Key_Return);
    EXPECT_EQ(clicks.Count(), 3);
    // With both flags off, the button is never the one that Enter in another control would press.
    EXPECT_FALSE(copy->isDefault());
    EXPECT_FALSE(copy->autoDefault());
}

TEST_F(FormFixture, TheAcceleratorIsUnderlinedNotShown) {
    // The letter after the & in "COPY(&C)".
    EXPECT_EQ(copy->Accelerator(), QChar('C'));
    // A Qt shortcut on the button would be a second path for Alt+C beside the window's.
    EXPECT_TRUE(copy->shortcut().isEmpty());  // the window handles it, once
}

TEST_F(FormFixture, CheckBoxesToggleAndAreNeverGreyed) {
    auto* check = static_cast<TCheckBox*>(Named("CheckA"));
    // The sheet must be active first, as a control on a hidden sheet cannot take the focus.
    pages->SetActivePage(options);
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_TRUE(check->isChecked());
    // Three more presses make four, an even number, so the box ends unchecked. With a third,
    // greyed state the fourth press would leave it greyed, which isChecked counts as checked.
    QTest::keyClick(check, Qt::Key_Space);
    QTest::keyClick(check, Qt::Key_Space);
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(check->isTristate());
}

// ------------------------------------------------------------- the window itself

class FormEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler writes into this fixture's list, so TearDown has to remove it before the
        // list is gone.
        SetEventErrorHandler([this](const std::exception& e) { errors.push_back(e.what()); });
        form.SetClientSize(297, 173);
    }
    void TearDown() override { SetEventErrorHandler(nullptr); }
    TForm form;
    std::vector<std::string> errors;
};

TEST_F(FormEvents, CreateRaisesOnCreateOnce) {
    EventLog log;
    // DoCreate is a call of its own, so a handler can be set on the finished form before the event
    // is raised.
    form.OnCreate = log.Handler();
    form.DoCreate();
    EXPECT_EQ(log.Count(), 1);
}

TEST_F(FormEvents, ShowRaisesOnShowBeforeTheWindowIsVisible) {
    // Starts as true, so the test also fails if the handler is not run at all.
    bool visibleInHandler = true;
    form.OnShow = [&] { visibleInHandler = form.isVisible(); };
    form.Show();
    EXPECT_FALSE(visibleInHandler);
    EXPECT_TRUE(form.isVisible());
}

// The error must go to the error handler and neither reach the caller of Show nor stop the window
// from appearing.
TEST_F(FormEvents, AnErrorInOnShowIsReportedAndTheWindowStillComesUp) {
    form.OnShow = [] { throw std::runtime_error("show failed"); };
    EXPECT_NO_THROW(form.Show());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(errors, (std::vector<std::string>{"show failed"}));
}

TEST_F(FormEvents, EveryCloseAttemptAsksAgain) {
    int asked = 0;
    bool allow = false;
    form.OnCloseQuery = [&](bool& canClose) {
        // The handler finds true on entry, so one that does nothing lets the window close. The
        // refusal of the first attempt must not be remembered for the second.
        EXPECT_TRUE(canClose);
        ++asked;
        canClose = allow;
    };
    form.show();
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    allow = true;
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(asked, 2);
}

// The handler throws before it can set its argument, which is still true then; the error itself
// has to count as a refusal, so that nothing unsaved is lost.
TEST_F(FormEvents, AnErrorInOnCloseQueryKeepsTheWindowOpen) {
    form.OnCloseQuery = [](bool&) { throw std::runtime_error("cannot write"); };
    form.show();
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(errors, (std::vector<std::string>{"cannot write"}));
    // With the handler gone, nothing objects to closing, and the earlier error leaves no trace.
    form.OnCloseQuery = nullptr;
    EXPECT_TRUE(form.CloseQuery());
}

TEST_F(FormEvents, TheClientSizeIsFixedAndThereIsNoMaximiseButton) {
    // The third argument switches the maximise button off. Changing the icons must leave the size
    // from SetUp alone.
    form.SetBorderIcons(true, true, false);
    EXPECT_EQ(form.size(), QSize(297, 173));
    // Equal limits are what keeps the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// The form is not shown here, so no window manager can move it before the position is read back.
TEST_F(FormEvents, LeftAndTopPlaceTheWindow) {
    form.SetLeft(10);
    form.SetTop(20);
    EXPECT_EQ(form.Left(), 10);
    EXPECT_EQ(form.Top(), 20);
}

}  // namespace
