// The Win32 window's controls against the layout's rows, and their event
// rules driven by the messages the system sends.

#include "form/win32/HSVWin32Window.h"

#include "ScaledLayoutChecks.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TSlider = THSVFormView::TSlider;
using TField = THSVFormView::TField;

// The modifier keys the window reads while a key message is handled.
void HoldKeys(bool ctrl, bool shift) {
    // The high bit of an entry marks a key as held. SetKeyboardState replaces the whole table of
    // this thread, so keys not named here count as released, and two false arguments let
    // everything go.
    BYTE keys[256] = {};
    if (ctrl) keys[VK_CONTROL] = 0x80;
    if (shift) keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
}

class Win32WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The error box is a static member shared by all windows. Each SetUp replaces it, since
        // the function captures this fixture; recording the text also keeps a modal box from
        // halting the run.
        THSVWin32Window::ShowErrorBox = [this](HWND, const std::string& text) { errors.push_back(text); };
        window = std::make_unique<THSVWin32Window>();
        // The handlers are set after the window is made and before it is shown, so the counts
        // leave out anything that happens during its making.
        window->OnSliderChange = [this](TSlider slider) { changes.push_back(slider); };
        window->OnPageChange = [this] { ++pageChanges; };
        window->OnCopyClick = [this] { ++copies; };
        window->OnUpdateClick = [this] { ++updates; };
        // Throwing is how this question is answered with no: returning lets the close go on. The
        // count goes up first, so refused questions are counted as well.
        window->OnCloseQuery = [this] {
            ++closeQueries;
            if (refuse) throw std::runtime_error("refused");
        };
        window->OnEndSession = [this] { ++sessionEnds; };
        window->OnClosed = [this] { ++closed; };
        window->Show(false);
    }
    // The key table belongs to the thread and not to the window, so it is cleared for the next
    // test.
    void TearDown() override { HoldKeys(false, false); }

    HWND C(const char* name) const { return window->Control(name); }
    // The message is addressed to the window that has the focus and handed to Deliver without
    // passing through the queue. The modifiers are held just for that call. With Alt the system
    // sends WM_SYSKEYDOWN in place of WM_KEYDOWN, so the message kind differs too.
    void Key(UINT key, bool ctrl = false, bool shift = false, bool alt = false) {
        HoldKeys(ctrl, shift);
        MSG message{GetFocus(), alt ? UINT(WM_SYSKEYDOWN) : UINT(WM_KEYDOWN), key, 0, 0, {}};
        window->Deliver(message);
        HoldKeys(false, false);
    }
    // A bar made as a control reports to its parent, with its own handle in lParam to tell it from
    // the others. The code stands in the low word of wParam, and the position in the high word is
    // left at 0.
    void Scroll(const char* bar, int code) {
        SendMessageW(GetParent(C(bar)), WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(C(bar)));
    }

    std::unique_ptr<THSVWin32Window> window;
    std::vector<TSlider> changes;
    std::vector<std::string> errors;
    int pageChanges = 0, copies = 0, updates = 0, closeQueries = 0, sessionEnds = 0, closed = 0;
    bool refuse = false;
};

// ---- Layout.

class Win32LayoutTest : public Win32WindowTest, public ::testing::WithParamInterface<const TControlRow*> {};

// Tab sheets are left out because they are checked against the tab control's display area in a
// test of their own. The pointers lead into the layout's table, so no row is copied.
std::vector<const TControlRow*> PlacedRows() {
    std::vector<const TControlRow*> rows;
    for (const TControlRow& row : HSVFormControls())
        if (row.Kind != TControlKind::TabSheet) rows.push_back(&row);
    return rows;
}

// GetWindowRect in the parent's client coordinates: the row's bounds; a
// label stored without a size keeps its place.
TEST_P(Win32LayoutTest, ControlStandsWhereItsRowPutsIt) {
    const TControlRow& row = *GetParam();
    HWND control = C(row.Name);
    ASSERT_NE(control, nullptr);
    RECT r;
    GetWindowRect(control, &r);
    // A rectangle is passed as two points, its top left and bottom right corners. The null window
    // stands for the screen, whose coordinates GetWindowRect gives.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, row.Bounds.Left);
    EXPECT_EQ(r.top, row.Bounds.Top);
    // A width of 0 in the row means that the label takes its size from its text, so there is no
    // more to ask than that it has some width.
    if (row.Bounds.Width > 0) {
        EXPECT_EQ(r.right - r.left, row.Bounds.Width);
        EXPECT_EQ(r.bottom - r.top, row.Bounds.Height);
    } else {
        EXPECT_GT(r.right - r.left, 0);
    }
}

// The row's name becomes the name of the test, so names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, Win32LayoutTest, ::testing::ValuesIn(PlacedRows()),
                         [](const auto& info) { return std::string(info.param->Name); });

TEST_F(Win32WindowTest, ClientAreaIsTheWindowRows) {
    RECT client;
    GetClientRect(window->Handle(), &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and the height.
    EXPECT_EQ(client.right, HSVFormWindow().ClientWidth);
    EXPECT_EQ(client.bottom, HSVFormWindow().ClientHeight);
}

TEST_F(Win32WindowTest, PagesFillTheDisplayAreaAndOnlyTheActiveOneShows) {
    RECT area;
    GetClientRect(C("MainPage"), &area);
    // With FALSE the macro goes from the control's whole rectangle to the area left beside the
    // tabs, which is where the pages belong.
    TabCtrl_AdjustRect(C("MainPage"), FALSE, &area);
    for (const char* name : {"HSVTab", "RGBTab", "OptionTab", "InfoTab"}) {
        RECT r;
        GetWindowRect(C(name), &r);
        MapWindowPoints(nullptr, C("MainPage"), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_TRUE(EqualRect(&r, &area)) << name;
        // IsWindowVisible also looks at the parents, so the page in front counts as visible
        // because SetUp has shown the window. The comparison with 0 turns a BOOL, which may be any
        // non-zero number, into a bool.
        EXPECT_EQ(IsWindowVisible(C(name)) != 0, std::strcmp(name, "HSVTab") == 0) << name;
    }
    EXPECT_EQ(TabCtrl_GetItemCount(C("MainPage")), 4);
}

TEST_F(Win32WindowTest, FontsTabsAndLabelsAt96Dpi) {
    EXPECT_EQ(window->Dpi(), kLayoutDpi);
    scaledlayout::ExpectFontsAt(*window, kLayoutDpi);
    scaledlayout::ExpectTabsAt(*window, kLayoutDpi);
    scaledlayout::ExpectLabelsHoldOneLine(*window, kLayoutDpi);
}

// ---- Another screen's dpi: WM_DPICHANGED lays everything out again by the
// layout's rule and puts the window where the system suggests (a suggestion
// of any size: the client area is the layout's); back at 96 dpi, the rows.

struct DpiCase {
    const char* Name;
    int Dpi;
};

class Win32DpiChangeTest : public Win32WindowTest, public ::testing::WithParamInterface<DpiCase> {};

TEST_P(Win32DpiChangeTest, LaidOutAgainAtTheNewDpiWhereSuggested) {
    const int dpi = GetParam().Dpi;
    // The suggested rectangle is a single pixel, so a window that took its size from it would fail
    // the layout check. Its corner, 40 and 30, is what the frame must take over.
    scaledlayout::SendDpiChanged(*window, dpi, RECT{40, 30, 41, 31});
    EXPECT_EQ(window->Dpi(), dpi);
    scaledlayout::ExpectLaidOutAt(*window, dpi);
    RECT frame;
    GetWindowRect(window->Handle(), &frame);
    EXPECT_EQ(frame.left, 40);
    EXPECT_EQ(frame.top, 30);

    // The way back must give the rows exactly, with nothing left over from rounding at the other
    // dpi. The window moves to the new corner as part of the same message.
    scaledlayout::SendDpiChanged(*window, kLayoutDpi, RECT{50, 60, 51, 61});
    EXPECT_EQ(window->Dpi(), kLayoutDpi);
    scaledlayout::ExpectLaidOutAt(*window, kLayoutDpi);
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Dpis, Win32DpiChangeTest,
                         ::testing::Values(DpiCase{"dpi_120", 120}, DpiCase{"dpi_144", 144}, DpiCase{"dpi_192", 192}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- One size: minimised and closed, never resized nor maximised.

TEST_F(Win32WindowTest, SystemMenuOffersNeitherSizeNorMaximize) {
    HMENU menu = GetSystemMenu(window->Handle(), FALSE);
    ASSERT_NE(menu, nullptr);
    for (const UINT item : {SC_SIZE, SC_MAXIMIZE}) {
        const UINT state = GetMenuState(menu, item, MF_BYCOMMAND);
        // GetMenuState gives UINT(-1) for an item that is not in the menu, so an item may be
        // either removed or greyed.
        EXPECT_TRUE(state == UINT(-1) || (state & (MF_GRAYED | MF_DISABLED)) != 0) << std::hex << item;
    }
    for (const UINT item : {SC_MINIMIZE, SC_CLOSE}) {
        const UINT state = GetMenuState(menu, item, MF_BYCOMMAND);
        // Here the missing item has to be ruled out first: UINT(-1) has all bits set and says
        // nothing of a state.
        EXPECT_TRUE(state != UINT(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0) << std::hex << item;
    }
    const auto style = GetWindowLongPtrW(window->Handle(), GWL_STYLE);
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0);
}

TEST_F(Win32WindowTest, MaximizeLeavesTheWindowAsItIs) {
    RECT before;
    GetWindowRect(window->Handle(), &before);
    // Sent straight to the window, past the menu, because a greyed or removed item does not by
    // itself stop this command from arriving.
    SendMessageW(window->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_FALSE(IsZoomed(window->Handle()));
    RECT after;
    GetWindowRect(window->Handle(), &after);
    EXPECT_TRUE(EqualRect(&before, &after));
    scaledlayout::ExpectClientAreaAt(*window, kLayoutDpi);
}

// ---- Scroll bars: stepped and clamped here, a change reported only when
// the position moves.

struct ScrollCase {
    const char* Name;
    const char* Bar;
    int Start;
    int Code;
    // The position after the message. When it equals Start, the case also expects that no change
    // is reported.
    int Expected;
};

class Win32ScrollTest : public Win32WindowTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(Win32ScrollTest, StepsClampsAndReportsOnlyARealChange) {
    const ScrollCase& c = GetParam();
    // The cases use two bars, and any name other than Scroll_S is taken for R. A case for another
    // bar needs a branch here.
    const TSlider slider = std::strcmp(c.Bar, "Scroll_S") == 0 ? TSlider::S : TSlider::R;
    window->SetSliderPosition(slider, c.Start);
    EXPECT_TRUE(changes.empty()) << "a position set by the program reports nothing";
    Scroll(c.Bar, c.Code);
    EXPECT_EQ(window->SliderPosition(slider), c.Expected);
    // The whole list is compared, so a change reported twice or for another slider fails as well
    // as one that is missing.
    EXPECT_EQ(changes, c.Expected == c.Start ? std::vector<TSlider>{} : std::vector<TSlider>{slider});
}

// S runs from 0 to 200 with a page of 20, and R from 0 to 255 with a page of 16. From 195 a page
// right would reach 215 and stops at 200; from 5 a page left would reach -11 and stops at 0.
INSTANTIATE_TEST_SUITE_P(Cases, Win32ScrollTest,
                         ::testing::Values(ScrollCase{"line_right", "Scroll_S", 100, SB_LINERIGHT, 101},
                                           ScrollCase{"line_left", "Scroll_S", 100, SB_LINELEFT, 99},
                                           ScrollCase{"page_right_20", "Scroll_S", 100, SB_PAGERIGHT, 120},
                                           ScrollCase{"page_left_20", "Scroll_S", 100, SB_PAGELEFT, 80},
                                           ScrollCase{"page_right_16", "Scroll_R", 100, SB_PAGERIGHT, 116},
                                           ScrollCase{"end", "Scroll_S", 100, SB_RIGHT, 200},
                                           ScrollCase{"home", "Scroll_R", 100, SB_LEFT, 0},
                                           ScrollCase{"end_of_R", "Scroll_R", 3, SB_RIGHT, 255},
                                           ScrollCase{"page_clamped_at_max", "Scroll_S", 195, SB_PAGERIGHT, 200},
                                           ScrollCase{"page_clamped_at_0", "Scroll_R", 5, SB_PAGELEFT, 0},
                                           ScrollCase{"line_at_max", "Scroll_S", 200, SB_LINERIGHT, 200},
                                           ScrollCase{"line_at_0", "Scroll_R", 0, SB_LINELEFT, 0},
                                           ScrollCase{"end_scroll", "Scroll_S", 100, SB_ENDSCROLL, 100}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The track bar: every notification of the user's action, one end
// whatever the number of TB_ENDTRACK.

TEST_F(Win32WindowTest, TrackBarReportsEachNotificationAndOneEndPerAction) {
    // TBM_SETPOS moves the slider without a notification to the parent, and setting the position
    // through the window must be just as silent.
    SendMessageW(C("Track_H"), TBM_SETPOS, TRUE, 5);
    window->SetSliderPosition(TSlider::H, 7);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(window->SliderPosition(TSlider::H), 7);
    const auto notify = [this](int code) { Scroll("Track_H", code); };
    notify(TB_THUMBTRACK);
    notify(TB_THUMBTRACK);  // the same position again still reports
    notify(TB_ENDTRACK);
    notify(TB_ENDTRACK);  // Wine's second end of the same action
    // Two thumb messages and the first end make 3; the second end belongs to an action already
    // ended and is dropped.
    EXPECT_EQ(changes.size(), 3u);
    // A new action may report its own end again, so this line and its end bring the count from 3
    // to 5.
    notify(TB_LINEDOWN);
    notify(TB_ENDTRACK);
    EXPECT_EQ(changes, std::vector<TSlider>(5, TSlider::H));
}

TEST_F(Win32WindowTest, AnExceptionOfAnEventIsShownAndGoesNoFurther) {
    window->OnSliderChange = [](TSlider) { throw std::runtime_error("no such thing"); };
    Scroll("Scroll_S", SB_LINERIGHT);
    // The text thrown gets a full stop before it is shown. The window catches the exception, as
    // none may leave a window procedure through the system's code.
    EXPECT_EQ(errors, std::vector<std::string>{"no such thing."});
    // The bar had already moved from 0 to 1 when the event failed, and the move is not undone.
    EXPECT_EQ(window->SliderPosition(TSlider::S), 1);
}

// ---- Keys.

struct TabCycle {
    const char* Name;
    int Page;
    std::vector<const char*> Cycle;  // from MainPage, forwards
};

class Win32TabTest : public Win32WindowTest, public ::testing::WithParamInterface<TabCycle> {};

TEST_P(Win32TabTest, TabAndShiftTabWalkThePageShownWithWrapAround) {
    const TabCycle& c = GetParam();
    window->SetPageIndex(c.Page);
    SetFocus(C("MainPage"));
    // Runs one step past the last name so that the wrap is checked: with 5 names, step 5 looks at
    // 5 % 5 = 0, which is MainPage again.
    for (std::size_t i = 1; i <= c.Cycle.size(); ++i) {
        Key(VK_TAB);
        EXPECT_EQ(GetFocus(), C(c.Cycle[i % c.Cycle.size()])) << "forwards to " << c.Cycle[i % c.Cycle.size()];
    }
    // The index is tested before it is lowered, so the body sees 4 down to 0 for 5 names and the
    // unsigned value is not used after passing 0. The first step goes from MainPage back to the
    // last control.
    for (std::size_t i = c.Cycle.size(); i-- > 0;) {
        Key(VK_TAB, false, true);
        EXPECT_EQ(GetFocus(), C(c.Cycle[i])) << "backwards to " << c.Cycle[i];
    }
    // Moving the focus, even onto the tabs, is not a change of page.
    EXPECT_EQ(pageChanges, 0);
}

// ButtonCopy lies outside the pages and closes each cycle. The fields MaskRGB and Edit_URL can
// have the focus, as other tests show, but Tab does not stop at them.
INSTANTIATE_TEST_SUITE_P(
    Pages, Win32TabTest,
    ::testing::Values(TabCycle{"HSV", 0, {"MainPage", "Track_H", "Scroll_S", "Scroll_V", "ButtonCopy"}},
                      TabCycle{"RGB", 1, {"MainPage", "Scroll_R", "Scroll_G", "Scroll_B", "ButtonCopy"}},
                      TabCycle{"Settings",
                               2,
                               {"MainPage", "CheckStayOnTop", "CheckLowerCase", "CheckWinPos", "ButtonUpdate",
                                "CheckRGBHex", "ButtonCopy"}},
                      TabCycle{"Information", 3, {"MainPage", "ButtonCopy"}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct ArrowCase {
    const char* Name;
    int Page;
    const char* From;
    UINT Key;
    const char* To;
};

class Win32ArrowTest : public Win32WindowTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Win32ArrowTest, ArrowsMoveAmongTheSiblingsOfAButton) {
    const ArrowCase& c = GetParam();
    window->SetPageIndex(c.Page);
    SetFocus(C(c.From));
    Key(c.Key);
    EXPECT_EQ(GetFocus(), C(c.To));
}

// Right and Down go forwards, Left and Up backwards. The copy button's neighbours are MainPage and
// MaskRGB, while the controls of the settings page form a ring of their own, so its last box leads
// to its first.
INSTANTIATE_TEST_SUITE_P(
    Cases, Win32ArrowTest,
    ::testing::Values(ArrowCase{"copy_right_to_code", 0, "ButtonCopy", VK_RIGHT, "MaskRGB"},
                      ArrowCase{"copy_down_to_code", 0, "ButtonCopy", VK_DOWN, "MaskRGB"},
                      ArrowCase{"copy_left_to_tabs", 0, "ButtonCopy", VK_LEFT, "MainPage"},
                      ArrowCase{"copy_up_to_tabs", 0, "ButtonCopy", VK_UP, "MainPage"},
                      ArrowCase{"first_box_right", 2, "CheckStayOnTop", VK_RIGHT, "CheckLowerCase"},
                      ArrowCase{"last_box_wraps", 2, "CheckRGBHex", VK_DOWN, "CheckStayOnTop"},
                      ArrowCase{"first_box_wraps_back", 2, "CheckStayOnTop", VK_LEFT, "CheckRGBHex"},
                      ArrowCase{"update_right", 2, "ButtonUpdate", VK_RIGHT, "CheckRGBHex"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Win32WindowTest, ArrowsOnAScrollBarAreTheBarsOwn) {
    SetFocus(C("Scroll_S"));
    // The arrow is left to the bar, whose own use for it is to step the position. The moving of
    // the focus applies to buttons and check boxes.
    Key(VK_RIGHT);
    EXPECT_EQ(GetFocus(), C("Scroll_S"));
}

TEST_F(Win32WindowTest, CtrlTabChoosesTheNextAndCtrlShiftTabThePreviousPageFromAnywhere) {
    SetFocus(C("Scroll_S"));
    Key(VK_TAB, true);
    EXPECT_EQ(window->PageIndex(), 1);
    EXPECT_EQ(pageChanges, 1);
    EXPECT_TRUE(IsWindowVisible(C("RGBTab")));
    EXPECT_FALSE(IsWindowVisible(C("HSVTab")));
    SetFocus(C("ButtonCopy"));
    // Page 1 goes back to 0 and then round to 3. With the first step forwards that makes three
    // changes, each reported once.
    Key(VK_TAB, true, true);
    Key(VK_TAB, true, true);
    EXPECT_EQ(window->PageIndex(), 3);  // wrapped round
    EXPECT_EQ(pageChanges, 3);
    // The copy button is outside the pages, so hiding the page behind it does not take the focus
    // away.
    EXPECT_EQ(GetFocus(), C("ButtonCopy"));
}

TEST_F(Win32WindowTest, APageSetByTheProgramReportsNothing) {
    window->SetPageIndex(2);
    EXPECT_EQ(window->ActivePage(), THSVFormView::TPage::Option);
    EXPECT_EQ(pageChanges, 0);
}

struct AcceleratorCase {
    const char* Name;
    int Page;
    const char* Focus;
    bool Alt;
    int Copies;
};

class Win32AcceleratorTest : public Win32WindowTest, public ::testing::WithParamInterface<AcceleratorCase> {};

TEST_P(Win32AcceleratorTest, CopiesWithoutMovingTheFocus) {
    const AcceleratorCase& c = GetParam();
    window->SetPageIndex(c.Page);
    SetFocus(C(c.Focus));
    // The virtual key code of a letter is its upper case character, whichever case would be typed.
    Key('C', false, false, c.Alt);
    EXPECT_EQ(copies, c.Copies);
    EXPECT_EQ(GetFocus(), C(c.Focus));
}

// In the two text fields a bare C has to remain a character to type, so nothing is copied there.
// With Alt it is a command in the code field too.
INSTANTIATE_TEST_SUITE_P(Cases, Win32AcceleratorTest,
                         ::testing::Values(AcceleratorCase{"alt_on_slider", 0, "Track_H", true, 1},
                                           AcceleratorCase{"alt_in_code_field", 0, "MaskRGB", true, 1},
                                           AcceleratorCase{"alone_on_slider", 0, "Scroll_V", false, 1},
                                           AcceleratorCase{"alone_on_check_box", 2, "CheckWinPos", false, 1},
                                           AcceleratorCase{"alone_on_tabs", 0, "MainPage", false, 1},
                                           AcceleratorCase{"alone_in_code_field", 0, "MaskRGB", false, 0},
                                           AcceleratorCase{"alone_in_web_field", 3, "Edit_URL", false, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Win32WindowTest, EnterAndClickRunTheButtons) {
    window->SetPageIndex(2);
    SetFocus(C("ButtonUpdate"));
    Key(VK_RETURN);
    EXPECT_EQ(updates, 1);
    // BM_CLICK makes the button go through a press and a release and notify its parent, as a mouse
    // click would.
    SendMessageW(C("ButtonCopy"), BM_CLICK, 0, 0);
    EXPECT_EQ(copies, 1);
}

// ---- Closing and the session's end.

TEST_F(Win32WindowTest, ARefusedCloseShowsTheErrorAndTheWindowStays) {
    refuse = true;
    // The default handling of this command sends WM_CLOSE, so it comes to the same question as the
    // direct message below.
    SendMessageW(window->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box, Alt+F4, the system menu
    EXPECT_EQ(closeQueries, 1);
    EXPECT_EQ(errors, std::vector<std::string>{"refused."});
    ASSERT_TRUE(IsWindow(window->Handle()));
    refuse = false;
    SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(closeQueries, 2);
    EXPECT_EQ(closed, 1);
    // Once closed, the window gives a null handle, so code that keeps the object can tell that the
    // system's window is gone.
    EXPECT_EQ(window->Handle(), nullptr);
    MSG quit;
    // The close must post WM_QUIT, which ends a message loop. Taking it out of the queue here
    // keeps it from later tests that run in the same thread.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(Win32WindowTest, TheSessionQuestionAsksTheCloseQuestion) {
    EXPECT_EQ(SendMessageW(window->Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    refuse = true;
    // The refusal thrown by the handler becomes the answer FALSE, which asks the system not to end
    // the session, and its text is shown as for a refused close.
    EXPECT_EQ(SendMessageW(window->Handle(), WM_QUERYENDSESSION, 0, 0), FALSE);
    EXPECT_EQ(closeQueries, 2);
    EXPECT_EQ(errors, std::vector<std::string>{"refused."});
    EXPECT_TRUE(IsWindow(window->Handle()));
}

TEST_F(Win32WindowTest, TheSessionsEndEndsAtOnceWithoutAnotherQuestion) {
    // wParam tells whether the session really ends. FALSE follows when a program has refused, and
    // nothing may be stored or closed on it.
    SendMessageW(window->Handle(), WM_ENDSESSION, FALSE, 0);  // the end was called off
    EXPECT_EQ(sessionEnds, 0);
    SendMessageW(window->Handle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(sessionEnds, 1);
    // The question belongs to WM_QUERYENDSESSION; at this point an answer could no longer hold the
    // session.
    EXPECT_EQ(closeQueries, 0);
}

// ---- The view.

TEST_F(Win32WindowTest, FieldsShowTheirTextsThroughTheirMasks) {
    window->SetFieldText(TField::H, "0");
    window->SetFieldText(TField::S, "37.5");
    window->SetFieldText(TField::R, "FF");
    window->SetFieldText(TField::Code, "ff0000");
    // Each mask fills five places in its own way: H and R are moved to the right with blanks,
    // while S gets a leading zero.
    EXPECT_EQ(window->FieldShown(TField::H), "    0");
    EXPECT_EQ(window->FieldShown(TField::S), "037.5");
    EXPECT_EQ(window->FieldShown(TField::R), "   FF");
    EXPECT_EQ(window->CodeShown(), "FF0000");
    // The case is applied when the code is shown, so it changes without the text being set again.
    // The R field, hex as well, keeps its capitals.
    window->SetCodeLowerCase(true);
    EXPECT_EQ(window->CodeShown(), "ff0000");
    EXPECT_EQ(window->FieldShown(TField::R), "   FF");
}

TEST_F(Win32WindowTest, StoredFieldTextsShowBeforeAnythingIsWritten) {
    EXPECT_EQ(window->CodeShown(), "000000");
    EXPECT_EQ(window->FieldShown(TField::V), "000.0");
}

TEST_F(Win32WindowTest, TheCodeGoesOnTheClipboardAsBothTextForms) {
    window->SetFieldText(TField::Code, "12ABEF");
    window->SetCodeLowerCase(true);
    window->SetClipboardText(window->CodeShown());
    // The clipboard must be open to be read and is closed again at the end, since no other program
    // can open it meanwhile.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The handle stays the clipboard's property: it is locked for reading and unlocked, but must
    // not be freed here.
    HANDLE wide = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(GlobalLock(wide))), L"12abef");
    GlobalUnlock(wide);
    // Windows can derive this form from the wide one by itself, so the check says that both can be
    // read, not that the window stored both.
    HANDLE narrow = GetClipboardData(CF_TEXT);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(narrow))), "12abef");
    GlobalUnlock(narrow);
    CloseClipboard();
}

TEST_F(Win32WindowTest, StayOnTopIsTheTopmostStyle) {
    EXPECT_TRUE(window->Topmost());  // as the window is made
    window->SetTopmost(false);
    EXPECT_FALSE(window->Topmost());
    window->SetTopmost(true);
    EXPECT_TRUE(window->Topmost());
}

TEST_F(Win32WindowTest, TicksAndSampleColoursAreKept) {
    window->SetOptionTicked(THSVFormView::TOption::RGBHex, true);
    EXPECT_TRUE(window->OptionTicked(THSVFormView::TOption::RGBHex));
    EXPECT_FALSE(window->OptionTicked(THSVFormView::TOption::StayOnTop));
    window->SetSampleColor(THSVFormView::TSample::Background, clWhite);
    EXPECT_EQ(window->SampleColor(THSVFormView::TSample::Background), clWhite);
}

TEST_F(Win32WindowTest, TheWindowIsPlacedByItsFrame) {
    window->SetWindowPosition(10, 20);
    EXPECT_EQ(window->WindowLeft(), 10);
    EXPECT_EQ(window->WindowTop(), 20);
}

TEST_F(Win32WindowTest, TheSampleReportsClicksOnThePanelAndOnItsCaption) {
    int back = 0, text = 0;
    window->OnBackColorClick = [&] { ++back; };
    window->OnTextColorClick = [&] { ++text; };
    // The press and the release go to the panel itself, at a point given in its own client
    // coordinates.
    SendMessageW(C("BackColor"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(C("BackColor"), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // The caption is a static control, which reports a click to its parent by WM_COMMAND with its
    // handle in lParam. The panel is that parent and has to pass the click on as the caption's, so
    // its own count stays at 1.
    SendMessageW(C("BackColor"), WM_COMMAND, MAKEWPARAM(0, STN_CLICKED), reinterpret_cast<LPARAM>(C("TextColor")));
    EXPECT_EQ(back, 1);
    EXPECT_EQ(text, 1);
}

}  // namespace
