/*
 * Shows a square of enlarged screen pixels with a colour code below it, in a topmost popup that
 * never takes the focus. Draw turns the picked area into a 32-bit picture, keeps it with the look
 * and the code, and has the window painted before it returns; Paint then works from those kept
 * values alone. MagnifierProc ties the window to its object through the window's user data, set at
 * WM_NCCREATE and cleared at WM_NCDESTROY. MoveTo both places and shows the window, which starts
 * hidden.
 */
#include "form/win32/Win32Magnifier.h"

#include <cstddef>
#include <stdexcept>

namespace {

constexpr wchar_t kMagnifierClass[] = L"TintoraMagnifier";
// A pixel on no screen.
constexpr std::uint32_t kNoPixel = 0x808080;

LRESULT CALLBACK MagnifierProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // Read before the clearing below, so WM_NCDESTROY itself still reaches the object. Messages
    // outside that span find null and get the default treatment.
    auto* magnifier = reinterpret_cast<TWin32Magnifier*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (message == WM_NCDESTROY) SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    if (!magnifier) return DefWindowProcW(handle, message, wParam, lParam);
    // An exception must not leave a window procedure through the system's frames; the message then
    // counts as answered with 0.
    try {
        return magnifier->Handle(handle, message, wParam, lParam);
    } catch (...) {
    }
    return 0;
}

// A line `width` wide just outside `inside`.
void FillRing(HDC dc, const RECT& inside, int width, HBRUSH brush) {
    // Top and bottom take the corners and the sides only the height between them, so no part is
    // filled twice.
    const RECT outside{inside.left - width, inside.top - width, inside.right + width, inside.bottom + width};
    const RECT top{outside.left, outside.top, outside.right, inside.top};
    const RECT bottom{outside.left, inside.bottom, outside.right, outside.bottom};
    const RECT left{outside.left, inside.top, inside.left, inside.bottom};
    const RECT right{inside.right, inside.top, outside.right, inside.bottom};
    for (const RECT& part : {top, bottom, left, right}) FillRect(dc, &part, brush);
}

}  // namespace

TWin32Magnifier::TWin32Magnifier() {
    // The class is registered once for the process; a failure is remembered, and each later
    // constructor throws as well.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = MagnifierProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_CROSS);
        windowClass.lpszClassName = kMagnifierClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) throw std::runtime_error("the magnifier cannot be made");
    // Made far off the screen and without WS_VISIBLE. The object goes along as the creation
    // parameter, which MagnifierProc picks up.
    FWindow = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST, kMagnifierClass, L"", WS_POPUP,
                              -32000, -32000, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!FWindow) throw std::runtime_error("the magnifier cannot be made");
    // Where the system can leave a window out of what the screen's DC gives
    // (Windows 10 2004 and later), the view is left out of its own reads even
    // before the compositor has shown it moved; elsewhere this does nothing.
    SetWindowDisplayAffinity(FWindow, WDA_EXCLUDEFROMCAPTURE);
}

TWin32Magnifier::~TWin32Magnifier() {
    if (FWindow) DestroyWindow(FWindow);
}

void TWin32Magnifier::MoveTo(const RECT& bounds) {
    SetWindowPos(FWindow, HWND_TOPMOST, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TWin32Magnifier::Hide() { ShowWindow(FWindow, SW_HIDE); }

void TWin32Magnifier::Draw(const TPickerArea& area, const TLook& look, const std::wstring& code) {
    // A radius of 7 gives 2 * 7 + 1 = 15 pixels a side, the middle one being the centre. Pixels
    // must then hold 15 * 15 entries, row by row from the top, since Paint has GDI read that many.
    FSide = area.Pixels.empty() ? 0 : 2 * area.Radius + 1;
    FPixels.clear();
    for (const std::optional<TRGBValue>& pixel : area.Pixels)
        FPixels.push_back(pixel ? static_cast<std::uint32_t>(pixel->R << 16 | pixel->G << 8 | pixel->B) : kNoPixel);
    FLook = look;
    FCode = code;
    // UpdateWindow sends the WM_PAINT at once instead of leaving it until the message queue is
    // empty, so the view keeps up with quick moves.
    InvalidateRect(FWindow, nullptr, FALSE);
    UpdateWindow(FWindow);
}

void TWin32Magnifier::Paint(HDC dc) const {
    RECT client;
    GetClientRect(FWindow, &client);
    // The pixel square is as wide as the client area; the height left below it is the code's
    // strip.
    const int side = client.right;
    const RECT pixels{0, 0, side, side};
    FillRect(dc, &pixels, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    if (FSide > 0) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = FSide;
        // A negative height means that the first row is the top one. With 32 bits a pixel the rows
        // need no padding.
        info.bmiHeader.biHeight = -FSide;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        // Each pixel is repeated as it is, without blending, so the squares keep their exact
        // colours.
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchDIBits(dc, 0, 0, FSide * FLook.Pixel, FSide * FLook.Pixel, 0, 0, FSide, FSide, FPixels.data(), &info,
                      DIB_RGB_COLORS, SRCCOPY);
    }
    // The code under the pixels, dark on light whatever the colours around.
    RECT strip{0, side, side, client.bottom};
    FillRect(dc, &strip, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    DrawTextW(dc, FCode.c_str(), static_cast<int>(FCode.size()), &strip, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The DC gets its former font back before it is returned.
    SelectObject(dc, font);
    // The pixels whose colour a pick takes, framed in black and white so that
    // the frame shows on any colour; the whole view framed in black.
    const int first = FLook.SampleStart * FLook.Pixel, size = FLook.SampleSize * FLook.Pixel;
    // With SampleStart 7, SampleSize 1 and Pixel 8 the sample runs from 56 to 64. The black ring
    // lies just outside it and the white one just outside the black, so neither covers the sample.
    const RECT centre{first, first, first + size, first + size};
    const RECT around{centre.left - FLook.Line, centre.top - FLook.Line, centre.right + FLook.Line,
                      centre.bottom + FLook.Line};
    FillRing(dc, centre, FLook.Line, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRing(dc, around, FLook.Line, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // FillRing draws outwards, so the client area is first drawn in by the line's width; the frame
    // then ends at its edge.
    const RECT inside{client.left + FLook.Line, client.top + FLook.Line, client.right - FLook.Line,
                      client.bottom - FLook.Line};
    FillRing(dc, inside, FLook.Line, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// Takes the handle as a parameter because messages arrive during CreateWindowExW, before FWindow
// is set.
LRESULT TWin32Magnifier::Handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // A click on the view must not activate it and take the focus from the window in use.
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        // Reported as erased, since Paint fills the square and the strip itself; erasing first
        // would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(handle, &paint);
            Paint(dc);
            EndPaint(handle, &paint);
            return 0;
        }
        default: break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}
