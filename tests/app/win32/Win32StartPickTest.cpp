// The pick of --pick before the window shows, in the process under Wine:
// the window's picker started and the thread's messages run until it
// answers, with the answer already waiting in the queue.

#include "app/win32/Win32StartPick.h"
#include "form/win32/Win32ScreenPicker.h"

#include "ScreenBlock.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

namespace {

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
    const TScreenBlock block(CreateSolidBrush(RGB(0x3A, 0x7B, 0xD5)), RECT{400, 400, 440, 440});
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
