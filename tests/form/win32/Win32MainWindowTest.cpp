// The Windows program's window as a whole: the behaviour reached through the
// Win32 controls' messages, the settings written on close and at the
// session's end, the error box of a refused write, the sample's menu and its
// clipboard, and the texts in the user's language.

#include "form/win32/Win32MainWindow.h"

#include "form/win32/Win32Text.h"
#include "model/ColorText.h"
#include "platform/win32/TranslationTable.h"
#include "settings/SettingsFile.h"

#include <commctrl.h>
#include "model/VisionSimulation.h"

#include "ScreenBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The clipboard's Unicode text as UTF-8, empty without one.
std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = Narrow(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// The clipboard holding a Unicode text alone, as another program leaves it.
void PutUnicodeText(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// The text of a menu's item, by its position.
// An item's text as the menu shows it: its access key's "&" is drawn as the
// underline.
std::string ItemText(HMENU menu, int position) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, position, text, 256, MF_BYPOSITION);
    std::string shown = Narrow(text);
    std::erase(shown, '&');
    return shown;
}

class Win32MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        do folder = temp / ("tintora-win32-" + std::to_string(random()));
        while (!std::filesystem::create_directory(folder));
        settings = folder / kSettingsFileName;
        OverrideSettingsPath(settings.string());
        // The system's box, kept before the first recorder takes its place.
        static const auto systemBox = THSVWin32Window::ShowErrorBox;
        systemErrorBox = systemBox;
        THSVWin32Window::ShowErrorBox = [this](HWND, const std::string& text) { errors.push_back(text); };
        TWin32MainWindow::EndSession = [this] { ++sessionEnds; };
        TWin32SampleMenu::ChooseItem = [this](HMENU menu, HWND, POINT at) -> UINT {
            ++menusOpened;
            menuAt = at;
            // The top level's texts, and the item whose text starts so, in
            // a submenu too.
            shownItems.clear();
            for (int i = 0; i < GetMenuItemCount(menu); ++i) {
                shownItems.push_back(ItemText(menu, i));
                if (shownItems.back().rfind("Pick from screen", 0) == 0)
                    pickState = GetMenuState(menu, i, MF_BYPOSITION);
                if (shownItems.back().rfind("Contrast ", 0) == 0) lineState = GetMenuState(menu, i, MF_BYPOSITION);
                if (shownItems.back().rfind("Edit text colour", 0) == 0)
                    editTextChecked = (GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED) != 0;
            }
            return choose.empty() ? 0 : FindItem(menu);
        };
        TWin32SampleMenu::ShowMessage = [this](HWND, const std::string& text) { messages.push_back(text); };
    }
    void TearDown() override {
        main.reset();
        SetTranslationLanguage("");
        OverrideSettingsPath("");
        SetFileAttributesW(settings.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    UINT FindItem(HMENU menu) const {
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            if (HMENU submenu = GetSubMenu(menu, i)) {
                if (const UINT found = FindItem(submenu)) return found;
            } else if (ItemText(menu, i).rfind(choose, 0) == 0) {
                return GetMenuItemID(menu, i);
            }
        }
        return 0;
    }
    void OpenMenu() {
        SendMessageW(C("BackColor"), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(C("BackColor")), MAKELPARAM(5, 5));
    }
    // The window made, created and shown as the program does.
    void Open() {
        main = std::make_unique<TWin32MainWindow>();
        main->Create();
        main->Show(false);
    }
    HWND C(const char* name) const { return main->Window().Control(name); }
    void Scroll(const char* bar, int code) {
        SendMessageW(GetParent(C(bar)), WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(C(bar)));
    }
    void Key(UINT key, bool ctrl = false, bool shift = false) {
        BYTE keys[256] = {};
        if (ctrl) keys[VK_CONTROL] = 0x80;
        if (shift) keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
        MSG message{GetFocus(), key == VK_F10 ? UINT(WM_SYSKEYDOWN) : UINT(WM_KEYDOWN), key, 0, 0, {}};
        main->Window().Deliver(message);
        BYTE none[256] = {};
        SetKeyboardState(none);
    }
    std::string Code() const { return main->Window().CodeShown(); }
    void MakeReadOnly() {
        std::ofstream(settings, std::ios::binary) << "[Option]\r\nStay on Top=0\r\n";
        ASSERT_TRUE(SetFileAttributesW(settings.wstring().c_str(), FILE_ATTRIBUTE_READONLY));
    }

    std::filesystem::path folder, settings;
    std::unique_ptr<TWin32MainWindow> main;
    std::vector<std::string> errors, messages, shownItems;
    std::string choose;
    std::function<void(HWND, const std::string&)> systemErrorBox;
    UINT pickState = 0, lineState = 0;
    bool editTextChecked = false;
    int sessionEnds = 0, menusOpened = 0;
    POINT menuAt{};
};

// ---- The sliders' messages reach the model and the code field.

struct SliderCase {
    const char* Name;
    const char* Page;  // "HSV" or "RGB"
    const char* Bar;
    int Code;  // SB_ or TB_ code
    const char* Shown;
};

const SliderCase kSliderCases[] = {
    {"red to its end", "RGB", "Scroll_R", SB_RIGHT, "FF0000"},
    {"green one line", "RGB", "Scroll_G", SB_LINERIGHT, "000100"},
    {"blue one page", "RGB", "Scroll_B", SB_PAGERIGHT, "000010"},
    {"value to its end, no saturation", "HSV", "Scroll_V", SB_RIGHT, "FFFFFF"},
};

class Win32SliderTest : public Win32MainWindowTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(Win32SliderTest, ScrollMessageReachesTheModelAndTheCode) {
    const SliderCase& c = GetParam();
    Open();
    if (std::string(c.Page) == "RGB") {
        // Chosen as the user does, so the page's sliders take the model's values.
        TabCtrl_SetCurSel(C("MainPage"), 1);
        NMHDR notice{C("MainPage"), 0, static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageW(main->Window().Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    }
    Scroll(c.Bar, c.Code);
    EXPECT_EQ(Code(), c.Shown);
    const TColor color = ColorModel.GetColor();
    EXPECT_EQ(HashText({GetRValue(color), GetGValue(color), GetBValue(color)}, false), std::string("#") + c.Shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32SliderTest, ::testing::ValuesIn(kSliderCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Win32MainWindowTest, EndOnTheHueTrackBarShowsRed) {
    Open();
    Scroll("Scroll_S", SB_RIGHT);
    Scroll("Scroll_V", SB_RIGHT);
    // A third of the way round first: green.
    SendMessageW(C("Track_H"), TBM_SETPOS, TRUE, 120);
    SendMessageW(main->Window().Handle(), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 120),
                 reinterpret_cast<LPARAM>(C("Track_H")));
    ASSERT_EQ(Code(), "00FF00");
    // The track bar's own key: the end of the circle is red again.
    SetFocus(C("Track_H"));
    SendMessageW(C("Track_H"), WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(main->Window().SliderPosition(THSVFormView::TSlider::H), 360);
    EXPECT_EQ(Code(), "FF0000");
}

// ---- The read pass: placing and options.

TEST_F(Win32MainWindowTest, ReadPassPlacesTheWindowAndAppliesTheOptions) {
    std::ofstream(settings, std::ios::binary) << "[Window Position]\r\nLeft=200\r\nTop=150\r\n[Option]\r\n"
                                                 "Stay on Top=0\r\nRGB Hex=0\r\nRGB LowerCase=1\r\n";
    Open();
    RECT frame;
    GetWindowRect(main->Window().Handle(), &frame);
    EXPECT_EQ(frame.left, 200);
    EXPECT_EQ(frame.top, 150);
    EXPECT_FALSE(main->Window().Topmost());
    EXPECT_EQ(SendMessageW(C("CheckLowerCase"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(C("CheckStayOnTop"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The code in lower case: blue's end.
    TabCtrl_SetCurSel(C("MainPage"), 1);
    NMHDR notice{C("MainPage"), 0, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(main->Window().Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    Scroll("Scroll_B", SB_RIGHT);
    EXPECT_EQ(Code(), "0000ff");
}

TEST_F(Win32MainWindowTest, WithoutAFileTheWindowIsOnTopAtTenTen) {
    Open();
    RECT frame;
    GetWindowRect(main->Window().Handle(), &frame);
    EXPECT_EQ(frame.left, 10);
    EXPECT_EQ(frame.top, 10);
    EXPECT_TRUE(main->Window().Topmost());
}

// ---- COPY.

TEST_F(Win32MainWindowTest, CopyPutsTheCodeOnTheClipboard) {
    Open();
    PutUnicodeText(L"something else");
    SendMessageW(C("ButtonCopy"), BM_CLICK, 0, 0);
    EXPECT_EQ(ClipboardText(), "000000");
}

// The window's own keys for the sample's menu, wherever the focus is; the
// focus stays where it was.
TEST_F(Win32MainWindowTest, CtrlShiftCCopiesTheHashFromAnywhere) {
    Open();
    for (const char* focus : {"Track_H", "MainPage", "MaskRGB"}) {
        PutUnicodeText(L"something else");
        SetFocus(C(focus));
        Key('C', true, true);
        EXPECT_EQ(ClipboardText(), "#000000") << focus;
        EXPECT_EQ(GetFocus(), C(focus)) << focus;
    }
}

// ---- Closing and the session's end.

TEST_F(Win32MainWindowTest, FirstCloseWritesTheEightLines) {
    Open();
    SendMessageW(main->Window().Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(main->Window().Handle(), nullptr);
    EXPECT_TRUE(main->ClosedByUser());
    EXPECT_EQ(ReadFile(settings),
              "[Window Position]\r\nLeft=10\r\nTop=10\r\n[Option]\r\nStay on Top=1\r\nRGB Hex=1\r\n"
              "RGB LowerCase=0\r\nWindow Position=1\r\n");
}

// A refused write: the box in the user's language, with its full stop; the
// window stays. The texts are the translations' own.
struct RefusalCase {
    const char* Language;
    const char* Before;  // the words before the file's name
    const char* After;   // and after it, the full stop included
};

const RefusalCase kRefusalCases[] = {
    {"", "", " \xE3\x81\xAB\xE6\x9B\xB8\xE3\x81\x8D\xE8\xBE\xBC\xE3\x82\x81\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93."},
    {"en", "Cannot write ", "."},
    {"de", "", " kann nicht geschrieben werden."},
};

class Win32RefusalTest : public Win32MainWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Win32RefusalTest, RefusedCloseShowsTheErrorBoxAndTheWindowStays) {
    const RefusalCase& c = GetParam();
    SetTranslationLanguage(c.Language);
    MakeReadOnly();
    Open();
    const std::string before = ReadFile(settings);
    // The close box, Alt+F4 and the system menu all come as WM_CLOSE.
    SendMessageW(main->Window().Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], c.Before + settings.string() + c.After);
    EXPECT_TRUE(IsWindow(main->Window().Handle()));
    EXPECT_FALSE(main->ClosedByUser());
    EXPECT_EQ(ReadFile(settings), before);
}

INSTANTIATE_TEST_SUITE_P(Languages, Win32RefusalTest, ::testing::ValuesIn(kRefusalCases), [](const auto& info) {
    return std::string(*info.param.Language ? info.param.Language : "none");
});

// What the system's box showed, read when it comes up; then its OK is pressed.
struct BoxSeen {
    HWND Box = nullptr;
    HWND Owner = nullptr;
    std::string Title, Text;
    std::vector<std::string> Buttons;
    bool ErrorIcon = false;
};
BoxSeen gBoxSeen;

LRESULT CALLBACK AnswerBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && !gBoxSeen.Box) {
        HWND box = reinterpret_cast<HWND>(wParam);
        gBoxSeen.Box = box;
        gBoxSeen.Owner = GetWindow(box, GW_OWNER);
        wchar_t text[512] = {};
        GetWindowTextW(box, text, 512);
        gBoxSeen.Title = Narrow(text);
        // The message box's own numbers of its text and its icon.
        GetDlgItemTextW(box, 0xFFFF, text, 512);
        gBoxSeen.Text = Narrow(text);
        // The icon's control: 0x14 on Windows, stc1 under Wine.
        HWND iconControl = GetDlgItem(box, 0x14) ? GetDlgItem(box, 0x14) : GetDlgItem(box, 0x440);
        const auto icon = reinterpret_cast<HICON>(SendMessageW(iconControl, STM_GETICON, 0, 0));
        gBoxSeen.ErrorIcon = icon && icon == LoadIconW(nullptr, IDI_ERROR);
        EnumChildWindows(
            box,
            [](HWND child, LPARAM) -> BOOL {
                wchar_t name[32] = {}, caption[64] = {};
                GetClassNameW(child, name, 32);
                GetWindowTextW(child, caption, 64);
                if (_wcsicmp(name, L"Button") == 0 && (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE))
                    gBoxSeen.Buttons.push_back(Narrow(caption));
                return TRUE;
            },
            0);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(Win32MainWindowTest, SystemErrorBoxIsTitledTintoraWithTheErrorIconAndOneOK) {
    SetTranslationLanguage("en");
    MakeReadOnly();
    Open();
    THSVWin32Window::ShowErrorBox = systemErrorBox;
    gBoxSeen = {};
    HHOOK hook = SetWindowsHookExW(WH_CBT, AnswerBox, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    SendMessageW(main->Window().Handle(), WM_CLOSE, 0, 0);
    UnhookWindowsHookEx(hook);
    ASSERT_NE(gBoxSeen.Box, nullptr);
    EXPECT_EQ(gBoxSeen.Owner, main->Window().Handle());
    EXPECT_EQ(gBoxSeen.Title, "Tintora");
    EXPECT_EQ(gBoxSeen.Text, "Cannot write " + settings.string() + ".");
    EXPECT_TRUE(gBoxSeen.ErrorIcon);
    EXPECT_EQ(gBoxSeen.Buttons.size(), 1u);
    EXPECT_TRUE(IsWindow(main->Window().Handle()));
}

TEST_F(Win32MainWindowTest, SessionEndAfterARefusalIsAnsweredNo) {
    MakeReadOnly();
    Open();
    EXPECT_EQ(SendMessageW(main->Window().Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), FALSE);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(IsWindow(main->Window().Handle()));
    EXPECT_EQ(sessionEnds, 0);
}

TEST_F(Win32MainWindowTest, SessionEndWritesTheSettingsThenEndsAtOnce) {
    Open();
    EXPECT_EQ(SendMessageW(main->Window().Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_NE(ReadFile(settings).find("Window Position=1\r\n"), std::string::npos);
    EXPECT_EQ(sessionEnds, 0);
    SendMessageW(main->Window().Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(sessionEnds, 1);
    EXPECT_TRUE(errors.empty());
}

// ---- The sample's menu.

TEST_F(Win32MainWindowTest, RightClickOnThePanelOpensTheMenuAndItsCopyWorks) {
    Open();
    choose = "Copy #";
    RECT panel;
    GetWindowRect(C("BackColor"), &panel);
    SendMessageW(C("BackColor"), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(C("BackColor")),
                 MAKELPARAM(panel.left + 3, panel.top + 3));
    EXPECT_EQ(menusOpened, 1);
    EXPECT_EQ(menuAt.x, panel.left + 3);
    EXPECT_EQ(ClipboardText(), "#000000");
}

TEST_F(Win32MainWindowTest, TheCaptionAndTheCopyButtonOpenTheMenuToo) {
    Open();
    for (const char* name : {"TextColor", "ButtonCopy"})
        SendMessageW(GetParent(C(name)), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(C(name)), MAKELPARAM(5, 5));
    EXPECT_EQ(menusOpened, 2);
}

TEST_F(Win32MainWindowTest, MenuKeyAndShiftF10OnCopyOpenTheMenuBelowIt) {
    Open();
    SetFocus(C("ButtonCopy"));
    RECT button;
    GetWindowRect(C("ButtonCopy"), &button);
    Key(VK_APPS);
    EXPECT_EQ(menusOpened, 1);
    EXPECT_EQ(menuAt.x, button.left);
    EXPECT_EQ(menuAt.y, button.bottom);
    Key(VK_F10, false, true);
    EXPECT_EQ(menusOpened, 2);
    // Elsewhere the Menu key opens the menu below the sample.
    SetFocus(C("MainPage"));
    RECT sample;
    GetWindowRect(C("BackColor"), &sample);
    Key(VK_APPS);
    EXPECT_EQ(menusOpened, 3);
    EXPECT_EQ(menuAt.x, sample.left);
    EXPECT_EQ(menuAt.y, sample.bottom);
}

TEST_F(Win32MainWindowTest, MenuShowsTheItemsWithThePick) {
    Open();
    pickState = MF_GRAYED;
    SendMessageW(C("BackColor"), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(C("BackColor")), MAKELPARAM(5, 5));
    ASSERT_FALSE(shownItems.empty());
    EXPECT_EQ(shownItems[0], "Copy #000000\tCtrl+Shift+C");
    EXPECT_NE(std::find(shownItems.begin(), shownItems.end(), "Paste colour\tCtrl+V"), shownItems.end());
    EXPECT_FALSE(pickState & MF_GRAYED);
    // The contrast is read, not chosen, and not greyed.
    EXPECT_TRUE(lineState & MF_DISABLED);
    EXPECT_FALSE(lineState & MF_GRAYED);
}

// ---- Picking from the screen.

class Win32PickTest : public Win32MainWindowTest {
protected:
    void StartPick() {
        choose = "Pick from screen";
        SendMessageW(C("BackColor"), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(C("BackColor")), MAKELPARAM(5, 5));
        picker = main->SampleMenu().Picker();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->Picking());
    }
    void PickerKey(UINT key, bool shift = false) {
        BYTE keys[256] = {};
        if (shift) keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
        SendMessageW(picker->Handle(), WM_KEYDOWN, key, 0);
        BYTE none[256] = {};
        SetKeyboardState(none);
    }
    POINT Cursor() const {
        POINT at;
        GetCursorPos(&at);
        return at;
    }
    TWin32ScreenPicker* picker = nullptr;
};

TEST_F(Win32PickTest, ArrowKeysMoveThePointerOneOrTenPixels) {
    Open();
    SetCursorPos(300, 300);
    ASSERT_NO_FATAL_FAILURE(StartPick());
    PickerKey(VK_RIGHT);
    EXPECT_EQ(Cursor().x, 301);
    PickerKey(VK_DOWN, true);
    EXPECT_EQ(Cursor().y, 310);
    PickerKey(VK_LEFT, true);
    PickerKey(VK_UP);
    EXPECT_EQ(Cursor().x, 291);
    EXPECT_EQ(Cursor().y, 309);
    PickerKey(VK_ESCAPE);
    EXPECT_FALSE(picker->Picking());
}

// P picks where the focus takes no typed text, as C copies there.
TEST_F(Win32PickTest, PPicksWhereTheFocusTakesNoTypedText) {
    Open();
    SetFocus(C("MaskRGB"));
    Key('P');
    EXPECT_EQ(main->SampleMenu().Picker(), nullptr);
    SetFocus(C("Track_H"));
    Key('P');
    picker = main->SampleMenu().Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->Picking());
    PickerKey(VK_ESCAPE);
    EXPECT_FALSE(picker->Picking());
}

struct PickCase {
    const char* Name;
    UINT Message;  // the key's WM_KEYDOWN, or a button's message
    UINT Key;
    bool Picks;
};

const PickCase kPickCases[] = {
    {"Return", WM_KEYDOWN, VK_RETURN, true},     {"Space", WM_KEYDOWN, VK_SPACE, true},
    {"a left click", WM_LBUTTONDOWN, 0, true},   {"Escape", WM_KEYDOWN, VK_ESCAPE, false},
    {"a right click", WM_RBUTTONDOWN, 0, false},
};

class Win32PickCaseTest : public Win32PickTest, public ::testing::WithParamInterface<PickCase> {};

// Pointed one block's width left of the colour, moved onto it by ten: the
// pixel under the pointer, applied and copied as a pick copies it.
TEST_P(Win32PickCaseTest, TakesThePixelUnderThePointerOrCancels) {
    const PickCase& c = GetParam();
    Open();
    const TScreenBlock block(CreateSolidBrush(RGB(0x3A, 0x7B, 0xD5)), RECT{400, 400, 440, 440});
    PutUnicodeText(L"before");
    SetCursorPos(410, 420);
    ASSERT_NO_FATAL_FAILURE(StartPick());
    PickerKey(VK_RIGHT, true);
    ASSERT_EQ(Cursor().x, 420);
    SendMessageW(picker->Handle(), c.Message, c.Key, 0);
    EXPECT_FALSE(picker->Picking());
    EXPECT_EQ(Code(), c.Picks ? "3A7BD5" : "000000");
    EXPECT_EQ(ClipboardText(), c.Picks ? "#3A7BD5" : "before");
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32PickCaseTest, ::testing::ValuesIn(kPickCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// See as draws the sample as that vision sees it and holds the real colours:
// achromatopsia sees black text on white as it is, pure red as #7F7F7F.
TEST_F(Win32MainWindowTest, SeeAsDrawsTheSampleAndKeepsItsColours) {
    Open();
    main->SampleMenu().Behaviour().ApplyColor(RGBToColor(255, 0, 0));
    main->SampleMenu().Behaviour().Run(TSampleCommand::SeeAs, static_cast<std::size_t>(TVision::Achromatopsia));
    EXPECT_EQ(main->Window().ShownTextColor(), RGBToColor(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(main->Window().ShownPanelColor(), RGBToColor(255, 255, 255));
    EXPECT_EQ(main->Window().SampleColor(THSVFormView::TSample::Text), RGBToColor(255, 0, 0));
    EXPECT_EQ(Code(), "FF0000");
    main->SampleMenu().Behaviour().Run(TSampleCommand::SeeAs, static_cast<std::size_t>(TVision::Normal));
    EXPECT_EQ(main->Window().ShownTextColor(), RGBToColor(255, 0, 0));
}

TEST_F(Win32MainWindowTest, RecentColourAndTheEditedElementAreChosenFromTheMenu) {
    Open();
    TabCtrl_SetCurSel(C("MainPage"), 1);
    NMHDR notice{C("MainPage"), 0, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(main->Window().Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    Scroll("Scroll_R", SB_RIGHT);
    // The copy remembers red among the recent colours.
    SendMessageW(C("ButtonCopy"), BM_CLICK, 0, 0);
    Scroll("Scroll_R", SB_LEFT);
    ASSERT_EQ(Code(), "000000");
    choose = "FF0000";
    OpenMenu();
    EXPECT_EQ(Code(), "FF0000");
    EXPECT_TRUE(editTextChecked);
    // The panel chosen: the sliders edit its white.
    choose = "Edit background colour";
    OpenMenu();
    EXPECT_EQ(Code(), "FFFFFF");
    choose.clear();
    OpenMenu();
    EXPECT_FALSE(editTextChecked);
}

struct PasteCase {
    const char* Name;
    const wchar_t* Clipboard;
    bool Ctrl;  // Ctrl+V; otherwise Shift+Insert
    const char* Code;
    const char* Note;  // the note's text, empty for none
};

const PasteCase kPasteCases[] = {
    {"a hash code by Ctrl+V", L"#3A7BD5", true, "3A7BD5", ""},
    {"a name by Shift+Insert", L"rebeccapurple", false, "663399", ""},
    {"a colour among blanks", L" #00ff00\t", true, "00FF00", ""},
    // Read as Unicode: the ANSI form would hold a question mark.
    {"a text beyond Latin-1 quoted", L"\x8272", true, "000000", "Not a colour: \xE8\x89\xB2"},
    {"no colour", L"hello", true, "000000", "Not a colour: hello"},
};

class Win32PasteTest : public Win32MainWindowTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(Win32PasteTest, PasteTakesAColourOrSaysWhyNot) {
    const PasteCase& c = GetParam();
    Open();
    PutUnicodeText(c.Clipboard);
    SetFocus(C("ButtonCopy"));
    if (c.Ctrl)
        Key('V', true);
    else
        Key(VK_INSERT, false, true);
    EXPECT_EQ(Code(), c.Code);
    EXPECT_EQ(main->SampleMenu().Note() != nullptr, *c.Note != '\0');
    if (*c.Note) {
        EXPECT_EQ(main->SampleMenu().NoteText(), c.Note);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32PasteTest, ::testing::ValuesIn(kPasteCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Win32MainWindowTest, TooLongAClipboardTextIsRefused) {
    Open();
    PutUnicodeText(std::wstring(100000, L'a'));
    SetFocus(C("ButtonCopy"));
    Key('V', true);
    EXPECT_EQ(Code(), "000000");
    EXPECT_EQ(main->SampleMenu().NoteText(), "The clipboard's text is too long to be a colour.");
}

TEST_F(Win32MainWindowTest, TheSampleToolTipTellsTheContrast) {
    Open();
    EXPECT_NE(main->SampleMenu().ToolTip().find("Contrast 21.00:1"), std::string::npos) << main->SampleMenu().ToolTip();
}

// What the tooltip window shows over a part of the sample.
std::string ToolTipTextOver(HWND toolTip, HWND window, HWND part) {
    wchar_t text[1024] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(part);
    tool.lpszText = text;
    SendMessageW(toolTip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return Narrow(text);
}

// The tooltip's window is made once the window has painted, not before (the
// first frame does not wait for it); it then shows the description given
// before it was made, and every one after, over the panel and its caption.
TEST_F(Win32MainWindowTest, TheSampleToolTipIsMadeAfterTheFirstPaintAndShowsTheContrast) {
    main = std::make_unique<TWin32MainWindow>();
    main->Create();
    EXPECT_EQ(main->SampleMenu().ToolTipWindow(), nullptr);
    main->Show(false);
    HWND toolTip = main->SampleMenu().ToolTipWindow();
    ASSERT_NE(toolTip, nullptr);
    wchar_t windowClass[32] = {};
    GetClassNameW(toolTip, windowClass, 32);
    EXPECT_STREQ(windowClass, TOOLTIPS_CLASSW);
    EXPECT_EQ(SendMessageW(toolTip, TTM_GETTOOLCOUNT, 0, 0), 2);
    for (const char* part : {"BackColor", "TextColor"}) {
        EXPECT_NE(ToolTipTextOver(toolTip, main->Window().Handle(), C(part)).find("Contrast 21.00:1"),
                  std::string::npos)
            << part;
    }
    // #777777 on white: (1 + 0.05) / (0.18447 + 0.05) = 4.478 by WCAG 2's formula.
    main->SampleMenu().Behaviour().ApplyColor(RGBToColor(0x77, 0x77, 0x77));
    for (const char* part : {"BackColor", "TextColor"}) {
        EXPECT_NE(ToolTipTextOver(toolTip, main->Window().Handle(), C(part)).find("Contrast 4.47:1"), std::string::npos)
            << part;
    }
    main->Show(false);  // made once
    EXPECT_EQ(main->SampleMenu().ToolTipWindow(), toolTip);
}

// ---- Texts in the user's language.

struct LanguageIdCase {
    LANGID Id;
    const char* Language;
};

// Every German and Japanese the system names, any other English.
const LanguageIdCase kLanguageIdCases[] = {
    {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), "de"},          {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_SWISS), "de"},
    {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN), "de"}, {MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), "ja"},
    {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "en"},     {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), "en"},
    {MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), "en"},          {MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), "en"},
};

TEST(Win32LanguageChoice, GermanAndJapaneseAreTheirOwnAndTheRestEnglish) {
    for (const LanguageIdCase& c : kLanguageIdCases) EXPECT_EQ(LanguageOf(c.Id), c.Language) << c.Id;
}

struct LanguageCase {
    const char* Language;
    const char* OptionTab;  // the translations' own text
};

const LanguageCase kLanguageCases[] = {
    {"en", "Settings"},
    {"de", "Extras"},
    {"ja", "\xE8\xA8\xAD\xE5\xAE\x9A"},
};

class Win32LanguageTest : public Win32MainWindowTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(Win32LanguageTest, TabsAreInTheChosenLanguage) {
    SetTranslationLanguage(GetParam().Language);
    Open();
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    TabCtrl_GetItem(C("MainPage"), 2, &item);
    EXPECT_EQ(Narrow(text), GetParam().OptionTab);
}

INSTANTIATE_TEST_SUITE_P(Languages, Win32LanguageTest, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& info) { return std::string(info.param.Language); });

}  // namespace
