#pragma once
// The sample's context menu over Win32: the menu TSampleBehaviour describes,
// built as a popup menu each time it opens and shown by TrackPopupMenu; the
// clipboard as Unicode text both ways; the note of a refused paste, a small
// window below the panel that goes after three seconds; the message box; the
// sample's tooltip and accessible description; announcements to screen
// readers (TWin32Announcement); picking from the screen (TWin32ScreenPicker).

#include "form/SampleBehaviour.h"
#include "form/SampleMenuView.h"
#include "form/win32/Win32Announcement.h"
#include "form/win32/Win32ScreenPicker.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TWin32SampleMenu : private TSampleMenuView {
public:
    // `window` owns the menu, its note, its boxes and its tooltip;
    // `background` and `text` are the panel and its caption.
    TWin32SampleMenu(HWND window, HWND background, HWND text, TSampleCalls calls);
    ~TWin32SampleMenu();
    TWin32SampleMenu(const TWin32SampleMenu&) = delete;
    TWin32SampleMenu& operator=(const TWin32SampleMenu&) = delete;

    TSampleBehaviour& Behaviour() { return FBehaviour; }
    // The sample drawn in these colours (See as), or in its own again.
    std::function<void(const std::optional<TSampleShownColors>& shown)> OnShowColors;

    // Builds the menu from the behaviour's items and opens it at a screen
    // point; the item chosen runs.
    void Popup(POINT at);

    // Chooses an item of an open menu: TrackPopupMenu's command, 0 for none.
    // Tests put a chooser in its place.
    static std::function<UINT(HMENU menu, HWND owner, POINT at)> ChooseItem;
    // Shows a message in a box over the window; tests put a recorder in its place.
    static std::function<void(HWND owner, const std::string& text)> ShowMessage;

    // The note's window and its text, while it shows (null otherwise).
    HWND Note() const { return FNote && IsWindowVisible(FNote) ? FNote : nullptr; }
    std::string NoteText() const;
    // The picker, made at the first pick (null until then).
    TWin32ScreenPicker* Picker() const { return FPicker.get(); }
    // Makes the sample's tooltip, once (it is not needed before the window
    // shows); it carries the sample's description given so far.
    void MakeToolTip();
    // The sample's tooltip text, and its window (null until it is made).
    const std::string& ToolTip() const { return FToolTipText; }
    HWND ToolTipWindow() const { return FToolTip; }
    // The live region the announcements fall back to.
    HWND LiveRegion() const { return FAnnouncement.LiveRegion(); }

private:
    // TSampleMenuView on Win32.
    void ShowItems(const std::vector<TSampleMenuItem>& items) override;
    void SetClipboardText(const std::string& text) override;
    bool ClipboardMayHoldText() const override;
    void ReadClipboardText(std::size_t maxBytes, int waitMilliseconds, TClipboardDone done) override;
    void StartPick() override;
    void ShowNote(const std::string& text) override;
    void Announce(const std::string& text) override;
    void ShowMessageBox(const std::string& text) override;
    void ShowSampleDescription(const std::string& toolTip, const std::string& description) override;
    void ShowSampleColors(const std::optional<TSampleShownColors>& shown) override;
    std::string Translate(const char* context, const char* text) const override;

    // Appends the items to a menu; each chosen item's command by its number.
    void AddItems(HMENU menu, const std::vector<TSampleMenuItem>& items);

    HWND FWindow;
    HWND FBackground;
    HWND FText;
    TWin32Announcement FAnnouncement;  // before the behaviour, which may announce
    TSampleBehaviour FBehaviour;
    std::vector<TSampleMenuItem> FItems;                           // as last shown
    std::vector<std::pair<TSampleCommand, std::size_t>> FChoices;  // by menu number - 1
    std::vector<HBITMAP> FSwatches;                                // of the open menu
    std::unique_ptr<TWin32ScreenPicker> FPicker;
    HWND FNote = nullptr;
    HWND FToolTip = nullptr;
    std::string FToolTipText;
};
