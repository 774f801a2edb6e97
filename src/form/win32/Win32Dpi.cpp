/*
 * Finds the newer dpi calls in user32 by name, once each, and works without them where they are
 * missing. FrameSize takes the dpi from WindowDpi, so both follow the same measure.
 */
#include "form/win32/Win32Dpi.h"

namespace {

// A function of user32 that older systems lack, or null.
template <typename TFunction>
TFunction User32Function(const char* name) {
    // Through the generic function type, which converts to any without a
    // warning of mismatched signatures.
    const auto found = reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name));
    return reinterpret_cast<TFunction>(found);
}

}  // namespace

int WindowDpi(HWND window) {
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32Function<TGetDpiForWindow>("GetDpiForWindow");
    // A dpi of 0 means the call failed, for instance on an invalid window; the screen's then
    // serves.
    if (getDpiForWindow)
        if (const UINT dpi = getDpiForWindow(window)) return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

SIZE FrameSize(HWND window, int width, int height) {
    using TAdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32Function<TAdjustForDpi>("AdjustWindowRectExForDpi");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    RECT frame{0, 0, width, height};
    // The frame grows outwards from 0, 0, so left and top turn negative: a client width of 100
    // with borders of 8 runs from -8 to 108, 116 in all. FALSE stands for no menu.
    if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(WindowDpi(window))))
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}
