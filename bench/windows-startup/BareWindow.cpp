// The yardstick of the start-up under Wine: a bare Win32 window of the
// program's size, place and style holding the same standard controls, made
// directly from this file's table with nothing else (no settings, no
// translations, no shared behaviour, no drawing of its own): a tab control
// with four pages, a trackbar, scroll bars, read-only edits, statics in the
// faces the program asks for, a panel holding a static, push buttons, check
// boxes and the hue strip as a bitmap. Measured from outside like the program
// (bench/windows-startup.sh).

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const wchar_t* const kWindowClass = L"BareWindow";
// Both the tab pages and the panel are made from this class. It shares WindowProc with the main
// window's class, so whatever is handled there must allow for a child window too.
const wchar_t* const kPageClass = L"BarePage";

// MakeControl turns a kind into a window class and styles, and the loop in wWinMain does what has
// to wait until the control exists. A kind without a case in MakeControl would come out as a plain
// visible STATIC.
enum class TKind { Static, Tabs, Page, TrackBar, ScrollBar, Edit, Button, Panel, CheckBox, Bitmap };
// The values are used as indexes, into specs in MakeFace and into faces in wWinMain. A new face
// therefore needs its entry at the same place in specs, and a larger array and loop limit in
// wWinMain.
enum class TFace { Window, Letter, Unit, Number, Code, Sample, AppName, Version, Info };

struct TRow {
    TKind Kind;
    // The parent's row must stand before its children's, because wWinMain looks the handle up
    // among the controls already made.
    int Parent;  // index of the parent row, -1 for the window
    // Relative to the parent's client area. The pages have zeros here, as their place is worked
    // out from the tab control in wWinMain.
    int Left, Top, Width, Height;
    // For a page this is also the label of its tab.
    const wchar_t* Text;
    TFace Face;
};

// The rows in the program's order of creation, with the texts its window
// shows in English; the four pages' children are placed in the pages' area.
constexpr int kTabs = 1, kPanel = 4, kHSV = 6, kRGB = 7, kOption = 8, kInfo = 9;
// The constants above are positions in this table counted from 0, so a row put in or taken out
// before one of them shifts it. With one more row at the top the HSV page would be row 7, and kHSV
// would name the panel's static.
const TRow kRows[] = {
    {TKind::Static, -1, 8, 121, 36, 19, L"RGB", TFace::Letter},
    {TKind::Tabs, -1, 2, 2, 293, 113, nullptr, TFace::Window},
    {TKind::Edit, -1, 50, 120, 53, 21, L"000000", TFace::Code},
    {TKind::Button, -1, 8, 144, 100, 25, L"COPY(&C)", TFace::Window},
    {TKind::Panel, -1, 120, 120, 169, 49, nullptr, TFace::Window},
    {TKind::Static, kPanel, 32, 13, 104, 24, L"Text Color", TFace::Sample},
    {TKind::Page, kTabs, 0, 0, 0, 0, L"HSV", TFace::Window},
    {TKind::Page, kTabs, 0, 0, 0, 0, L"RGB", TFace::Window},
    {TKind::Page, kTabs, 0, 0, 0, 0, L"Settings", TFace::Window},
    {TKind::Page, kTabs, 0, 0, 0, 0, L"Info", TFace::Window},
    {TKind::Bitmap, kHSV, 75, 8, 200, 5, nullptr, TFace::Window},
    {TKind::Static, kHSV, 4, 13, 12, 19, L"H", TFace::Letter},
    {TKind::Static, kHSV, 4, 37, 11, 19, L"S", TFace::Letter},
    {TKind::Static, kHSV, 4, 61, 11, 19, L"V", TFace::Letter},
    {TKind::Static, kHSV, 59, 12, 5, 16, L"\u00BA", TFace::Unit},
    {TKind::Static, kHSV, 59, 40, 12, 16, L"%", TFace::Unit},
    {TKind::Static, kHSV, 59, 64, 12, 16, L"%", TFace::Unit},
    {TKind::TrackBar, kHSV, 67, 16, 217, 22, nullptr, TFace::Window},
    {TKind::ScrollBar, kHSV, 75, 64, 200, 16, nullptr, TFace::Window},
    {TKind::ScrollBar, kHSV, 75, 39, 200, 16, nullptr, TFace::Window},
    {TKind::Edit, kHSV, 19, 12, 37, 20, L"0", TFace::Number},
    {TKind::Edit, kHSV, 19, 60, 37, 20, L"  0.0", TFace::Number},
    {TKind::Edit, kHSV, 19, 36, 37, 20, L"  0.0", TFace::Number},
    {TKind::Static, kRGB, 4, 13, 12, 19, L"R", TFace::Letter},
    {TKind::Static, kRGB, 4, 37, 12, 19, L"G", TFace::Letter},
    {TKind::Static, kRGB, 4, 61, 12, 19, L"B", TFace::Letter},
    {TKind::ScrollBar, kRGB, 75, 64, 200, 16, nullptr, TFace::Window},
    {TKind::ScrollBar, kRGB, 75, 39, 200, 16, nullptr, TFace::Window},
    {TKind::Edit, kRGB, 19, 60, 37, 20, L"   00", TFace::Number},
    {TKind::Edit, kRGB, 19, 36, 37, 20, L"   00", TFace::Number},
    {TKind::Edit, kRGB, 19, 12, 37, 20, L"   00", TFace::Number},
    {TKind::ScrollBar, kRGB, 75, 16, 200, 16, nullptr, TFace::Window},
    {TKind::CheckBox, kOption, 8, 12, 105, 17, L"Stay on top", TFace::Window},
    {TKind::CheckBox, kOption, 8, 60, 140, 17, L"Lower-case code", TFace::Window},
    {TKind::CheckBox, kOption, 144, 12, 140, 17, L"Remember position", TFace::Window},
    {TKind::Button, kOption, 170, 55, 100, 25, L"Apply", TFace::Window},
    {TKind::CheckBox, kOption, 8, 36, 185, 17, L"RGB in hexadecimal", TFace::Window},
    {TKind::Static, kInfo, 8, 6, 80, 22, L"Tintora", TFace::AppName},
    {TKind::Static, kInfo, 128, 12, 69, 15, L"Version 1.0", TFace::Version},
    {TKind::Static, kInfo, 8, 30, 270, 16, L"Copyright 2026", TFace::Info},
    {TKind::Edit, kInfo, 96, 68, 185, 20, L"https://example.org/", TFace::Info},
    {TKind::Edit, kInfo, 80, 52, 201, 17, L"someone@example.org", TFace::Info},
};

// Picks the entry by the number of the face: TFace::Sample is 5 and gets Arial, bold, at -21. A
// negative height asks for the height of the characters without the internal leading. The caller
// owns the font and deletes it.
HFONT MakeFace(TFace face) {
    struct TSpec {
        const wchar_t* Name;
        int Height;
        bool Bold;
    };
    // MS PGothic, MS Gothic and Arial as the program asks for them.
    const wchar_t* const pGothic = L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF";
    const wchar_t* const gothic = L"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF";
    const TSpec specs[] = {{pGothic, -12, false}, {L"Arial", -16, true},  {L"Arial", -13, false},
                           {gothic, -12, false},  {gothic, -13, false},   {L"Arial", -21, true},
                           {L"Arial", -19, true}, {L"Arial", -12, false}, {gothic, -12, false}};
    const TSpec& spec = specs[static_cast<int>(face)];
    return CreateFontW(spec.Height, 0, 0, 0, spec.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, spec.Name);
}

// The hue strip, 200 columns from red through the hues back to red.
HBITMAP MakeHueStrip(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // Negative for a bitmap stored from the top row down, so that row y starts at pixels[y *
    // width]. At 32 bits a pixel the rows need no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The pixel memory is allocated along with the bitmap and belongs to it, so bits is not freed
    // on its own.
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int x = 0; x < width; ++x) {
        // The whole part of h chooses one of six stretches between pure hues and the fraction is
        // the way through it. Column 50 of 200 gives h = 1.5, up = 128 and down = 127, hence (127,
        // 255, 0); column 199 gives (255, 0, 8), just short of red.
        const double h = 6.0 * x / width;
        const double f = h - std::floor(h);
        const auto up = static_cast<std::uint32_t>(std::lround(255 * f));
        const std::uint32_t down = 255 - up;
        const std::uint32_t rgb[6][3] = {{255, up, 0},   {down, 255, 0}, {0, 255, up},
                                         {0, down, 255}, {up, 0, 255},   {255, 0, down}};
        const std::uint32_t* c = rgb[static_cast<int>(h) % 6];
        // BI_RGB pixels of 32 bits hold red in bits 16 to 23, green in 8 to 15 and blue in the
        // lowest eight.
        for (int y = 0; y < height; ++y) pixels[y * width + x] = (c[0] << 16) | (c[1] << 8) | c[2];
    }
    return bitmap;
}

// Runs for the main window, the pages and the panel alike. The tab control reports to its parent,
// the main window, so that is where a change of tab arrives.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        // The page of the chosen tab shown, the others hidden.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == TCN_SELCHANGE) {
            const auto chosen = SendMessageW(header->hwndFrom, TCM_GETCURSEL, 0, 0);
            int index = 0;
            // Counts the pages in sibling order against the number of the chosen tab, so the two
            // orders must stay the same. Another child of the tab control in front of a page would
            // shift the count.
            for (HWND page = GetWindow(header->hwndFrom, GW_CHILD); page; page = GetWindow(page, GW_HWNDNEXT))
                ShowWindow(page, index++ == chosen ? SW_SHOW : SW_HIDE);
        }
        // Zero is also what lets a tab change go ahead when the tab control asks first with
        // TCN_SELCHANGING.
        return 0;
    }
    // The pages and the panel get WM_DESTROY here as well; only the window without a parent may
    // end the message loop.
    if (message == WM_DESTROY && GetParent(window) == nullptr) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Register(const wchar_t* name, HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour can stand in place of a brush when its index is raised by one. Such a value
    // is not a real brush handle and is not deleted.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

HWND MakeControl(const TRow& row, HWND parent, HINSTANCE instance) {
    const wchar_t* windowClass = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    switch (row.Kind) {
        case TKind::Static: break;
        case TKind::Bitmap: style |= SS_BITMAP; break;
        case TKind::Tabs:
            windowClass = WC_TABCONTROLW;
            // Fixed-width tabs are what makes the width sent with TCM_SETITEMSIZE count. Clipping
            // the children keeps the control from painting over the page it shows.
            style |= WS_TABSTOP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TCS_FIXEDWIDTH;
            break;
        case TKind::Page:
            windowClass = kPageClass;
            // Assigned, not added, to drop WS_VISIBLE: pages start hidden, and wWinMain then shows
            // the first one.
            style = WS_CHILD | WS_CLIPSIBLINGS;
            break;
        case TKind::TrackBar:
            windowClass = TRACKBAR_CLASSW;
            style |= WS_TABSTOP | TBS_HORZ | TBS_TOP | TBS_NOTICKS;
            break;
        case TKind::ScrollBar:
            windowClass = L"SCROLLBAR";
            style |= WS_TABSTOP | SBS_HORZ;
            break;
        case TKind::Edit:
            windowClass = L"EDIT";
            style |= ES_READONLY | ES_AUTOHSCROLL;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case TKind::Button:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case TKind::Panel:
            // The page class serves here as an empty container, visible from the start unlike a
            // page.
            windowClass = kPageClass;
            style |= WS_CLIPCHILDREN;
            break;
        case TKind::CheckBox:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP | BS_AUTOCHECKBOX;
            break;
    }
    return CreateWindowExW(exStyle, windowClass, row.Text, style, row.Left, row.Top, row.Width, row.Height, parent,
                           nullptr, instance, nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // The tab control and the trackbar are classes of the common controls library, which must be
    // registered before MakeControl asks for them.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Register(kWindowClass, instance);
    Register(kPageClass, instance);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    // The 297 by 173 pixels are the client area. AdjustWindowRectEx moves the edges outwards, left
    // and top below zero, so the outer size is the difference of the edges.
    RECT frame{0, 0, 297, 173};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOPMOST);
    HWND window = CreateWindowExW(WS_EX_TOPMOST, kWindowClass, L"Bare window", style, 10, 10, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    HFONT faces[9];
    for (int i = 0; i < 9; ++i) faces[i] = MakeFace(static_cast<TFace>(i));
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(faces[0]), FALSE);

    // Holds one handle for each row, in the table's order, so that made[n] is the control of
    // kRows[n].
    std::vector<HWND> made;
    for (const TRow& row : kRows) {
        HWND parent = row.Parent < 0 ? window : made[row.Parent];
        HWND control = MakeControl(row, parent, instance);
        made.push_back(control);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(faces[static_cast<int>(row.Face)]), FALSE);
        switch (row.Kind) {
            case TKind::Tabs: {
                // Tabs of the program's width, as high as the font makes them.
                const LRESULT old = SendMessageW(control, TCM_SETITEMSIZE, 0, MAKELPARAM(71, 0));
                // The message returns the size it replaces, so the call before serves to learn the
                // height and this one puts it back beside the width of 71. The font must already
                // be set, since the height follows from it.
                SendMessageW(control, TCM_SETITEMSIZE, 0, MAKELPARAM(71, HIWORD(old)));
                break;
            }
            case TKind::Page: {
                TCITEMW item{};
                item.mask = TCIF_TEXT;
                item.pszText = const_cast<wchar_t*>(row.Text);
                // Inserting at the current count appends the tab, so tabs and pages keep the
                // table's order. The tab has to exist before the area is asked for, as the row of
                // tabs takes its height from that area.
                SendMessageW(parent, TCM_INSERTITEMW, TabCtrl_GetItemCount(parent), reinterpret_cast<LPARAM>(&item));
                RECT area;
                GetClientRect(parent, &area);
                TabCtrl_AdjustRect(parent, FALSE, &area);
                SetWindowPos(control, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                break;
            }
            case TKind::Bitmap:
                SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP,
                             reinterpret_cast<LPARAM>(MakeHueStrip(row.Width, row.Height)));
                break;
            case TKind::TrackBar: SendMessageW(control, TBM_SETRANGE, FALSE, MAKELPARAM(0, 360)); break;
            case TKind::ScrollBar: {
                // With a page size of 0 the thumb can travel the whole range, up to 255 itself.
                SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 255, 0, 0, 0};
                SetScrollInfo(control, SB_CTL, &info, TRUE);
                break;
            }
            default: break;
        }
    }
    // The tab control has its first tab selected, and this shows the page that goes with it.
    ShowWindow(made[kHSV], SW_SHOW);
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Gives the window a dialog's keyboard handling: Tab moves between the controls and Alt+C
        // presses COPY(&C). A message handled here must not be dispatched a second time.
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Left until the loop is over, since controls go on drawing with a font they were given and do
    // not own it.
    for (HFONT face : faces) DeleteObject(face);
    return 0;
}
