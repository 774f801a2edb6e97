/*
 * Joins the sample's behaviour to Win32. The behaviour calls this class through its view
 * interface, and what the user chooses, pastes or picks goes back to the behaviour. Popup turns
 * the items last given to ShowItems into a native menu whose numbers index FChoices, then runs the
 * chosen command once the menu is gone. The note, the tooltip and the picker are each made at
 * first use and then kept. The tooltip's text is stored apart from its window, so it may be set
 * before MakeToolTip runs.
 */
#include "form/win32/Win32SampleMenu.h"

#include "form/win32/Win32Accessibility.h"
#include "form/win32/Win32Clipboard.h"
#include "form/win32/Win32Text.h"
#include "platform/win32/TranslationTable.h"
#include "settings/SettingsFile.h"

#include <commctrl.h>

#include <algorithm>

namespace {

using TKind = TSampleMenuItem::TKind;

// How long the note of a refused paste shows.
constexpr UINT kNoteMilliseconds = 3000;
constexpr UINT_PTR kNoteTimer = 1;

// With TPM_RETURNCMD the call returns the chosen item's number instead of sending WM_COMMAND, and
// 0 when the menu is dismissed.
UINT TrackMenu(HMENU menu, HWND owner, POINT at) {
    return static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
}

void InformationBox(HWND owner, const std::string& text) {
    wchar_t title[64] = {};
    GetWindowTextW(owner, title, 64);
    MessageBoxW(owner, Widen(text).c_str(), title, MB_OK | MB_ICONINFORMATION);
}

// A window timer repeats until it is killed, so it is ended at its first tick. The window is only
// hidden, and the next note uses it again.
void CALLBACK HideNote(HWND note, UINT, UINT_PTR timer, DWORD) {
    KillTimer(note, timer);
    ShowWindow(note, SW_HIDE);
}

// A small square of the colour with a frame, for a recent colour's item.
HBITMAP Swatch(const TRGBValue& rgb) {
    const int side = GetSystemMetrics(SM_CXMENUCHECK);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's DC: a fresh memory DC holds a monochrome bitmap, and one compatible
    // with it would lose the colour.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, side, side);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH fill = CreateSolidBrush(RGB(rgb.R, rgb.G, rgb.B));
    RECT area{0, 0, side, side};
    FillRect(dc, &area, fill);
    FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DeleteObject(fill);
    // The bitmap must leave the DC before the menu can draw it. The caller owns it and deletes it.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

}  // namespace

std::function<UINT(HMENU, HWND, POINT)> TWin32SampleMenu::ChooseItem = TrackMenu;
std::function<void(HWND, const std::string&)> TWin32SampleMenu::ShowMessage = InformationBox;

// FBehaviour is handed this object while the members declared after it, such as FItems and
// FToolTipText, are not yet constructed.
TWin32SampleMenu::TWin32SampleMenu(HWND window, HWND background, HWND text, TSampleCalls calls)
    : FWindow(window),
      FBackground(background),
      FText(text),
      FAnnouncement(window),
      FBehaviour(*this, std::move(calls)) {}

TWin32SampleMenu::~TWin32SampleMenu() {
    if (FNote) DestroyWindow(FNote);
    if (FToolTip) DestroyWindow(FToolTip);
}

void TWin32SampleMenu::MakeToolTip() {
    if (FToolTip) return;
    // On the panel and on its caption, with the text shown so far.
    FToolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0,
                               0, 0, FWindow, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Setting a width also lets the tooltip break its text into several lines.
    SendMessageW(FToolTip, TTM_SETMAXTIPWIDTH, 0, 400);
    std::wstring text = Widen(FToolTipText);
    for (HWND control : {FBackground, FText}) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        // The tool is named by the control's handle, and the tooltip subclasses the control to see
        // its mouse messages, so nothing has to be relayed to it.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = FWindow;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = text.data();
        SendMessageW(FToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void TWin32SampleMenu::Popup(POINT at) {
    FBehaviour.UpdateItems();
    HMENU menu = CreatePopupMenu();
    FChoices.clear();
    AddItems(menu, FItems);
    const UINT chosen = ChooseItem(menu, FWindow, at);
    DestroyMenu(menu);
    // DestroyMenu frees the submenus but not the items' bitmaps, which must outlive the open menu
    // and are deleted here.
    for (HBITMAP swatch : FSwatches) DeleteObject(swatch);
    FSwatches.clear();
    // Numbers start at 1 because 0 means nothing was chosen: number 3 runs FChoices[2].
    if (chosen == 0 || chosen > FChoices.size()) return;
    const auto [command, index] = FChoices[chosen - 1];
    FBehaviour.Run(command, index);
}

// Calls itself for submenus, with one FChoices for the whole tree, so numbers are unique across
// levels. Two plain items, a submenu of two and one more item get 1, 2, 3 and 4, then 5;
// separators and submenu titles take none.
void TWin32SampleMenu::AddItems(HMENU menu, const std::vector<TSampleMenuItem>& items) {
    for (const TSampleMenuItem& item : items) {
        if (item.Kind == TKind::Separator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring text = Widen(item.Text);
        if (item.Kind == TKind::Submenu) {
            HMENU submenu = CreatePopupMenu();
            AddItems(submenu, item.Items);
            AppendMenuW(menu, MF_POPUP | (item.Enabled ? 0 : MF_GRAYED), reinterpret_cast<UINT_PTR>(submenu),
                        text.c_str());
            continue;
        }
        // The window's key for the item, shown as Win32 menus show keys.
        if (!item.Shortcut.empty()) text += L"\t" + Widen(item.Shortcut);
        // A read line is never chosen, and drawn in the normal text colour:
        // disabled without the grey (MF_DISABLED alone, which no MFS_ value
        // names).
        const UINT state = item.Kind == TKind::Line ? MF_DISABLED : item.Enabled ? MFS_ENABLED : MFS_GRAYED;
        // Added before wID is set, so the new size is this item's number. Read lines take a number
        // too.
        FChoices.emplace_back(item.Command, item.Index);
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
        info.fType = item.Kind == TKind::Choice ? MFT_RADIOCHECK : MFT_STRING;
        info.fState = state | (item.Checked ? MFS_CHECKED : 0);
        info.wID = static_cast<UINT>(FChoices.size());
        info.dwTypeData = text.data();
        if (item.Swatch) {
            FSwatches.push_back(Swatch(*item.Swatch));
            info.fMask |= MIIM_BITMAP;
            info.hbmpItem = FSwatches.back();
        }
        // Inserting by position at the current count appends the item.
        InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
    }
}

void TWin32SampleMenu::ShowItems(const std::vector<TSampleMenuItem>& items) { FItems = items; }

void TWin32SampleMenu::SetClipboardText(const std::string& text) { PutClipboardText(FWindow, text); }

bool TWin32SampleMenu::ClipboardMayHoldText() const {
    return IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT);
}

// Each path calls done once, before this returns, so the wait time is not used.
void TWin32SampleMenu::ReadClipboardText(std::size_t maxBytes, int, TClipboardDone done) {
    // The system's clipboard answers at once: the result is known here.
    if (!OpenClipboard(FWindow)) return done(TClipboardResult::NoAnswer, {});
    TClipboardResult result = TClipboardResult::NoText;
    std::string text;
    // The system converts CF_TEXT to this format on request, so plain text is read here too.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // No more than the limit's worth of UTF-16 is read: each unit gives
        // at least one byte of UTF-8.
        const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            // One unit beyond the limit is enough to tell that the text is too long. With maxBytes
            // 10 and 25 units, at most 11 are searched for the terminator; finding none gives
            // length 11, hence TooLong. Six units of two bytes each in UTF-8 pass that test but
            // make 12 bytes, also TooLong.
            const std::size_t limit = std::min(units, maxBytes + 1);
            const std::size_t length = std::find(wide, wide + limit, L'\0') - wide;
            text = Narrow(std::wstring_view(wide, length));
            GlobalUnlock(data);
            result = length > maxBytes || text.size() > maxBytes ? TClipboardResult::TooLong : TClipboardResult::Text;
            if (result == TClipboardResult::TooLong) text.clear();
        }
    }
    // Closed before done runs, so the callback does not hold the clipboard and may open it itself.
    CloseClipboard();
    done(result, text);
}

void TWin32SampleMenu::StartPick() {
    if (!FPicker) {
        FPicker = std::make_unique<TWin32ScreenPicker>();
        FPicker->OnPicked = [this](TColor color) { FBehaviour.TakePickedColor(color); };
        FPicker->CodeText = [this](TColor color) { return FBehaviour.CodeText(color); };
    }
    FPicker->Start();
}

void TWin32SampleMenu::ShowNote(const std::string& text) {
    if (!FNote) {
        FNote = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"STATIC", nullptr,
                                WS_POPUP | WS_BORDER | SS_LEFT, 0, 0, 0, 0, FWindow, nullptr, GetModuleHandleW(nullptr),
                                nullptr);
        SendMessageW(FNote, WM_SETFONT, SendMessageW(FWindow, WM_GETFONT, 0, 0), FALSE);
    }
    const std::wstring wide = Widen(text);
    SetWindowTextW(FNote, wide.c_str());
    // As large as its text on one line, below the panel.
    HDC dc = GetDC(FNote);
    // A DC from GetDC starts with the system font, so the note's own font is selected to measure
    // the text as it will be drawn.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(FNote, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(FNote, dc);
    RECT panel;
    GetWindowRect(FBackground, &panel);
    // The margins leave room for the border: text of 120 by 15 gives a window of 128 by 19.
    // Showing it does not take the activation.
    SetWindowPos(FNote, HWND_TOPMOST, panel.left, panel.bottom + 2, size.cx + 8, size.cy + 4,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Setting the same timer again restarts it, so a note that replaces another shows for its full
    // time.
    SetTimer(FNote, kNoteTimer, kNoteMilliseconds, HideNote);
}

// Gives the last note's text even after the note is hidden, and an empty string before the first
// one.
std::string TWin32SampleMenu::NoteText() const {
    if (!FNote) return {};
    // One more character for the terminator that GetWindowTextW writes; the resize then cuts the
    // string to the characters copied.
    std::wstring text(GetWindowTextLengthW(FNote) + 1, L'\0');
    text.resize(GetWindowTextW(FNote, text.data(), static_cast<int>(text.size())));
    return Narrow(text);
}

void TWin32SampleMenu::Announce(const std::string& text) { FAnnouncement.Announce(Widen(text)); }

void TWin32SampleMenu::ShowMessageBox(const std::string& text) { ShowMessage(FWindow, text); }

void TWin32SampleMenu::ShowSampleColors(const std::optional<TSampleShownColors>& shown) {
    if (OnShowColors) OnShowColors(shown);
}

void TWin32SampleMenu::ShowSampleDescription(const std::string& toolTip, const std::string& description) {
    FToolTipText = toolTip;
    std::wstring wide = Widen(toolTip);
    const std::wstring described = Widen(description);
    for (HWND control : {FBackground, FText}) {
        SetAccessibleDescription(control, described);
        if (!FToolTip) continue;  // it takes the text when it is made
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        // The tooltip finds the tool by hwnd and uId together, so both must match what MakeToolTip
        // registered.
        tool.hwnd = FWindow;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = wide.data();
        SendMessageW(FToolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

std::string TWin32SampleMenu::Translate(const char* context, const char* text) const {
    // The leading :: reaches the global function; without it the member would call itself without
    // end.
    return ::Translate(context, text);
}
