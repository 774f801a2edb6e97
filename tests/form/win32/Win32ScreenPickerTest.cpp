// The Win32 picker in the process, on the lane's virtual display: the
// magnified view's window (its style, never over the pixels read around the
// pointer, wherever the pointer is), the zoom and area keys stepped and
// clamped, the pointer's steps, and the mean a pick takes over a
// checkerboard window, cut at the screen's corner.

#include "form/win32/Win32ScreenPicker.h"

#include "ScreenBlock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    GdiFlush();
}

RECT VirtualScreen() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// A brush of a checkerboard of black and white pixels, black at its origin:
// an 8 × 8 monochrome bitmap (rows of 16 bits, the 0 bits drawn in black).
HBRUSH CheckerboardBrush(HBITMAP& bitmap) {
    static const WORD kRows[] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    bitmap = CreateBitmap(8, 8, 1, 1, kRows);
    return CreatePatternBrush(bitmap);
}

// The checkerboard drawn on the screen itself (the X root window under
// Wine), where the window manager would place no window: at the screen's
// corner. Black again afterwards, as the root window was.
class PaintedScreen {
public:
    explicit PaintedScreen(RECT at) : FAt(at) {
        HBITMAP bitmap = nullptr;
        HBRUSH brush = CheckerboardBrush(bitmap);
        HDC screen = GetDC(nullptr);
        SetBrushOrgEx(screen, at.left, at.top, nullptr);
        FillRect(screen, &FAt, brush);
        GdiFlush();
        ReleaseDC(nullptr, screen);
        DeleteObject(brush);
        DeleteObject(bitmap);
    }
    ~PaintedScreen() {
        HDC screen = GetDC(nullptr);
        FillRect(screen, &FAt, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(nullptr, screen);
    }
    PaintedScreen(const PaintedScreen&) = delete;
    PaintedScreen& operator=(const PaintedScreen&) = delete;

private:
    RECT FAt;
};

class Win32ScreenPickerTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    // A new picker, at the first pick's zoom and area.
    void Fresh() {
        if (picker && picker->Picking()) Key(VK_ESCAPE);
        picker = std::make_unique<TWin32ScreenPicker>();
        picked.clear();
        cancels = 0;
        picker->OnPicked = [this](TColor color) { picked.push_back(color); };
        picker->OnCancelled = [this] { ++cancels; };
        picker->CodeText = [](TColor color) {
            char text[8];
            std::snprintf(text, sizeof(text), "%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
            return std::string(text);
        };
    }
    void TearDown() override {
        if (picker->Picking()) Key(VK_ESCAPE);
        BYTE none[256] = {};
        SetKeyboardState(none);
    }
    void StartAt(int x, int y) {
        SetCursorPos(x, y);
        picker->Start();
        ASSERT_TRUE(picker->Picking());
    }
    void Key(UINT key, bool shift = false, bool ctrl = false) {
        BYTE keys[256] = {};
        if (shift) keys[VK_SHIFT] = 0x80;
        if (ctrl) keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        SendMessageW(picker->Handle(), WM_KEYDOWN, key, 0);
        BYTE none[256] = {};
        SetKeyboardState(none);
    }
    void Char(wchar_t character) { SendMessageW(picker->Handle(), WM_CHAR, character, 0); }
    void MoveTo(int x, int y) {
        SetCursorPos(x, y);
        SendMessageW(picker->Handle(), WM_MOUSEMOVE, 0, 0);
    }
    RECT View() const {
        RECT at;
        GetWindowRect(picker->MagnifierHandle(), &at);
        return at;
    }
    static POINT Cursor() {
        POINT at;
        GetCursorPos(&at);
        return at;
    }
    std::unique_ptr<TWin32ScreenPicker> picker;
    std::vector<TColor> picked;
    int cancels = 0;
};

TEST_F(Win32ScreenPickerTest, MagnifierIsATopmostPopupThatTakesNoActivation) {
    ASSERT_NO_FATAL_FAILURE(StartAt(300, 300));
    HWND view = picker->MagnifierHandle();
    EXPECT_TRUE(IsWindowVisible(view));
    const LONG_PTR exStyle = GetWindowLongPtrW(view, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_NOACTIVATE);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(GetWindowLongPtrW(view, GWL_STYLE) & WS_POPUP);
    EXPECT_NE(GetForegroundWindow(), view);
    EXPECT_EQ(GetFocus(), picker->Handle());
    Key(VK_ESCAPE);
    EXPECT_FALSE(picker->Picking());
    EXPECT_FALSE(IsWindowVisible(view));
    EXPECT_EQ(cancels, 1);
}

// ---- The view's place: never over the pixels read.

struct PlaceCase {
    const char* Name;
    double X, Y;  // of the virtual screen's width and height, 1 its last pixel
    int ZoomSteps, SampleSteps;
};

const PlaceCase kPlaceCases[] = {
    {"middle", 0.5, 0.5, 0, 0},
    {"top_left_corner", 0, 0, 0, 0},
    {"top_right_corner", 1, 0, 0, 0},
    {"bottom_left_corner", 0, 1, 0, 0},
    {"bottom_right_corner", 1, 1, 0, 0},
    {"right_edge", 1, 0.5, 0, 0},
    {"bottom_edge", 0.5, 1, 0, 0},
    {"top_left_zoomed_out", 0, 0, -2, 0},
    {"bottom_right_zoomed_out", 1, 1, -2, 0},
    {"bottom_right_zoomed_in_area_nine", 1, 1, 2, 3},
    {"top_right_area_nine", 1, 0, 0, 3},
    {"near_the_right_edge", 0.95, 0.3, -2, 0},
    {"near_the_bottom_edge", 0.3, 0.92, -2, 0},
};

// A fresh picker for each row, all in one program (each start of one under
// Wine takes a second).
TEST_F(Win32ScreenPickerTest, ViewIsNeverOverThePixelsRead) {
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        const RECT screen = VirtualScreen();
        const int x = screen.left + static_cast<int>(c.X * (screen.right - screen.left - 1));
        const int y = screen.top + static_cast<int>(c.Y * (screen.bottom - screen.top - 1));
        ASSERT_NO_FATAL_FAILURE(StartAt(screen.left + 200, screen.top + 200));
        for (int i = 0; i < std::abs(c.ZoomSteps); ++i) Char(c.ZoomSteps > 0 ? L'+' : L'-');
        for (int i = 0; i < c.SampleSteps; ++i) Char(L']');
        MoveTo(x, y);
        const POINT centre = picker->ReadCentre();
        ASSERT_EQ(centre.x, x);
        ASSERT_EQ(centre.y, y);
        const int r = picker->ViewRadius();
        const RECT read{x - r, y - r, x + r + 1, y + r + 1};
        const RECT view = View();
        RECT overlap;
        EXPECT_FALSE(IntersectRect(&overlap, &read, &view))
            << "view " << view.left << "," << view.top << " - " << view.right << "," << view.bottom;
        // And the whole view on the screen.
        EXPECT_GE(view.left, screen.left);
        EXPECT_GE(view.top, screen.top);
        EXPECT_LE(view.right, screen.right);
        EXPECT_LE(view.bottom, screen.bottom);
    }
}

// ---- Zoom and area.

struct StepCase {
    const char* Name;
    std::vector<wchar_t> Characters;  // typed, each as WM_CHAR
    UINT CtrlKey;                     // then this key with Ctrl, 0 for none
    int WheelTurn;                    // then the wheel, in eighths of a degree
    int Zoom, SampleSize, Radius;
};

const StepCase kStepCases[] = {
    {"first_pick", {}, 0, 0, 8, 1, 5},
    {"plus", {L'+'}, 0, 0, 12, 1, 3},
    {"equal_as_plus", {L'='}, 0, 0, 12, 1, 3},
    {"plus_to_the_most", {L'+', L'+', L'+', L'+'}, 0, 0, 16, 1, 2},
    {"minus", {L'-'}, 0, 0, 6, 1, 6},
    {"minus_to_the_least", {L'-', L'-', L'-', L'-'}, 0, 0, 4, 1, 10},
    {"area_three", {L']'}, 0, 0, 8, 3, 5},
    {"area_nine_at_most", {L']', L']', L']', L']'}, 0, 0, 8, 9, 5},
    {"area_back_to_one", {L']', L'[', L'['}, 0, 0, 8, 1, 5},
    {"area_nine_zoomed_in", {L'+', L'+', L']', L']', L']'}, 0, 0, 16, 9, 5},
    {"ctrl_bracket", {}, VK_OEM_6, 0, 8, 3, 5},
    {"ctrl_minus", {}, VK_OEM_MINUS, 0, 6, 1, 6},
    {"wheel_away", {}, 0, WHEEL_DELTA, 12, 1, 3},
    {"wheel_towards", {}, 0, -WHEEL_DELTA, 6, 1, 6},
    {"wheel_half_notch", {}, 0, WHEEL_DELTA / 2, 8, 1, 5},
    {"other_characters", {L'a', L'0', L' '}, 0, 0, 8, 1, 5},
};

// A fresh picker for each row, all in one program (each start of one under
// Wine takes a second).
TEST_F(Win32ScreenPickerTest, ZoomAndAreaStepAndClamp) {
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        ASSERT_NO_FATAL_FAILURE(StartAt(300, 300));
        for (wchar_t character : c.Characters) Char(character);
        if (c.CtrlKey) Key(c.CtrlKey, false, true);
        if (c.WheelTurn)
            SendMessageW(picker->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, c.WheelTurn), MAKELPARAM(300, 300));
        EXPECT_TRUE(picker->Picking());
        EXPECT_EQ(picker->Zoom(), c.Zoom);
        EXPECT_EQ(picker->SampleSize(), c.SampleSize);
        EXPECT_EQ(picker->ViewRadius(), c.Radius);
        // At 96 dpi: a magnified pixel of Zoom device pixels, the code's strip
        // 20 high.
        RECT client;
        GetClientRect(picker->MagnifierHandle(), &client);
        EXPECT_EQ(client.right, (2 * c.Radius + 1) * c.Zoom);
        EXPECT_EQ(client.bottom, (2 * c.Radius + 1) * c.Zoom + 20);
    }
}

// ---- Above 96 dpi.

struct ScaleCase {
    const char* Name;
    int Dpi;
    int Pixel, CodeHeight, Offset;  // device pixels
};

// Each a layout length at the monitor's dpi: the zoom's 8, the strip's 20
// and the distance's 24.
const ScaleCase kScaleCases[] = {
    {"100_percent", 96, 8, 20, 24},
    {"125_percent", 120, 10, 25, 30},
    {"150_percent", 144, 12, 30, 36},
    {"200_percent", 192, 16, 40, 48},
};

TEST_F(Win32ScreenPickerTest, ViewIsScaledToTheMonitorsDpi) {
    const RECT screen = VirtualScreen();
    for (const ScaleCase& c : kScaleCases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        picker->MonitorDpi = [&c](HMONITOR) { return c.Dpi; };
        ASSERT_NO_FATAL_FAILURE(StartAt(300, 300));
        const int side = (2 * picker->ViewRadius() + 1) * c.Pixel;
        RECT view = View();
        EXPECT_EQ(view.left, 300 + c.Offset);
        EXPECT_EQ(view.top, 300 + c.Offset);
        EXPECT_EQ(view.right - view.left, side);
        EXPECT_EQ(view.bottom - view.top, side + c.CodeHeight);
        // In the screen's corner, on the other side and still clear of the
        // pixels read.
        const int r = picker->ViewRadius(), x = screen.right - 1, y = screen.bottom - 1;
        MoveTo(x, y);
        view = View();
        EXPECT_EQ(view.right, x - c.Offset);
        EXPECT_EQ(view.bottom, y - c.Offset);
        const RECT read{x - r, y - r, x + r + 1, y + r + 1};
        RECT overlap;
        EXPECT_FALSE(IntersectRect(&overlap, &read, &view));
    }
}

// ---- The pointer's steps.

struct MoveCase {
    const char* Name;
    UINT Key;
    bool Shift, Ctrl;
    int Dx, Dy;
};

const MoveCase kMoveCases[] = {
    {"right", VK_RIGHT, false, false, 1, 0},           {"left", VK_LEFT, false, false, -1, 0},
    {"down_with_shift", VK_DOWN, true, false, 0, 10},  {"up_with_shift", VK_UP, true, false, 0, -10},
    {"right_with_ctrl", VK_RIGHT, false, true, 50, 0}, {"up_with_ctrl", VK_UP, false, true, 0, -50},
    {"left_with_both", VK_LEFT, true, true, -50, 0},
};

// A fresh picker for each row, all in one program (each start of one under
// Wine takes a second).
TEST_F(Win32ScreenPickerTest, ArrowsMoveThePointerAndTheView) {
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        ASSERT_NO_FATAL_FAILURE(StartAt(300, 300));
        const RECT before = View();
        Key(c.Key, c.Shift, c.Ctrl);
        EXPECT_EQ(Cursor().x, 300 + c.Dx);
        EXPECT_EQ(Cursor().y, 300 + c.Dy);
        // The view followed at once, and read around the new place.
        EXPECT_EQ(picker->ReadCentre().x, 300 + c.Dx);
        EXPECT_EQ(picker->ReadCentre().y, 300 + c.Dy);
        const RECT after = View();
        EXPECT_EQ(after.left - before.left, c.Dx);
        EXPECT_EQ(after.top - before.top, c.Dy);
    }
}

TEST_F(Win32ScreenPickerTest, CtrlArrowsStopAtTheScreensEdge) {
    const RECT screen = VirtualScreen();
    ASSERT_NO_FATAL_FAILURE(StartAt(screen.left + 20, screen.bottom - 20));
    Key(VK_LEFT, false, true);
    Key(VK_DOWN, false, true);
    EXPECT_EQ(Cursor().x, screen.left);
    EXPECT_EQ(Cursor().y, screen.bottom - 1);
    EXPECT_EQ(picker->ReadCentre().x, screen.left);
}

// ---- The mean a pick takes.

struct MeanCase {
    const char* Name;
    int X, Y;          // the pointer, from the checkerboard's corner
    int SampleSteps;   // ] typed
    bool AtTheCorner;  // the checkerboard at the screen's top left corner
    const char* Code;  // by IEC 61966-2-1's transfer
};

// The means in linear light: 4/9 of white encodes to 177.9 of 255 (B2),
// 5/9 to 196.6 (C5), 12/25 to 184.1 (B8), 1/2 to 187.5 (BC).
const MeanCase kMeanCases[] = {
    {"one_black", 20, 20, 0, false, "000000"},          {"one_white", 21, 20, 0, false, "FFFFFF"},
    {"three_black_middle", 20, 20, 1, false, "B2B2B2"}, {"three_white_middle", 21, 20, 1, false, "C5C5C5"},
    {"five_black_middle", 20, 20, 2, false, "B8B8B8"},  {"three_cut_at_the_corner", 0, 0, 1, true, "BCBCBC"},
};

// A fresh picker for each row, all in one program (each start of one under
// Wine takes a second).
TEST_F(Win32ScreenPickerTest, PickTakesTheMeanOfTheCheckerboardsPixels) {
    for (const MeanCase& c : kMeanCases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        const RECT screen = VirtualScreen();
        const POINT corner = c.AtTheCorner ? POINT{screen.left, screen.top} : POINT{400, 300};
        // Small enough at the corner that the view, 24 pixels off, stands clear.
        std::optional<PaintedScreen> painted;
        std::optional<TScreenBlock> block;
        if (c.AtTheCorner)
            painted.emplace(RECT{corner.x, corner.y, corner.x + 16, corner.y + 16});
        else {
            HBITMAP pattern = nullptr;
            HBRUSH brush = CheckerboardBrush(pattern);
            block.emplace(brush, RECT{corner.x, corner.y, corner.x + 64, corner.y + 64}, pattern);
        }
        ASSERT_NO_FATAL_FAILURE(StartAt(corner.x + c.X, corner.y + c.Y));
        for (int i = 0; i < c.SampleSteps; ++i) Char(L']');
        EXPECT_EQ(picker->ShownCode(), c.Code);
        Key(VK_RETURN);
        EXPECT_FALSE(picker->Picking());
        ASSERT_EQ(picked.size(), 1U);
        char code[8];
        std::snprintf(code, sizeof(code), "%02X%02X%02X", GetRValue(picked[0]), GetGValue(picked[0]),
                      GetBValue(picked[0]));
        EXPECT_STREQ(code, c.Code);
    }
}

TEST_F(Win32ScreenPickerTest, ZoomAndAreaStayForTheNextPick) {
    ASSERT_NO_FATAL_FAILURE(StartAt(300, 300));
    Char(L'-');
    Char(L']');
    Char(L']');
    Key(VK_RETURN);
    ASSERT_FALSE(picker->Picking());
    ASSERT_NO_FATAL_FAILURE(StartAt(300, 300));
    EXPECT_EQ(picker->Zoom(), 6);
    EXPECT_EQ(picker->SampleSize(), 5);
    // A new picker starts afresh.
    TWin32ScreenPicker other;
    EXPECT_EQ(other.Zoom(), 8);
    EXPECT_EQ(other.SampleSize(), 1);
}

// The pointer jumps into the place the view had: the view moves on first,
// and once the window beneath has drawn itself again the refresh reads its
// colour, not the view's.
TEST_F(Win32ScreenPickerTest, AfterAJumpIntoItsPlaceTheViewShowsWhatIsBeneath) {
    const TScreenBlock block(CreateSolidBrush(RGB(0x3A, 0x7B, 0xD5)), {300, 300, 500, 500});
    ASSERT_NO_FATAL_FAILURE(StartAt(320, 320));
    ASSERT_EQ(picker->ShownCode(), "3A7BD5");
    const RECT view = View();
    MoveTo((view.left + view.right) / 2, (view.top + view.bottom) / 2);
    Pump();
    SendMessageW(picker->Handle(), WM_TIMER, 1, 0);
    EXPECT_EQ(picker->ShownCode(), "3A7BD5");
    RECT overlap, now = View();
    const int r = picker->ViewRadius();
    const POINT centre = picker->ReadCentre();
    const RECT read{centre.x - r, centre.y - r, centre.x + r + 1, centre.y + r + 1};
    EXPECT_FALSE(IntersectRect(&overlap, &read, &now));
}

TEST_F(Win32ScreenPickerTest, RightClickCancelsAndPicksNothing) {
    ASSERT_NO_FATAL_FAILURE(StartAt(300, 300));
    SendMessageW(picker->Handle(), WM_RBUTTONDOWN, 0, 0);
    EXPECT_FALSE(picker->Picking());
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(picked.empty());
    EXPECT_FALSE(IsWindowVisible(picker->MagnifierHandle()));
}

}  // namespace
