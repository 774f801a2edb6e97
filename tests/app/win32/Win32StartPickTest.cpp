// The pick of --pick before the window shows, in the process under Wine:
// the window's picker started and the thread's messages run until it
// answers, with the answer already waiting in the queue.

#include "app/win32/Win32StartPick.h"
#include "form/win32/Win32ScreenPicker.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

namespace {

// A window of one colour at a place of the screen, drawn before it is read.
class ColorBlock {
public:
    ColorBlock(COLORREF color, RECT at) : FBrush(CreateSolidBrush(color)) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = FBrush;
        windowClass.lpszClassName = L"TintoraTestBlock";
        UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
        RegisterClassExW(&windowClass);
        FWindow = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"", WS_POPUP, at.left,
                                  at.top, at.right - at.left, at.bottom - at.top, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        ShowWindow(FWindow, SW_SHOWNOACTIVATE);
        UpdateWindow(FWindow);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        GdiFlush();
    }
    ~ColorBlock() {
        DestroyWindow(FWindow);
        DeleteObject(FBrush);
    }
    ColorBlock(const ColorBlock&) = delete;
    ColorBlock& operator=(const ColorBlock&) = delete;

private:
    HBRUSH FBrush;
    HWND FWindow = nullptr;
};

struct StartPickCase {
    const char* Name;
    UINT Message;  // what waits for the picker: a key's WM_KEYDOWN or a button's message
    UINT Key;
    bool Picks;
};

const StartPickCase kCases[] = {
    {"Return", WM_KEYDOWN, VK_RETURN, true},  {"Space", WM_KEYDOWN, VK_SPACE, true},
    {"LeftClick", WM_LBUTTONDOWN, 0, true},   {"Escape", WM_KEYDOWN, VK_ESCAPE, false},
    {"RightClick", WM_RBUTTONDOWN, 0, false},
};

class Win32StartPickTest : public ::testing::TestWithParam<StartPickCase> {};

TEST_P(Win32StartPickTest, GivesThePixelUnderThePointerOrNothing) {
    const StartPickCase& c = GetParam();
    const ColorBlock block(RGB(0x3A, 0x7B, 0xD5), RECT{400, 400, 440, 440});
    SetCursorPos(420, 420);
    TWin32ScreenPicker picker;
    PostMessageW(picker.Handle(), c.Message, c.Key, 0);
    const std::optional<TColor> picked = PickBeforeShowing(picker);
    EXPECT_FALSE(picker.Picking());
    EXPECT_EQ(picked, c.Picks ? std::optional<TColor>(RGB(0x3A, 0x7B, 0xD5)) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32StartPickTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A request to quit ends the pick with nothing and stays for the main loop.
TEST(Win32StartPick, AQuitEndsThePickAndIsPostedAgain) {
    TWin32ScreenPicker picker;
    PostQuitMessage(3);
    EXPECT_EQ(PickBeforeShowing(picker), std::nullopt);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u);
}

}  // namespace
