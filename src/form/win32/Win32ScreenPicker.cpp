#include "form/win32/Win32ScreenPicker.h"

#include "form/win32/Win32ScreenPixels.h"
#include "form/win32/Win32Text.h"

#include <shellscalingapi.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

constexpr wchar_t kPickerClass[] = L"TintoraPicker";
constexpr UINT_PTR kRefreshTimer = 1;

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

// The keys named by their virtual key; the others by the character they
// type (+, =, -, ], [ sit on different keys in different layouts).
TPickerKey NamedKey(WPARAM key) {
    switch (key) {
        case VK_ESCAPE: return TPickerKey::Escape;
        case VK_RETURN: return TPickerKey::Return;
        case VK_SPACE: return TPickerKey::Space;
        case VK_LEFT: return TPickerKey::Left;
        case VK_RIGHT: return TPickerKey::Right;
        case VK_UP: return TPickerKey::Up;
        case VK_DOWN: return TPickerKey::Down;
        default: return TPickerKey::Other;
    }
}

TPickerKey CharacterKey(wchar_t character) {
    switch (character) {
        case L'+': return TPickerKey::Plus;
        case L'=': return TPickerKey::Equal;
        case L'-': return TPickerKey::Minus;
        case L']': return TPickerKey::BracketRight;
        case L'[': return TPickerKey::BracketLeft;
        default: return TPickerKey::Other;
    }
}

bool Held(int key) { return GetKeyState(key) < 0; }

// The effective dpi of a monitor, 96 where the system cannot say.
int DpiOf(HMONITOR monitor) {
    UINT x = 96, y = 96;
    if (!monitor || FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) || x == 0) return 96;
    return static_cast<int>(x);
}

// A length in layout pixels at a dpi, at least one device pixel.
int Scaled(int layout, int dpi) { return std::max(1, MulDiv(layout, dpi, 96)); }

}  // namespace

TWin32ScreenPicker::TWin32ScreenPicker() : MonitorDpi(DpiOf) {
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
    Follow();
    // What the view moved off is drawn again by its owner only after the
    // move, and the screen under a still pointer may change.
    SetTimer(FWindow, kRefreshTimer, kPickerRefreshMs, nullptr);
}

void TWin32ScreenPicker::Stop() {
    if (!FPicking) return;
    FPicking = false;
    KillTimer(FWindow, kRefreshTimer);
    if (GetCapture() == FWindow) ReleaseCapture();
    FMagnifier.Hide();
    ShowWindow(FWindow, SW_HIDE);
    if (FFocusBefore && IsWindow(FFocusBefore)) {
        SetForegroundWindow(GetAncestor(FFocusBefore, GA_ROOT));
        SetFocus(FFocusBefore);
    }
}

void TWin32ScreenPicker::Cancel() {
    if (!FPicking) return;
    Stop();
    if (OnCancelled) OnCancelled();
}

// The view is moved before the screen is read, to a place (ViewPlace) beyond
// the pixels read around the pointer, so the read never holds the view, not
// even after a jump into the place it had.
void TWin32ScreenPicker::Follow() {
    POINT at;
    if (!GetCursorPos(&at)) return;
    HMONITOR monitor = MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    RECT bounds{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (monitor && GetMonitorInfoW(monitor, &info)) bounds = info.rcMonitor;
    const int dpi = MonitorDpi ? MonitorDpi(monitor) : 96;
    const int radius = FView.Radius();
    const TWin32Magnifier::TLook look{.Pixel = Scaled(FView.Zoom(), dpi),
                                      .SampleStart = FView.SampleStart(),
                                      .SampleSize = FView.SampleSize(),
                                      .CodeHeight = Scaled(kPickerCodeHeight, dpi),
                                      .Line = Scaled(1, dpi)};
    const int width = (2 * radius + 1) * look.Pixel, height = width + look.CodeHeight;
    const TPickerPoint place = ViewPlace({.X = at.x, .Y = at.y}, width, height,
                                         {.Left = bounds.left,
                                          .Top = bounds.top,
                                          .Width = bounds.right - bounds.left,
                                          .Height = bounds.bottom - bounds.top},
                                         Scaled(kPickerViewOffset, dpi));
    FMagnifier.MoveTo(RECT{place.X, place.Y, place.X + width, place.Y + height});
    const TPickerArea area = ReadScreenAround(at, radius);
    FReadCentre = at;
    const std::optional<TColor> color = area.Pixels.empty() ? std::nullopt : SampleColor(area, FView.SampleSize());
    FShownCode = color && CodeText ? CodeText(*color) : std::string();
    FMagnifier.Draw(area, look, Widen(FShownCode));
}

void TWin32ScreenPicker::MovePointer(int dx, int dy) {
    POINT at;
    GetCursorPos(&at);
    // Within the virtual screen, as the system keeps the pointer.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1;
    const int bottom = top + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1;
    SetCursorPos(std::clamp(static_cast<int>(at.x) + dx, left, right),
                 std::clamp(static_cast<int>(at.y) + dy, top, bottom));
    Follow();
}

void TWin32ScreenPicker::Apply(const TPickerAction& action) {
    switch (action.Kind) {
        case TPickerAction::TKind::Cancel: Cancel(); break;
        case TPickerAction::TKind::Pick: Pick(); break;
        case TPickerAction::TKind::Move: MovePointer(action.Dx, action.Dy); break;
        case TPickerAction::TKind::Zoom:
            if (FView.StepZoom(action.Steps)) Follow();
            break;
        case TPickerAction::TKind::Sample:
            if (FView.StepSample(action.Steps)) Follow();
            break;
        case TPickerAction::TKind::None: break;
    }
}

void TWin32ScreenPicker::Pick() {
    // The pixels under the pointer now, not those of the last movement.
    POINT at;
    GetCursorPos(&at);
    const int size = FView.SampleSize();
    const TPickerArea area = ReadScreenAround(at, size / 2);
    const std::optional<TColor> color = area.Pixels.empty() ? std::nullopt : SampleColor(area, size);
    if (!color) {
        Cancel();
        return;
    }
    Stop();
    if (OnPicked) OnPicked(*color);
}

LRESULT TWin32ScreenPicker::Handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN: {
            if (!FPicking) return 0;
            const bool ctrl = Held(VK_CONTROL), shift = Held(VK_SHIFT);
            TPickerKey key = NamedKey(wParam);
            // With Ctrl the characters come as control codes: the key's own
            // character instead.
            if (key == TPickerKey::Other && ctrl)
                key = CharacterKey(static_cast<wchar_t>(MapVirtualKeyW(static_cast<UINT>(wParam), MAPVK_VK_TO_CHAR)));
            Apply(PickerActionFor(key, shift, ctrl));
            return 0;
        }
        case WM_CHAR:
            if (FPicking && !Held(VK_CONTROL))
                Apply(PickerActionFor(CharacterKey(static_cast<wchar_t>(wParam)), Held(VK_SHIFT), false));
            return 0;
        case WM_MOUSEWHEEL:
            if (FPicking && FView.TurnWheel(GET_WHEEL_DELTA_WPARAM(wParam))) Follow();
            return 0;
        case WM_MOUSEMOVE:
        case WM_TIMER:
            if (FPicking) Follow();
            return 0;
        case WM_LBUTTONDOWN:
            if (FPicking) Pick();
            return 0;
        case WM_RBUTTONDOWN: Cancel(); return 0;
        case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_CROSS)); return TRUE;
        case WM_CAPTURECHANGED:
            // Another window took the mouse: the pick is over.
            if (FPicking && reinterpret_cast<HWND>(lParam) != FWindow) Cancel();
            return 0;
        case WM_KILLFOCUS: Cancel(); return 0;
        default: break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}
