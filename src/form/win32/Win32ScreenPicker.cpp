#include "form/win32/Win32ScreenPicker.h"

#include <stdexcept>

namespace {

constexpr wchar_t kPickerClass[] = L"TintoraPicker";

LRESULT CALLBACK PickerProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* picker = reinterpret_cast<TWin32ScreenPicker*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (message == WM_NCDESTROY) SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    if (!picker) return DefWindowProcW(handle, message, wParam, lParam);
    // No exception crosses into the system's code: a failed pick picks nothing.
    try {
        return picker->Handle(handle, message, wParam, lParam);
    } catch (...) {
    }
    return 0;
}

}  // namespace

TWin32ScreenPicker::TWin32ScreenPicker() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = PickerProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_CROSS);
        windowClass.lpszClassName = kPickerClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) throw std::runtime_error("the picker cannot be made");
    // Off every screen: it holds the input and is never read.
    FWindow = CreateWindowExW(WS_EX_TOOLWINDOW, kPickerClass, L"", WS_POPUP, -32000, -32000, 1, 1, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (!FWindow) throw std::runtime_error("the picker cannot be made");
}

TWin32ScreenPicker::~TWin32ScreenPicker() {
    if (FWindow) DestroyWindow(FWindow);
}

void TWin32ScreenPicker::Start() {
    if (FPicking) return;
    FFocusBefore = GetFocus();
    FPicking = true;
    ShowWindow(FWindow, SW_SHOW);
    SetForegroundWindow(FWindow);
    SetFocus(FWindow);
    SetCapture(FWindow);
    SetCursor(LoadCursorW(nullptr, IDC_CROSS));
}

void TWin32ScreenPicker::Stop() {
    if (!FPicking) return;
    FPicking = false;
    if (GetCapture() == FWindow) ReleaseCapture();
    ShowWindow(FWindow, SW_HIDE);
    if (FFocusBefore && IsWindow(FFocusBefore)) {
        SetForegroundWindow(GetAncestor(FFocusBefore, GA_ROOT));
        SetFocus(FFocusBefore);
    }
}

void TWin32ScreenPicker::Pick() {
    POINT at;
    GetCursorPos(&at);
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    Stop();
    // CLR_INVALID: the point is on no screen.
    if (pixel != CLR_INVALID && OnPicked) OnPicked(static_cast<TColor>(pixel & 0xFFFFFF));
}

LRESULT TWin32ScreenPicker::Handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN: {
            if (!FPicking) break;
            const int step = GetKeyState(VK_SHIFT) < 0 ? 10 : 1;
            POINT at;
            GetCursorPos(&at);
            switch (wParam) {
                case VK_LEFT: SetCursorPos(at.x - step, at.y); return 0;
                case VK_RIGHT: SetCursorPos(at.x + step, at.y); return 0;
                case VK_UP: SetCursorPos(at.x, at.y - step); return 0;
                case VK_DOWN: SetCursorPos(at.x, at.y + step); return 0;
                case VK_RETURN:
                case VK_SPACE: Pick(); return 0;
                case VK_ESCAPE: Stop(); return 0;
                default: return 0;
            }
        }
        case WM_LBUTTONDOWN:
            if (FPicking) Pick();
            return 0;
        case WM_RBUTTONDOWN: Stop(); return 0;
        case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_CROSS)); return TRUE;
        case WM_CAPTURECHANGED:
            // Another window took the mouse: the pick is over.
            if (FPicking && reinterpret_cast<HWND>(lParam) != FWindow) Stop();
            return 0;
        case WM_KILLFOCUS: Stop(); return 0;
        default: break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}
