#pragma once
// The program's one window over Win32's standard controls: a tab control
// with four pages, a track bar, scroll bars, read-only edits, labels, a
// panel, push buttons, check boxes and the hue strip, made from the layout's
// rows (form/HSVFormLayout.h) scaled to the window's dpi (form/LayoutScale.h:
// every control's place and size, the client area, the fonts, the tabs'
// width). It keeps the event rules of the controls itself, at the level of
// their messages, and reports the events below; it implements THSVFormView,
// the plain values the window's behaviour reads and writes. Screen readers
// are told what the Linux window tells them (Win32Accessibility.h): each
// row's accessible name in the user's language, a slider's position in its
// unit, a field's text as the program wrote it.
//
// The window is of one size: neither resized nor maximised (the style has no
// thick frame nor maximise box, the system menu's Size and Maximize are
// greyed, and SC_SIZE and SC_MAXIMIZE do nothing).
//
// WM_DPICHANGED lays every control out again at the new dpi and puts the
// window where the system suggests, at the size of the layout at that dpi.
//
// Event rules:
// - The track bar reports every scroll notification of the user's action,
//   except a TB_ENDTRACK that follows another (Wine sends two per mouse
//   action); a position set by the program reports nothing.
// - The scroll bars are stepped and clamped here (a line 1, a page their
//   LargeChange, the ends 0 and Max, the thumb where it is dragged) and
//   report only a real change; a position set by the program reports nothing.
// - Keys (PreTranslate): Tab and Shift+Tab walk one list of the whole window
//   (each container followed by its children in their tab order, stopping at
//   visible tab stops); on a button or a check box the arrow keys move to the
//   next or previous control of the same parent in tab order, with
//   wrap-around, the controls Tab skips included; Ctrl+Tab and Ctrl+Shift+Tab
//   choose the next and the previous page from anywhere; Alt+C anywhere, and
//   C where the focus takes no typed text, click the copy button without
//   moving the focus; Enter clicks a focused push button; the Menu key and
//   Shift+F10 on the copy button ask for the sample's menu; Ctrl+V and
//   Shift+Insert paste anywhere.
// - Close, Alt+F4 and the system menu ask OnCloseQuery; an exception from it
//   is shown in the error box and the window stays. WM_QUERYENDSESSION asks
//   it too and answers FALSE after a refusal; WM_ENDSESSION runs OnEndSession
//   at once.
// - No exception crosses the window procedure: each is shown in the error
//   box (ShowErrorBox) and the program goes on.

#include "form/HSVFormLayout.h"
#include "form/HSVFormView.h"
#include "form/LayoutScale.h"
#include "form/SampleMenuView.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

class TFontMaker;

class THSVWin32Window : public THSVFormView {
public:
    // Makes the window and its controls from the rows, hidden.
    THSVWin32Window();
    ~THSVWin32Window();
    THSVWin32Window(const THSVWin32Window&) = delete;
    THSVWin32Window& operator=(const THSVWin32Window&) = delete;

    HWND Handle() const { return FWindow; }
    // The dpi the controls are laid out at: the window's own when it was
    // made, then the one each WM_DPICHANGED gives.
    int Dpi() const { return FDpi; }
    // The control of a row by its name (the tab sheets' pages included).
    HWND Control(const std::string& name) const;

    // The events; an empty one is not called.
    std::function<void()> OnPageChange;           // after the new page is shown
    std::function<void(TSlider)> OnSliderChange;  // Track_H and the scroll bars
    std::function<void()> OnCopyClick;            // ButtonCopy
    std::function<void()> OnUpdateClick;          // ButtonUpdate
    std::function<void()> OnBackColorClick;       // the panel outside its caption
    std::function<void()> OnTextColorClick;       // the caption TextColor
    std::function<void()> OnCloseQuery;           // throws to keep the window open
    std::function<void()> OnEndSession;           // the session ends now
    // The sample's menu asked for: a right click on the panel, its caption or
    // the copy button (at the pointer), the Menu key or Shift+F10 on the copy
    // button (below it); `at` in screen coordinates.
    std::function<void(HWND control, POINT at)> OnContextMenu;
    std::function<void()> OnPaste;        // Ctrl+V or Shift+Insert anywhere in the window
    std::function<void()> OnCopyHashKey;  // Ctrl+Shift+C anywhere in the window
    std::function<void()> OnPickKey;      // P where the focus takes no typed text
    // Runs after the window is destroyed by a granted close.
    std::function<void()> OnClosed;
    // Runs once, when the window has been shown and painted the first time:
    // what the first frame does not need is made then.
    std::function<void()> OnFirstPainted;

    // Shows an error: the message, a full stop added by the rule of
    // NeedsFullStop, titled "Tintora", the error icon, one OK, owned by the
    // window. Tests put a recorder in its place.
    static std::function<void(HWND owner, const std::string& message)> ShowErrorBox;
    // What the error box says of an exception: a refused write in the user's
    // language, every message with the full stop NeedsFullStop asks for.
    static std::string ErrorText(const std::exception& error);

    // Shows the window (not activating it when `activate` is false).
    void Show(bool activate = true);
    // A message of the loop before it is dispatched: the window's keyboard
    // rules. True when it was handled and must not be dispatched.
    bool PreTranslate(const MSG& message);
    // Handles one message as the loop does: PreTranslate, then translated
    // and dispatched.
    void Deliver(const MSG& message);
    // The message loop, until the window is destroyed.
    int Run();

    // The page shown, by its index (HSV, RGB, settings, information).
    int PageIndex() const;
    // Shows a page from the program: OnPageChange is not raised.
    void SetPageIndex(int index);
    // The code field's text as it shows it.
    std::string CodeShown() const;
    // A field's text as it shows it.
    std::string FieldShown(TField field) const;
    bool Topmost() const;

    // THSVFormView.
    int SliderPosition(TSlider slider) const override;
    void SetSliderPosition(TSlider slider, int position) override;
    void SetFieldText(TField field, const std::string& text) override;
    void SetCodeLowerCase(bool lowerCase) override;
    TColor SampleColor(TSample sample) const override;
    void SetSampleColor(TSample sample, TColor color) override;
    // The sample drawn in other colours than it holds, or in its own again
    // (nullopt): a preview that changes no colour the window holds.
    void SetSamplePreview(const std::optional<TSampleShownColors>& shown);
    // The colours the panel and the caption are drawn in.
    TColor ShownPanelColor() const;
    TColor ShownTextColor() const;
    bool OptionTicked(TOption option) const override;
    void SetOptionTicked(TOption option, bool ticked) override;
    TPage ActivePage() const override;
    int WindowLeft() const override;
    int WindowTop() const override;
    void SetWindowPosition(int left, int top) override;
    void SetTopmost(bool topmost) override;

    // A text on the clipboard in both of its text forms, as COPY puts the
    // code there; a clipboard another program holds takes nothing.
    void SetClipboardText(const std::string& text);

    // The controls' event rules, reached from the window procedures.
    LRESULT Handle(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct TControl {
        const TControlRow* Row;
        HWND Handle;
        HFONT Font;  // owned when not the window's
    };

    HWND FWindow = nullptr;
    int FDpi = kLayoutDpi;
    HFONT FWindowFont = nullptr;
    std::vector<TControl> FControls;
    std::map<std::string, std::size_t> FByName;
    std::vector<HWND> FPages;
    std::vector<HWND> FTabList;  // the Tab walk, every windowed control in order
    HBRUSH FFaceBrush = nullptr;
    HBRUSH FFieldBrush = nullptr;
    TColor FPanelColor = clBtnFace;
    TColor FTextColor = clBlack;
    std::optional<TSampleShownColors> FPreview;  // what the sample is drawn in instead (See as)
    bool FCodeLowerCase = false;
    std::string FCodeText;
    std::map<HWND, std::string> FWritten;  // what the program wrote in each field, in its letter case
    bool FLastWasEndTrack = false;
    bool FClosing = false;  // a granted close is destroying the window
    bool FPanelPressed = false;
    bool FPainted = false;  // shown and painted once

    void Create();
    HWND CreateControl(const TControlRow& row, HWND parent, TFontMaker& fonts);
    // What a control's size takes from its font: a label stored without a
    // size is as large as its caption, the tabs as high as the font makes them.
    // `made` says the control was just made (never fitted before).
    void FitToFont(const TControl& control, bool made);
    void PlacePages();
    // The client area of the layout at FDpi; at `at` (screen coordinates) when given.
    void SizeWindow(const POINT* at = nullptr);
    void ChangeDpi(int dpi, const RECT& suggested);
    void BuildTabList();
    void MakeAccessible();
    std::wstring FieldValue(HWND field) const;
    const TControl* Find(HWND handle) const;
    HWND SliderHandle(TSlider slider) const;
    HWND FieldHandle(TField field) const;
    HWND OptionHandle(TOption option) const;
    const TControlRow* RowOf(HWND handle) const;

    void ShowPage(int index);
    void ChoosePage(int index);  // as the user does: shown, then OnPageChange
    void Scroll(HWND bar, int code);
    void Track(int code);
    void Click(HWND control);
    bool Close();
    bool QueryEndSession();
    void DrawLabel(const DRAWITEMSTRUCT& item);
    void DrawHueStrip(const DRAWITEMSTRUCT& item);
    LRESULT ColorStatic(HWND control, HDC dc);
    void MoveFocus(HWND from, bool forward);
    void MoveAmongSiblings(HWND from, bool forward);
    // Runs an event; an exception is shown in the error box.
    bool Raise(const std::function<void()>& event);
};
