// The Win32 window: its controls made from the layout's rows, their event
// rules at the level of their messages, and the view of plain values.

#include "form/win32/HSVWin32Window.h"

#include "form/win32/HueStripBitmap.h"
#include "form/win32/Win32Accessibility.h"
#include "form/win32/Win32Clipboard.h"
#include "form/win32/Win32Dpi.h"
#include "form/win32/Win32Fonts.h"
#include "form/win32/Win32Text.h"
#include "platform/core/EditMask.h"
#include "platform/core/Exception.h"
#include "platform/win32/TranslationTable.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace {

constexpr wchar_t kWindowClass[] = L"TintoraWindow";
constexpr wchar_t kPageClass[] = L"TintoraPage";
constexpr wchar_t kPanelClass[] = L"TintoraPanel";

// The controls the view names, by its enumerators' order.
constexpr const char* kSliderNames[] = {"Track_H", "Scroll_S", "Scroll_V", "Scroll_R", "Scroll_G", "Scroll_B"};
constexpr const char* kFieldNames[] = {"MaskH", "MaskS", "MaskV", "MaskR", "MaskG", "MaskB", "MaskRGB"};
constexpr const char* kOptionNames[] = {"CheckStayOnTop", "CheckRGBHex", "CheckLowerCase", "CheckWinPos"};

COLORREF Rgb(TColor color) { return static_cast<COLORREF>(ColorToRGB(color) & 0xFFFFFF); }

bool IsClass(HWND control, const wchar_t* name) {
    wchar_t found[32] = {};
    GetClassNameW(control, found, 32);
    return _wcsicmp(found, name) == 0;
}

// A push button or a check box: the controls that use no arrow keys.
bool IsButton(HWND control) { return control && IsClass(control, L"Button"); }

bool IsPushButton(HWND control) {
    return IsButton(control) && (GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON;
}

// Every window of the program's own classes runs the same procedure, which
// hands the message to the window object named at creation.
LRESULT CALLBACK WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* window = reinterpret_cast<THSVWin32Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (!window) return DefWindowProcW(handle, message, wParam, lParam);
    // No exception crosses into the system's code.
    try {
        return window->Handle(handle, message, wParam, lParam);
    } catch (const std::exception& error) {
        THSVWin32Window::ShowErrorBox(window->Handle(), THSVWin32Window::ErrorText(error));
    } catch (...) {
    }
    return 0;
}

void RegisterClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    for (const wchar_t* name : {kWindowClass, kPageClass, kPanelClass}) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        if (name == kWindowClass) {
            // The application icon of the program's resources (none in a
            // test), large and small: the small one its own image, not the
            // copy the system would make of the large one (on Wine a few
            // milliseconds of the start-up for each class). The pages and
            // the panel show no icon.
            windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
            windowClass.hIconSm =
                static_cast<HICON>(LoadImageW(windowClass.hInstance, L"MAINICON", IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        }
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = name;
        RegisterClassExW(&windowClass);
    }
}

// The layout's captions in the user's language.
std::wstring CaptionText(const char* caption) { return Widen(Translate(kLayoutContext, caption)); }

// The height a tab control gives its tabs in its font, while no height was
// set: what it reports when asked to keep its height (a set height stays).
int OwnTabHeight(HWND tabs, int tabWidth) {
    return HIWORD(SendMessageW(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(tabWidth, 0)));
}

// The same in another font for a tab control whose height is set already:
// asked of one of the window's style made for the question.
int TabHeight(HFONT font, int tabWidth) {
    HWND probe = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | TCS_FIXEDWIDTH, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (!probe) return 0;
    SendMessageW(probe, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const int height = OwnTabHeight(probe, tabWidth);
    DestroyWindow(probe);
    return height;
}

void DefaultErrorBox(HWND owner, const std::string& text) {
    MessageBoxW(owner, Widen(text).c_str(), Widen(HSVFormWindow().Caption).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

std::function<void(HWND, const std::string&)> THSVWin32Window::ShowErrorBox = DefaultErrorBox;

std::string THSVWin32Window::ErrorText(const std::exception& error) {
    std::string text = error.what();
    if (const auto* refused = dynamic_cast<const EIniFileException*>(&error))
        text = RefusedWriteText(refused->FileName(), Translate("TApplication", RefusalWords(refused->Why())));
    if (NeedsFullStop(text)) text += '.';
    return text;
}

THSVWin32Window::THSVWin32Window() {
    RegisterClasses();
    FFaceBrush = CreateSolidBrush(Rgb(clBtnFace));
    FFieldBrush = CreateSolidBrush(Rgb(clWindow));
    Create();
}

THSVWin32Window::~THSVWin32Window() {
    if (FWindow) DestroyWindow(FWindow);
    for (const TControl& control : FControls)
        if (control.Font != FWindowFont) DeleteObject(control.Font);
    DeleteObject(FWindowFont);
    DeleteObject(FFaceBrush);
    DeleteObject(FFieldBrush);
}

void THSVWin32Window::Create() {
    const TWindowRow& row = HSVFormWindow();
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    const DWORD exStyle = row.StayOnTop ? WS_EX_TOPMOST : 0;
    RECT frame{0, 0, row.ClientWidth, row.ClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    FWindow = CreateWindowExW(exStyle, kWindowClass, Widen(row.Caption).c_str(), style, row.Left, row.Top,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (!FWindow) throw std::runtime_error("the window cannot be made");
    // Made at 96 dpi's size, then sized for the dpi of where it stands.
    FDpi = WindowDpi(FWindow);
    SizeWindow();
    // A window of one size: the system menu offers neither Size nor Maximize.
    HMENU systemMenu = GetSystemMenu(FWindow, FALSE);
    EnableMenuItem(systemMenu, SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
    TFontMaker fonts(FDpi);
    FWindowFont = fonts.Make(*row.Font);
    SendMessageW(FWindow, WM_SETFONT, reinterpret_cast<WPARAM>(FWindowFont), FALSE);

    for (const TControlRow& control : HSVFormControls()) {
        const auto parent = control.Parent ? FByName.find(control.Parent) : FByName.end();
        CreateControl(control, parent == FByName.end() ? FWindow : FControls[parent->second].Handle, fonts);
    }
    PlacePages();
    BuildTabList();
    const auto active = std::find(FPages.begin(), FPages.end(), Control(row.ActivePage));
    ShowPage(static_cast<int>(active - FPages.begin()));
}

HWND THSVWin32Window::CreateControl(const TControlRow& row, HWND parent, TFontMaker& fonts) {
    const wchar_t* windowClass = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    std::wstring text = row.Caption ? CaptionText(row.Caption) : std::wstring();
    switch (row.Kind) {
        case TControlKind::Label:
        case TControlKind::Image:
            // Drawn here: a caption on one line whatever its measure, the
            // picture stretched to the control.
            style |= SS_OWNERDRAW | SS_NOTIFY;
            break;
        case TControlKind::PageControl:
            windowClass = WC_TABCONTROLW;
            style |= WS_TABSTOP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TCS_FIXEDWIDTH;
            break;
        case TControlKind::TabSheet:
            windowClass = kPageClass;
            style = WS_CHILD | WS_CLIPSIBLINGS;
            break;
        case TControlKind::TrackBar:
            windowClass = TRACKBAR_CLASSW;
            style |= WS_TABSTOP | TBS_HORZ | TBS_TOP | TBS_NOTICKS;
            break;
        case TControlKind::ScrollBar:
            windowClass = L"SCROLLBAR";
            style |= WS_TABSTOP | SBS_HORZ;
            break;
        case TControlKind::MaskEdit:
            windowClass = L"EDIT";
            style |= ES_READONLY | ES_AUTOHSCROLL;
            exStyle = WS_EX_CLIENTEDGE;
            text = Widen(FormatMaskText(row.EditMask, row.Text));
            break;
        case TControlKind::InfoEdit:
            windowClass = L"EDIT";
            style |= ES_READONLY | ES_AUTOHSCROLL;
            text = Widen(row.Text);
            break;
        case TControlKind::Button:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case TControlKind::Panel:
            windowClass = kPanelClass;
            style |= WS_CLIPCHILDREN;
            break;
        case TControlKind::CheckBox:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP | BS_AUTOCHECKBOX;
            break;
    }
    const TBounds b = ScaledBounds(row.Bounds, FDpi);
    HWND handle = CreateWindowExW(exStyle, windowClass, text.c_str(), style, b.Left, b.Top, b.Width, b.Height, parent,
                                  nullptr, GetModuleHandleW(nullptr), this);
    if (!handle) throw std::runtime_error(std::string("the control cannot be made: ") + row.Name);
    HFONT font = row.Font ? fonts.Make(*row.Font) : FWindowFont;
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    FByName[row.Name] = FControls.size();
    FControls.push_back({&row, handle, font});
    FitToFont(FControls.back(), true);

    switch (row.Kind) {
        case TControlKind::TabSheet: {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = text.data();
            SendMessageW(parent, TCM_INSERTITEMW, FPages.size(), reinterpret_cast<LPARAM>(&item));
            SetWindowTextW(handle, text.c_str());
            FPages.push_back(handle);
            break;
        }
        case TControlKind::TrackBar:
            SendMessageW(handle, TBM_SETRANGE, FALSE, MAKELPARAM(0, row.Max));
            SendMessageW(handle, TBM_SETPAGESIZE, 0, row.PageSize);
            SendMessageW(handle, TBM_SETLINESIZE, 0, row.LineSize);
            SendMessageW(handle, TBM_SETPOS, TRUE, 0);
            break;
        case TControlKind::ScrollBar: {
            SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, row.Max, 0, 0, 0};
            SetScrollInfo(handle, SB_CTL, &info, TRUE);
            break;
        }
        case TControlKind::MaskEdit:
        case TControlKind::InfoEdit: SendMessageW(handle, EM_SETLIMITTEXT, row.MaxLength, 0); break;
        default: break;
    }
    return handle;
}

void THSVWin32Window::FitToFont(const TControl& control, bool made) {
    const TControlRow& row = *control.Row;
    if (row.Kind == TControlKind::Label && row.Bounds.Width == 0) {
        std::wstring text(GetWindowTextLengthW(control.Handle) + 1, L'\0');
        text.resize(GetWindowTextW(control.Handle, text.data(), static_cast<int>(text.size())));
        HDC dc = GetDC(control.Handle);
        HGDIOBJ old = SelectObject(dc, control.Font);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(control.Handle, dc);
        SetWindowPos(control.Handle, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (row.Kind == TControlKind::PageControl) {
        // Tabs of the fixed width, as high as the font makes them.
        const int width = ScaledLength(row.TabWidth, FDpi);
        const int height = made ? OwnTabHeight(control.Handle, width) : TabHeight(control.Font, width);
        SendMessageW(control.Handle, TCM_SETITEMSIZE, 0, MAKELPARAM(width, height));
    }
}

// The pages fill the tab control's display area below its row of tabs.
void THSVWin32Window::PlacePages() {
    HWND tabs = Control("MainPage");
    RECT area;
    GetClientRect(tabs, &area);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    for (HWND page : FPages)
        SetWindowPos(page, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void THSVWin32Window::SizeWindow(const POINT* at) {
    const TWindowRow& row = HSVFormWindow();
    const SIZE frame = FrameSize(FWindow, ScaledLength(row.ClientWidth, FDpi), ScaledLength(row.ClientHeight, FDpi));
    RECT now;
    GetWindowRect(FWindow, &now);
    // Made at the right size already (at 96 dpi): no move, which on Wine
    // is not free even for a hidden window.
    if (!at && now.right - now.left == frame.cx && now.bottom - now.top == frame.cy) return;
    SetWindowPos(FWindow, nullptr, at ? at->x : 0, at ? at->y : 0, frame.cx, frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | (at ? 0 : SWP_NOMOVE));
}

// Every control again at the new dpi: its place and size, its font (the old
// ones go once no control holds them), what follows from the font.
void THSVWin32Window::ChangeDpi(int dpi, const RECT& suggested) {
    FDpi = dpi;
    std::vector<HFONT> oldFonts{FWindowFont};
    for (const TControl& control : FControls)
        if (control.Font != FWindowFont) oldFonts.push_back(control.Font);
    TFontMaker fonts(FDpi);
    FWindowFont = fonts.Make(*HSVFormWindow().Font);
    SendMessageW(FWindow, WM_SETFONT, reinterpret_cast<WPARAM>(FWindowFont), FALSE);
    for (TControl& control : FControls) {
        const TControlRow& row = *control.Row;
        control.Font = row.Font ? fonts.Make(*row.Font) : FWindowFont;
        SendMessageW(control.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(control.Font), FALSE);
        if (row.Kind != TControlKind::TabSheet) {
            const TBounds b = ScaledBounds(row.Bounds, FDpi);
            SetWindowPos(control.Handle, nullptr, b.Left, b.Top, b.Width, b.Height, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        FitToFont(control, false);
    }
    PlacePages();
    // Where the system suggests, at the layout's own size: the client area
    // stays the rows' at the new dpi whatever rounding the suggestion took.
    const POINT at{suggested.left, suggested.top};
    SizeWindow(&at);
    for (HFONT font : oldFonts) DeleteObject(font);
    InvalidateRect(FWindow, nullptr, TRUE);
}

// The walk of Tab: the window's children by tab order, each container
// followed at once by its own children (the pages in their order).
void THSVWin32Window::BuildTabList() {
    const auto add = [this](const auto& self, const char* parent) -> void {
        std::vector<const TControl*> children;
        for (const TControl& control : FControls) {
            const TControlRow& row = *control.Row;
            const bool sibling = parent ? (row.Parent && std::strcmp(row.Parent, parent) == 0) : !row.Parent;
            if (sibling && (row.TabOrder >= 0 || row.Kind == TControlKind::TabSheet)) children.push_back(&control);
        }
        std::stable_sort(children.begin(), children.end(),
                         [](const TControl* a, const TControl* b) { return a->Row->TabOrder < b->Row->TabOrder; });
        for (const TControl* child : children) {
            FTabList.push_back(child->Handle);
            self(self, child->Row->Name);
        }
    };
    add(add, nullptr);
}

// What a screen reader is told, as the Linux window tells it: the rows'
// accessible names in the user's language, the sliders read in their unit,
// the fields as the program wrote them.
void THSVWin32Window::MakeAccessible() {
    for (const TControl& control : FControls) {
        const TControlRow& row = *control.Row;
        // A description given before (the sample's) stays.
        TAccessibleTexts texts;
        texts.Description = AccessibleTexts(control.Handle).Description;
        if (row.AccessibleName) texts.Name = CaptionText(row.AccessibleName);
        HWND handle = control.Handle;
        switch (row.Kind) {
            case TControlKind::TrackBar:
            case TControlKind::ScrollBar:
                texts.Role = ROLE_SYSTEM_SLIDER;
                texts.Value = [handle, unit = row.Unit, trackBar = row.Kind == TControlKind::TrackBar] {
                    const int position = trackBar ? static_cast<int>(SendMessageW(handle, TBM_GETPOS, 0, 0))
                                                  : GetScrollPos(handle, SB_CTL);
                    return Widen(AccessibleValueText(unit, position, UserDecimalSeparator()));
                };
                break;
            case TControlKind::MaskEdit: texts.Value = [this, handle] { return FieldValue(handle); }; break;
            default:
                if (!row.AccessibleName) continue;
                break;
        }
        SetAccessibleTexts(handle, std::move(texts));
    }
}

// A field read as the program wrote it, without the blanks of its mask; a
// field nothing was written in yet reads as it shows.
std::wstring THSVWin32Window::FieldValue(HWND field) const {
    const auto isBlank = [](char c) { return c == ' '; };
    const auto trimmed = [&](const std::string& text) {
        const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
        const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
        return first < last ? std::string(first, last) : std::string();
    };
    const auto written = FWritten.find(field);
    const std::string value = written == FWritten.end() ? std::string() : trimmed(written->second);
    if (std::any_of(value.begin(), value.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return Widen(value);
    std::wstring shown(GetWindowTextLengthW(field) + 1, L'\0');
    shown.resize(GetWindowTextW(field, shown.data(), static_cast<int>(shown.size())));
    return Widen(trimmed(Narrow(shown)));
}

HWND THSVWin32Window::Control(const std::string& name) const {
    const auto found = FByName.find(name);
    return found == FByName.end() ? nullptr : FControls[found->second].Handle;
}

const THSVWin32Window::TControl* THSVWin32Window::Find(HWND handle) const {
    for (const TControl& control : FControls)
        if (control.Handle == handle) return &control;
    return nullptr;
}

const TControlRow* THSVWin32Window::RowOf(HWND handle) const {
    const TControl* control = Find(handle);
    return control ? control->Row : nullptr;
}

HWND THSVWin32Window::SliderHandle(TSlider slider) const { return Control(kSliderNames[static_cast<int>(slider)]); }
HWND THSVWin32Window::FieldHandle(TField field) const { return Control(kFieldNames[static_cast<int>(field)]); }
HWND THSVWin32Window::OptionHandle(TOption option) const { return Control(kOptionNames[static_cast<int>(option)]); }

void THSVWin32Window::Show(bool activate) {
    ShowWindow(FWindow, activate ? SW_SHOW : SW_SHOWNOACTIVATE);
    UpdateWindow(FWindow);
    if (!FPainted) {
        // After the first frame, which they are no part of (on Wine the
        // subclassing of every control and the sample's tooltip delay it
        // by a few percent): what a screen reader is told, and whatever
        // else waits for the first paint.
        FPainted = true;
        MakeAccessible();
        Raise(OnFirstPainted);
    }
    // The first tab stop of the walk: the row of tabs.
    SetFocus(Control("MainPage"));
}

bool THSVWin32Window::Raise(const std::function<void()>& event) {
    if (!event) return true;
    try {
        event();
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(FWindow, ErrorText(error));
    }
    return false;
}

// ---- Pages.

int THSVWin32Window::PageIndex() const {
    return static_cast<int>(SendMessageW(Control("MainPage"), TCM_GETCURSEL, 0, 0));
}

void THSVWin32Window::SetPageIndex(int index) { ShowPage(index); }

void THSVWin32Window::ShowPage(int index) {
    SendMessageW(Control("MainPage"), TCM_SETCURSEL, index, 0);
    // Only the pages that change: the others are as they should be.
    for (int i = 0; i < static_cast<int>(FPages.size()); ++i)
        if (((GetWindowLongPtrW(FPages[i], GWL_STYLE) & WS_VISIBLE) != 0) != (i == index))
            ShowWindow(FPages[i], i == index ? SW_SHOW : SW_HIDE);
    // A focus left on a hidden page goes to the row of tabs.
    HWND focus = GetFocus();
    if (focus && IsChild(FWindow, focus) && !IsWindowVisible(focus)) SetFocus(Control("MainPage"));
}

void THSVWin32Window::ChoosePage(int index) {
    ShowPage(index);
    Raise(OnPageChange);
}

THSVFormView::TPage THSVWin32Window::ActivePage() const { return static_cast<TPage>(PageIndex()); }

// ---- Sliders.

void THSVWin32Window::Track(int code) {
    // Wine's track bar ends a mouse action with two TB_ENDTRACK.
    const bool repeatedEnd = code == TB_ENDTRACK && FLastWasEndTrack;
    FLastWasEndTrack = code == TB_ENDTRACK;
    if (code != TB_ENDTRACK) NotifyValueChanged(Control("Track_H"));
    if (!repeatedEnd && OnSliderChange) Raise([this] { OnSliderChange(TSlider::H); });
}

void THSVWin32Window::Scroll(HWND bar, int code) {
    const TControlRow* row = RowOf(bar);
    if (!row || row->Kind != TControlKind::ScrollBar) return;
    SCROLLINFO info{sizeof(info), SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, SB_CTL, &info);
    int position = info.nPos;
    switch (code) {
        case SB_LINELEFT: position -= 1; break;
        case SB_LINERIGHT: position += 1; break;
        case SB_PAGELEFT: position -= row->LargeChange; break;
        case SB_PAGERIGHT: position += row->LargeChange; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: position = info.nTrackPos; break;
        case SB_LEFT: position = 0; break;
        case SB_RIGHT: position = row->Max; break;
        default: return;  // SB_ENDSCROLL
    }
    position = std::clamp(position, 0, row->Max);
    if (position == info.nPos) return;
    SetScrollPos(bar, SB_CTL, position, TRUE);
    NotifyValueChanged(bar);
    const auto slider =
        static_cast<TSlider>(std::find_if(std::begin(kSliderNames), std::end(kSliderNames),
                                          [row](const char* name) { return std::strcmp(name, row->Name) == 0; }) -
                             std::begin(kSliderNames));
    if (OnSliderChange) Raise([this, slider] { OnSliderChange(slider); });
}

int THSVWin32Window::SliderPosition(TSlider slider) const {
    HWND handle = SliderHandle(slider);
    if (slider == TSlider::H) return static_cast<int>(SendMessageW(handle, TBM_GETPOS, 0, 0));
    return GetScrollPos(handle, SB_CTL);
}

void THSVWin32Window::SetSliderPosition(TSlider slider, int position) {
    HWND handle = SliderHandle(slider);
    const int clamped = std::clamp(position, 0, RowOf(handle)->Max);
    if (clamped == SliderPosition(slider)) return;
    if (slider == TSlider::H)
        SendMessageW(handle, TBM_SETPOS, TRUE, clamped);
    else
        SetScrollPos(handle, SB_CTL, clamped, TRUE);
    NotifyValueChanged(handle);
}

// ---- Fields, sample and options.

void THSVWin32Window::SetFieldText(TField field, const std::string& text) {
    std::string shown = text;
    if (field == TField::Code) {
        FCodeText = text;
        for (char& c : shown)
            c = static_cast<char>(FCodeLowerCase ? std::tolower(static_cast<unsigned char>(c))
                                                 : std::toupper(static_cast<unsigned char>(c)));
    }
    HWND handle = FieldHandle(field);
    // The behaviour's refreshes when it is made and when the window shows
    // write the same texts: before the first paint (nobody has selected
    // anything in a field yet) the same text again is not written.
    const auto written = FWritten.find(handle);
    if (!FPainted && written != FWritten.end() && written->second == shown) return;
    FWritten[handle] = shown;
    SetWindowTextW(handle, Widen(FormatMaskText(RowOf(handle)->EditMask, shown)).c_str());
}

std::string THSVWin32Window::FieldShown(TField field) const {
    HWND handle = FieldHandle(field);
    std::wstring text(GetWindowTextLengthW(handle) + 1, L'\0');
    text.resize(GetWindowTextW(handle, text.data(), static_cast<int>(text.size())));
    return Narrow(text);
}

std::string THSVWin32Window::CodeShown() const { return FieldShown(TField::Code); }

void THSVWin32Window::SetCodeLowerCase(bool lowerCase) {
    FCodeLowerCase = lowerCase;
    // The text already shown takes the new case.
    if (!FCodeText.empty()) SetFieldText(TField::Code, FCodeText);
}

TColor THSVWin32Window::SampleColor(TSample sample) const {
    return sample == TSample::Background ? FPanelColor : FTextColor;
}

void THSVWin32Window::SetSampleColor(TSample sample, TColor color) {
    (sample == TSample::Background ? FPanelColor : FTextColor) = color;
    InvalidateRect(Control("BackColor"), nullptr, TRUE);
    InvalidateRect(Control("TextColor"), nullptr, TRUE);
}

void THSVWin32Window::SetSamplePreview(const std::optional<TSampleShownColors>& shown) {
    FPreview = shown;
    InvalidateRect(Control("BackColor"), nullptr, TRUE);
    InvalidateRect(Control("TextColor"), nullptr, TRUE);
}

TColor THSVWin32Window::ShownPanelColor() const {
    return FPreview ? RGBToColor(FPreview->Background.R, FPreview->Background.G, FPreview->Background.B) : FPanelColor;
}

TColor THSVWin32Window::ShownTextColor() const {
    return FPreview ? RGBToColor(FPreview->Text.R, FPreview->Text.G, FPreview->Text.B) : FTextColor;
}

bool THSVWin32Window::OptionTicked(TOption option) const {
    return SendMessageW(OptionHandle(option), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void THSVWin32Window::SetOptionTicked(TOption option, bool ticked) {
    SendMessageW(OptionHandle(option), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// ---- The window.

int THSVWin32Window::WindowLeft() const {
    RECT frame;
    GetWindowRect(FWindow, &frame);
    return frame.left;
}

int THSVWin32Window::WindowTop() const {
    RECT frame;
    GetWindowRect(FWindow, &frame);
    return frame.top;
}

void THSVWin32Window::SetWindowPosition(int left, int top) {
    RECT frame;
    GetWindowRect(FWindow, &frame);
    if (frame.left == left && frame.top == top) return;  // no move, as in SizeWindow
    SetWindowPos(FWindow, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void THSVWin32Window::SetTopmost(bool topmost) {
    // A window not shown yet that is made so already is left alone: it
    // comes up at the top of its band anyway, and on Wine the move delays
    // the first frame by a few percent.
    if (!IsWindowVisible(FWindow) && Topmost() == topmost) return;
    SetWindowPos(FWindow, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool THSVWin32Window::Topmost() const { return (GetWindowLongPtrW(FWindow, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void THSVWin32Window::SetClipboardText(const std::string& code) { PutClipboardText(FWindow, code); }

// ---- Keys.

void THSVWin32Window::MoveFocus(HWND from, bool forward) {
    const int count = static_cast<int>(FTabList.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (FTabList[i] == from || IsChild(FTabList[i], from)) at = i;
    if (at < 0) at = forward ? count - 1 : 0;
    for (int step = 1; step <= count; ++step) {
        HWND next = FTabList[((at + (forward ? step : -step)) % count + count) % count];
        if ((GetWindowLongPtrW(next, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(next) && IsWindowEnabled(next)) {
            SetFocus(next);
            return;
        }
    }
}

void THSVWin32Window::MoveAmongSiblings(HWND from, bool forward) {
    const TControlRow* row = RowOf(from);
    if (!row) return;
    std::vector<const TControl*> siblings;
    for (const TControl& control : FControls) {
        const TControlRow& other = *control.Row;
        const bool same = row->Parent ? (other.Parent && std::strcmp(other.Parent, row->Parent) == 0) : !other.Parent;
        if (same && other.TabOrder >= 0) siblings.push_back(&control);
    }
    std::sort(siblings.begin(), siblings.end(),
              [](const TControl* a, const TControl* b) { return a->Row->TabOrder < b->Row->TabOrder; });
    const int count = static_cast<int>(siblings.size());
    for (int i = 0; i < count; ++i)
        if (siblings[i]->Handle == from) {
            SetFocus(siblings[((i + (forward ? 1 : -1)) % count + count) % count]->Handle);
            return;
        }
}

bool THSVWin32Window::PreTranslate(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    HWND focus = GetFocus();
    if (!focus || (focus != FWindow && !IsChild(FWindow, focus))) return false;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool altHeld = GetKeyState(VK_MENU) < 0;
    const bool alt = message.message == WM_SYSKEYDOWN || altHeld;
    // F10 comes as a system key without Alt.
    const bool shiftF10 = message.wParam == VK_F10 && shift && !ctrl && !altHeld;
    if ((message.wParam == VK_APPS && !ctrl && !shift && !alt) || shiftF10) {
        // From anywhere: below COPY when it has the focus, else below the
        // sample, which takes no focus.
        HWND at = focus == Control("ButtonCopy") ? Control("ButtonCopy") : Control("BackColor");
        RECT below;
        GetWindowRect(at, &below);
        if (OnContextMenu) Raise([this, at, below] { OnContextMenu(at, POINT{below.left, below.bottom}); });
        return true;
    }
    // #RRGGBB copied from anywhere, the focus staying.
    if (message.wParam == 'C' && ctrl && shift && !alt) {
        Raise(OnCopyHashKey);
        return true;
    }
    const bool paste =
        (message.wParam == 'V' && ctrl && !shift && !alt) || (message.wParam == VK_INSERT && shift && !ctrl && !alt);
    if (paste) {
        Raise(OnPaste);
        return true;
    }
    switch (message.wParam) {
        case VK_TAB:
            if (alt) return false;
            if (ctrl) {
                const int count = static_cast<int>(FPages.size());
                ChoosePage((PageIndex() + (shift ? count - 1 : 1)) % count);
            } else {
                MoveFocus(focus, !shift);
            }
            return true;
        case 'C':
            // The copy button's accelerator: with Alt anywhere, alone where
            // the focus takes no typed text; the focus stays.
            if (ctrl || (!alt && IsClass(focus, L"Edit"))) return false;
            Click(Control("ButtonCopy"));
            return true;
        case 'P':
            // Picking, where the focus takes no typed text, as C copies.
            if (ctrl || alt || shift || IsClass(focus, L"Edit")) return false;
            Raise(OnPickKey);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (alt || !IsButton(focus)) return false;
            MoveAmongSiblings(focus, message.wParam == VK_RIGHT || message.wParam == VK_DOWN);
            return true;
        case VK_RETURN:
            if (!IsPushButton(focus)) return false;
            Click(focus);
            return true;
        default: return false;
    }
}

void THSVWin32Window::Deliver(const MSG& message) {
    if (PreTranslate(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int THSVWin32Window::Run() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) Deliver(message);
    return 0;
}

void THSVWin32Window::Click(HWND control) {
    if (control == Control("ButtonCopy"))
        Raise(OnCopyClick);
    else if (control == Control("ButtonUpdate"))
        Raise(OnUpdateClick);
}

// ---- Closing.

bool THSVWin32Window::Close() {
    if (!Raise(OnCloseQuery)) return false;
    FClosing = true;
    DestroyWindow(FWindow);
    return true;
}

bool THSVWin32Window::QueryEndSession() { return Raise(OnCloseQuery); }

// ---- Drawing.

void THSVWin32Window::DrawLabel(const DRAWITEMSTRUCT& item) {
    const TControl* control = Find(item.hwndItem);
    const TControlRow& row = *control->Row;
    const bool sample = std::strcmp(row.Name, "TextColor") == 0;
    // The label fills its area with its parent's colour.
    HBRUSH fill = sample ? CreateSolidBrush(Rgb(ShownPanelColor())) : FFaceBrush;
    FillRect(item.hDC, &item.rcItem, fill);
    if (sample) DeleteObject(fill);
    std::wstring text(GetWindowTextLengthW(item.hwndItem) + 1, L'\0');
    text.resize(GetWindowTextW(item.hwndItem, text.data(), static_cast<int>(text.size())));
    HGDIOBJ old = SelectObject(item.hDC, control->Font);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, Rgb(sample ? ShownTextColor() : row.Font->Color));
    UINT format = DT_SINGLELINE | DT_TOP;
    format |= row.Alignment == taCenter ? DT_CENTER : row.Alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
    RECT area = item.rcItem;
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &area, format);
    SelectObject(item.hDC, old);
}

void THSVWin32Window::DrawHueStrip(const DRAWITEMSTRUCT& item) {
    const auto* file = reinterpret_cast<const BITMAPFILEHEADER*>(kHueStripBmp);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(kHueStripBmp + sizeof(BITMAPFILEHEADER));
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    StretchDIBits(item.hDC, 0, 0, item.rcItem.right, item.rcItem.bottom, 0, 0, info->bmiHeader.biWidth,
                  std::abs(info->bmiHeader.biHeight), kHueStripBmp + file->bfOffBits, info, DIB_RGB_COLORS, SRCCOPY);
}

LRESULT THSVWin32Window::ColorStatic(HWND control, HDC dc) {
    const TControlRow* row = RowOf(control);
    // The number and code fields are white; the rest take the face colour.
    const bool field = row && row->Kind == TControlKind::MaskEdit;
    SetBkColor(dc, Rgb(field ? clWindow : clBtnFace));
    SetTextColor(dc, Rgb(row && row->Font ? row->Font->Color : clWindowText));
    return reinterpret_cast<LRESULT>(field ? FFieldBrush : FFaceBrush);
}

// ---- Messages.

LRESULT THSVWin32Window::Handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            // A button's BN_CLICKED and a label's STN_CLICKED are the same
            // code: the control tells them apart.
            HWND from = reinterpret_cast<HWND>(lParam);
            if (!from || HIWORD(wParam) != BN_CLICKED) break;
            if (from == Control("TextColor"))
                Raise(OnTextColorClick);
            else
                Click(from);
            return 0;
        }
        case WM_HSCROLL: {
            HWND bar = reinterpret_cast<HWND>(lParam);
            if (!bar) break;
            if (bar == Control("Track_H"))
                Track(LOWORD(wParam));
            else
                Scroll(bar, LOWORD(wParam));
            return 0;
        }
        case WM_NOTIFY: {
            const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
            if (notice->hwndFrom == Control("MainPage") && notice->code == TCN_SELCHANGE) {
                ChoosePage(PageIndex());
                return 0;
            }
            break;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.hwndItem == Control("Image_Hue"))
                DrawHueStrip(item);
            else
                DrawLabel(item);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT: return ColorStatic(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
        case WM_PAINT:
            if (handle == Control("BackColor")) {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(handle, &paint);
                RECT area;
                GetClientRect(handle, &area);
                HBRUSH fill = CreateSolidBrush(Rgb(ShownPanelColor()));
                FillRect(dc, &area, fill);
                DeleteObject(fill);
                DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT);
                EndPaint(handle, &paint);
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
            if (handle == Control("BackColor")) {
                FPanelPressed = true;
                SetCapture(handle);
                return 0;
            }
            break;
        case WM_LBUTTONUP:
            if (handle == Control("BackColor") && FPanelPressed) {
                FPanelPressed = false;
                ReleaseCapture();
                RECT area;
                GetClientRect(handle, &area);
                const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                if (PtInRect(&area, at)) Raise(OnBackColorClick);
                return 0;
            }
            break;
        case WM_CONTEXTMENU: {
            // A child's request comes up to its parent: the caption's to the
            // panel, the copy button's to its page or the window.
            HWND from = reinterpret_cast<HWND>(wParam);
            const bool sample = from == Control("BackColor") || from == Control("TextColor");
            if (!sample && from != Control("ButtonCopy")) break;
            POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            if (lParam == -1) {
                // From the keyboard: below the control.
                RECT area;
                GetWindowRect(from, &area);
                at = {area.left, area.bottom};
            }
            if (OnContextMenu) Raise([this, from, at] { OnContextMenu(from, at); });
            return 0;
        }
        case WM_SYSCOMMAND:
            // Of one size: the system menu's Size and Maximize, or anyone's
            // SC_SIZE and SC_MAXIMIZE, do nothing.
            if (handle == FWindow && ((wParam & 0xFFF0) == SC_SIZE || (wParam & 0xFFF0) == SC_MAXIMIZE)) return 0;
            break;
        case WM_DPICHANGED:
            if (handle == FWindow) {
                ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
                return 0;
            }
            break;
        case WM_CLOSE:
            if (handle == FWindow) {
                Close();
                return 0;
            }
            break;
        case WM_QUERYENDSESSION:
            if (handle == FWindow) return QueryEndSession() ? TRUE : FALSE;
            break;
        case WM_ENDSESSION:
            if (handle == FWindow && wParam) Raise(OnEndSession);
            return 0;
        case WM_DESTROY:
            if (handle == FWindow && FClosing) {
                PostQuitMessage(0);
                Raise(OnClosed);
            }
            break;
        case WM_NCDESTROY:
            SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
            if (handle == FWindow) FWindow = nullptr;
            break;
        default: break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}
