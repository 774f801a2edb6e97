// The Win32 window made on a screen of more than 96 dpi, the dpi given in
// TINTORA_TEST_DPI and the screen set to it by with-dpi.sh: every control,
// the client area, the fonts, the tabs and the labels scaled by the layout's
// rule; and laid out as the rows are when the window comes onto a screen of
// 96 dpi.

#include "ScaledLayoutChecks.h"

#include "form/win32/Win32Dpi.h"

#include <cstdlib>
#include <memory>

namespace {

int AskedDpi() {
    const char* dpi = std::getenv("TINTORA_TEST_DPI");
    return dpi ? std::atoi(dpi) : 0;
}

class Win32StartDpiTest : public ::testing::Test {
protected:
    void SetUp() override {
        THSVWin32Window::ShowErrorBox = [](HWND, const std::string& text) { ADD_FAILURE() << text; };
        window = std::make_unique<THSVWin32Window>();
        window->Show(false);
    }
    std::unique_ptr<THSVWin32Window> window;
};

TEST_F(Win32StartDpiTest, ScreenIsAtTheDpiAsked) {
    ASSERT_GT(AskedDpi(), kLayoutDpi);
    EXPECT_EQ(WindowDpi(window->Handle()), AskedDpi());
}

TEST_F(Win32StartDpiTest, MadeAtTheScreensDpi) {
    EXPECT_EQ(window->Dpi(), AskedDpi());
    scaledlayout::ExpectLaidOutAt(*window, AskedDpi());
}

TEST_F(Win32StartDpiTest, OnAScreenOf96DpiLaidOutAsTheRows) {
    scaledlayout::SendDpiChanged(*window, kLayoutDpi, RECT{20, 30, 21, 31});
    EXPECT_EQ(window->Dpi(), kLayoutDpi);
    scaledlayout::ExpectLaidOutAt(*window, kLayoutDpi);
}

}  // namespace
