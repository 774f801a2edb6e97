/*
 * Drives a TPageControl by mouse, keys, wheel and code, and checks which sheet is active, how
 * often OnChange runs and where the focus ends up. The fixture's handler records the page index it
 * sees, so the tests can compare the whole sequence of changes and not just the last page. A
 * choice by the user raises the event, while SetActivePage does not. The second half puts labels
 * on a sheet that is not shown and checks that they are measured when it first appears, before
 * they paint.
 */
#include <QFontMetrics>
#include <QStackedWidget>
#include <QTest>

#include "CaseNames.h"
#include "WidgetsTestSupport.h"
#include "platform/qt/widgets/Buttons.h"
#include "platform/qt/widgets/Edits.h"
#include "platform/qt/widgets/Fonts.h"
#include "platform/qt/widgets/Form.h"
#include "platform/qt/widgets/Labels.h"
#include "platform/qt/widgets/PageControl.h"

namespace {

// A window with a page control of four sheets and, outside it, a button and
// a text field to press Ctrl+Tab from.
class PageControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetClientSize(297, 173);
        pages = new TPageControl(&form);
        pages->setObjectName("Pages");
        pages->setGeometry(2, 2, 293, 113);
        pages->SetTabOrder(0);
        // The sheets are numbered in the order they are made, so sheets[i] has page index i, which
        // the tests below rely on.
        for (const char* caption : {"One", "Two", "Three", "Four"})
            sheets.push_back(new TTabSheet(pages, QString::fromLatin1(caption)));
        pages->SetTabWidth(71);
        pages->SetActivePage(sheets[0]);
        button = new TButton(&form);
        button->setObjectName("Button");
        button->SetCaption("Go");
        button->setGeometry(8, 144, 100, 25);
        button->SetTabOrder(1);
        field = new TMaskEdit(&form);
        field->setObjectName("Field");
        field->setGeometry(50, 120, 53, 21);
        // The field is kept out of the Tab order, yet the tests can still give it the focus and
        // press Ctrl+Tab in it.
        field->SetReadOnly(true);
        field->SetTabStop(false);
        field->SetTabOrder(2);
        // Comes after the SetTabOrder calls, whose numbers it applies to the form.
        form.ApplyTabOrder();
        pages->OnChange = [this] {
            log.Record();
            // When the handler runs, the new sheet is already the one shown.
            TTabSheet* active = pages->ActivePage();
            // Records -1 when there is no active sheet or it is not visible yet, so one comparison
            // of this list checks both the page and the moment of the event.
            shownInHandler.push_back(active && active->isVisible() ? active->PageIndex() : -1);
        };
        ShowActive(&form);
    }
    // Needs an active page, which SetUp provides by choosing the first sheet.
    int Active() const { return pages->ActivePage()->PageIndex(); }

    TForm form;
    TPageControl* pages = nullptr;
    std::vector<TTabSheet*> sheets;
    TButton* button = nullptr;
    TMaskEdit* field = nullptr;
    EventLog log;
    std::vector<int> shownInHandler;
};

TEST_F(PageControlTest, SettingTheActivePageRaisesNothing) {
    pages->SetActivePage(sheets[2]);
    EXPECT_EQ(Active(), 2);
    EXPECT_TRUE(sheets[2]->isVisible());
    EXPECT_FALSE(sheets[0]->isVisible());
    pages->SetActivePage(sheets[0]);
    // Covers both changes above, there and back.
    EXPECT_EQ(log.Count(), 0);
}

TEST_F(PageControlTest, AClickOnATabRaisesOnceWithTheNewSheetShown) {
    const QRect tab = pages->tabBar()->tabRect(2);
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, tab.center());
    EXPECT_EQ(Active(), 2);
    EXPECT_EQ(shownInHandler, (std::vector<int>{2}));
    // A click on the tab already chosen chooses nothing.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, tab.center());
    EXPECT_EQ(log.Count(), 1);
}

TEST_F(PageControlTest, ArrowKeysOnTheTabRowChooseNeighbours) {
    pages->setFocus();
    QTest::keyClick(pages->tabBar(), Qt::Key_Right);
    QTest::keyClick(pages->tabBar(), Qt::Key_Down);
    EXPECT_EQ(Active(), 2);
    QTest::keyClick(pages->tabBar(), Qt::Key_Left);
    QTest::keyClick(pages->tabBar(), Qt::Key_Up);
    EXPECT_EQ(Active(), 0);
    // Each key moves by one sheet, from 0 to 1, 2, 1 and 0: Down acts as Right does, and Up as
    // Left.
    EXPECT_EQ(shownInHandler, (std::vector<int>{1, 2, 1, 0}));
    QTest::keyClick(pages->tabBar(), Qt::Key_Left);  // no wrap-around here
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(log.Count(), 4);
}

struct CtrlTabCase {
    int from;
    bool backward;
    // Object name of the widget that gets the focus, as given in SetUp: "Button", "Field" or
    // "Pages".
    const char* focusOn;
    int to;
};

// The case from sheet 3 forward with the button focused prints as "sheet 3 on from Button to 0".
void PrintTo(const CtrlTabCase& c, std::ostream* os) {
    *os << "sheet " << c.from << (c.backward ? " back" : " on") << " from " << c.focusOn << " to " << c.to;
}

// PageControlTest already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class CtrlTab : public PageControlTest, public ::testing::WithParamInterface<CtrlTabCase> {};

TEST_P(CtrlTab, ChoosesTheNeighbourWithWrapAroundFromAnywhere) {
    const CtrlTabCase& c = GetParam();
    pages->SetActivePage(sheets[c.from]);
    QWidget* focus = form.findChild<QWidget*>(QString::fromLatin1(c.focusOn));
    // A name that matches no widget gives null and has to stop the test before the pointer is
    // used.
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    // Kept apart from the widget asked for, because the page control hands the focus on to its row
    // of tabs. The key goes to the widget that really has the focus, and the same one must have it
    // afterwards.
    QWidget* const focused = QApplication::focusWidget();  // the tab row for the page control
    if (c.backward)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Active(), c.to);
    // A single entry means that the page changed once, without passing through other sheets on the
    // way round.
    EXPECT_EQ(shownInHandler, (std::vector<int>{c.to}));
    EXPECT_EQ(QApplication::focusWidget(), focused);  // the focus stays
}

// With four sheets, 3 goes on to 0 and 0 goes back to 3. The wrap-around is tried from inside the
// page control and from outside it.
INSTANTIATE_TEST_SUITE_P(Cases, CtrlTab,
                         ::testing::Values(CtrlTabCase{0, false, "Button", 1}, CtrlTabCase{3, false, "Button", 0},
                                           CtrlTabCase{3, false, "Field", 0}, CtrlTabCase{0, true, "Field", 3},
                                           CtrlTabCase{2, true, "Button", 1}, CtrlTabCase{1, false, "Pages", 2},
                                           CtrlTabCase{0, true, "Pages", 3}),
                         testsupport::TPrintedCaseName());

TEST_F(PageControlTest, CtrlShiftBacktabAlsoGoesBack) {
    button->setFocus();
    // Qt reports Shift+Tab on a keyboard as Key_Backtab, while the cases above send Key_Tab with
    // Shift held. Both forms have to go back, here from sheet 0 round to 3.
    QTest::keyClick(button, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Active(), 3);
    EXPECT_EQ(log.Count(), 1);
}

TEST_F(PageControlTest, SheetsFillTheDisplayAreaBelowTheTabs) {
    for (TTabSheet* sheet : sheets) {
        // Each sheet is made the active one before it is measured, so that its size is the one it
        // has when shown.
        pages->SetActivePage(sheet);
        const QRect inPages(sheet->mapTo(pages, QPoint(0, 0)), sheet->size());
        // In a page control of 293 by 113 this leaves 4 pixels at the left, the right (4 + 285 +
        // 4) and the bottom (24 + 85 + 4), and 24 above for the tabs.
        EXPECT_EQ(inPages, QRect(4, 24, 285, 85));
    }
}

TEST_F(PageControlTest, TabsHaveTheFixedWidthInOneRow) {
    for (int i = 0; i < 4; ++i) {
        const QRect tab = pages->tabBar()->tabRect(i);
        // Four tabs of 71 take 284 pixels, which fits the page control's width of 293 in one row.
        EXPECT_EQ(tab.width(), 71) << i;
        EXPECT_EQ(tab.top(), pages->tabBar()->tabRect(0).top());
    }
    EXPECT_LE(pages->tabBar()->geometry().bottom(), 24);
}

TEST_F(PageControlTest, TheWheelChoosesNoTab) {
    const QPoint at = pages->tabBar()->tabRect(1).center();
    // One notch down over the second tab, which a plain QTabBar would take as a step to the next
    // tab.
    QWheelEvent wheel(at, pages->tabBar()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pages->tabBar(), &wheel);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(log.Count(), 0);
}

// A click on a sheet's empty space or on a label on it moves no focus; a
// click on a tab focuses the row of tabs.
TEST_F(PageControlTest, OnlyTheRowOfTabsTakesTheFocusByAClick) {
    auto* label = new TLabel(sheets[0]);
    label->SetCaption("H");
    label->setGeometry(4, 13, 12, 19);
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    label->show();
    // The button holds the focus as a marker: it has to keep it through the next three clicks.
    button->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), button);
    const QPoint empty(sheets[0]->width() - 3, sheets[0]->height() - 3);
    // Makes sure that the click below meets the sheet itself and not a control on it.
    ASSERT_EQ(sheets[0]->childAt(empty), nullptr);
    QTest::mouseClick(sheets[0], Qt::LeftButton, {}, empty);
    EXPECT_EQ(QApplication::focusWidget(), button);
    QTest::mouseClick(pages, Qt::LeftButton, {}, QPoint(1, pages->height() - 2));  // the page control's frame
    EXPECT_EQ(QApplication::focusWidget(), button);
    // The first tab is the active one already, so this click moves the focus but raises no change.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(0).center());
    EXPECT_EQ(QApplication::focusWidget(), pages->tabBar());
    EXPECT_EQ(log.Count(), 0);
}

}  // namespace

namespace {

// A label on a page not yet shown is sized to its caption when the page is
// first shown, before it paints, exactly as a label on the page shown.
struct SizingCase {
    const char* name;
    QRect bounds;  // a zero width: sized to its caption
    TAlignment alignment;
    QRect expected;  // an empty one: the caption's size at the bounds' place
};

class LabelOnHiddenSheet : public ::testing::TestWithParam<SizingCase> {};

// The geometry a label has when it first paints.
class FirstPaintGeometry : public QObject {
public:
    QRect geometry;
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Later paints leave the record alone, so it keeps the geometry of the first one even if
        // the label is resized afterwards.
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            geometry = static_cast<QWidget*>(watched)->geometry();
        }
        // False passes the event on, so the label still paints as usual.
        return false;
    }
};

// A window whose page control shows the first of two sheets.
struct TwoSheets {
    TwoSheets() {
        form.SetClientSize(297, 173);
        pages->setGeometry(2, 2, 293, 113);
        pages->SetActivePage(shown);
    }
    // Members are initialised in this order, before the constructor's body runs: the form has to
    // exist for the page control, and the page control for its sheets.
    TForm form;
    TPageControl* pages = new TPageControl(&form);
    TTabSheet* shown = new TTabSheet(pages, QStringLiteral("One"));
    TTabSheet* hidden = new TTabSheet(pages, QStringLiteral("Two"));
};

TLabel* MakeLabel(QWidget* parent, const SizingCase& c) {
    auto* label = new TLabel(parent);
    label->setFont(MakeFont(kFontFaceArial, -19, true));
    label->SetAlignment(c.alignment);
    label->SetCaption(QStringLiteral("Tintora"));
    // The bounds follow the caption, so a stored size is the last one set and stays. A zero width
    // asks for the caption's size instead, through AdjustBounds, which on a sheet not yet shown
    // has to wait.
    label->SetBounds(c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height());
    if (c.bounds.width() == 0) label->AdjustBounds();
    return label;
}

TEST_P(LabelOnHiddenSheet, IsSizedWhenTheSheetIsFirstShownBeforeItPaints) {
    const SizingCase& c = GetParam();
    TwoSheets sheets;
    TForm& form = sheets.form;
    TPageControl* pages = sheets.pages;
    TTabSheet* shown = sheets.shown;
    TTabSheet* hidden = sheets.hidden;
    // Made in the same way on the sheet that is shown at once, so the two labels differ only in
    // when their sheet appears.
    TLabel* reference = MakeLabel(shown, c);
    TLabel* label = MakeLabel(hidden, c);
    ShowActive(&form);
    const QFontMetrics metrics(label->font());
    // An empty rectangle stands for a size known only from the font at run time; the corner still
    // comes from the case.
    const QRect expected =
        c.expected.isEmpty()
            ? QRect(c.bounds.topLeft(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()))
            : c.expected;
    EXPECT_EQ(reference->geometry(), expected);
    // Not measured while its sheet was never shown: its face is not loaded
    // for the window's first frame.
    if (c.bounds.width() == 0) {
        EXPECT_EQ(label->width(), 0);
    }
    FirstPaintGeometry watch;
    // Installed after the window is shown but before the label's sheet is, so the first paint it
    // sees is the first the label has at all.
    label->installEventFilter(&watch);
    pages->SetActivePage(hidden);
    // No events are processed between the change of page and this check, so the label has to be
    // sized within SetActivePage.
    EXPECT_EQ(label->geometry(), expected);
    // Painting comes later, from the event loop, which this wait keeps running for up to five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.painted; }, 5000));
    EXPECT_EQ(watch.geometry, expected);
    label->removeEventFilter(&watch);
}

void PrintTo(const SizingCase& c, std::ostream* os) { *os << c.name; }

// Only the first case has a zero width and is measured; the others check, for each alignment, that
// appearing later does not replace a stored size.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelOnHiddenSheet,
    ::testing::Values(SizingCase{"sized to its caption", QRect(8, 6, 0, 0), taLeftJustify, QRect()},
                      SizingCase{"stored size kept", QRect(128, 12, 69, 15), taLeftJustify, QRect(128, 12, 69, 15)},
                      SizingCase{"right-justified stored size kept", QRect(4, 13, 12, 19), taRightJustify,
                                 QRect(4, 13, 12, 19)},
                      SizingCase{"centred stored size kept", QRect(32, 13, 104, 24), taCenter, QRect(32, 13, 104, 24)}),
    testsupport::TPrintedCaseName());

TEST(LabelOnHiddenSheetCaption, ANewCaptionWhileWaitingIsTheOneMeasured) {
    TwoSheets sheets;
    TForm& form = sheets.form;
    TPageControl* pages = sheets.pages;
    TTabSheet* hidden = sheets.hidden;
    auto* label = new TLabel(hidden);
    label->setFont(MakeFont(kFontFaceArial, -12, false));
    // Zero size, and the captions come after it, so a width can only come from measuring one of
    // them.
    label->SetBounds(8, 30, 0, 0);
    label->SetCaption(QStringLiteral("A"));
    label->SetCaption(QStringLiteral("A longer caption"));
    ShowActive(&form);
    // The label has had two captions by now and must take the size of the second, not of the one
    // it had when the wait began.
    pages->SetActivePage(hidden);
    const QFontMetrics metrics(label->font());
    EXPECT_EQ(label->geometry(),
              QRect(8, 30, metrics.horizontalAdvance(QStringLiteral("A longer caption")), metrics.height()));
    // Once shown, the label is sized at once again.
    label->SetCaption(QStringLiteral("B"));
    EXPECT_EQ(label->width(), metrics.horizontalAdvance(QStringLiteral("B")));
}

}  // namespace
