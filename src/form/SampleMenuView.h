#pragma once
// What the sample's menu (TSampleBehaviour) asks of the toolkit, as plain
// values: the menu's items described for the toolkit to build, the clipboard,
// the picker, the note and the message box, the sample's description and the
// translation of its texts. Each toolkit's menu implements it; the tests of
// the behaviour implement it with plain fields.

#include "model/ColorTypes.h"
#include "platform/core/ClipboardResult.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What choosing an item does.
enum class TSampleCommand {
    None,
    CopyHex,  // "#RRGGBB"
    CopyRGB,  // "rgb(R, G, B)"
    CopyHSL,  // "hsl(H, S%, L%)"
    Pick,
    Paste,
    RecentColor,  // the recent colour at the item's Index
    ClearRecent,
    EditBackground,
    EditText,
    CopyOKLCH,    // "oklch(L% C H)"
    FixContrast,  // the nearest colour passing the TContrastLevel at the item's Index
    SeeAs,        // the sample drawn as the TVision at the item's Index sees it
};

// The colours the sample is drawn in while a simulation is shown, in place
// of those it holds.
struct TSampleShownColors {
    TRGBValue Text;
    TRGBValue Background;
};

// One item of the menu. Texts are UTF-8, already translated; each text a
// user chooses carries its access key, the letter after an '&' (unique in
// its menu), which the menu underlines.
struct TSampleMenuItem {
    enum class TKind {
        Command,  // chosen, it runs its command
        Choice,   // one of the marked items: Checked on one of them alone
        Line,     // read, not chosen: never selectable, drawn in the normal text colour
        Submenu,  // opens Items
        Separator,
    };
    TKind Kind = TKind::Command;
    TSampleCommand Command = TSampleCommand::None;
    std::string Text{};
    std::string Shortcut{};  // the window's key for the item, shown beside it; empty when none
    bool Enabled = true;
    bool Checked = false;
    std::optional<TRGBValue> Swatch{};  // a small square of this colour beside the text
    std::size_t Index = 0;              // with RecentColor, FixContrast and SeeAs
    std::string Name{};                 // a name to find the control by, where it has one
    std::vector<TSampleMenuItem> Items{};

    bool operator==(const TSampleMenuItem&) const = default;
};

class TSampleMenuView {
public:
    // The items, in order. The top level always has the same items in the
    // same order; only their texts and states and a submenu's items change.
    // Shown once the menu has asked for them (TSampleBehaviour::UpdateItems),
    // then again whenever they change.
    virtual void ShowItems(const std::vector<TSampleMenuItem>& items) = 0;

    // The clipboard's content replaced by a plain text.
    virtual void SetClipboardText(const std::string& text) = 0;
    // Whether the clipboard may hold a text, known without asking its holder.
    virtual bool ClipboardMayHoldText() const = 0;
    // A text of at most `maxBytes` bytes read from the clipboard as UTF-8;
    // `done` is called once with what was found, at once or later from the
    // event loop, and never after the view is gone. The read may hold the
    // caller up to `waitMilliseconds` for a prompt holder.
    using TClipboardDone = std::function<void(TClipboardResult result, const std::string& text)>;
    virtual void ReadClipboardText(std::size_t maxBytes, int waitMilliseconds, TClipboardDone done) = 0;

    // Starts picking a colour from the screen; the picker answers with
    // TSampleBehaviour::TakePickedColor or PickFailed, or not at all when the
    // pick is cancelled.
    virtual void StartPick() = 0;

    // A short note near the sample that goes by itself, read out as an alert.
    virtual void ShowNote(const std::string& text) = 0;
    // A sentence a screen reader reads out politely, after what it is saying;
    // nothing is drawn.
    virtual void Announce(const std::string& text) = 0;
    // A message in a box over the window, replacing one still open.
    virtual void ShowMessageBox(const std::string& text) = 0;
    // What the sample's tooltip and its accessible description say.
    virtual void ShowSampleDescription(const std::string& toolTip, const std::string& description) = 0;
    // The sample drawn in these colours instead of its own, a preview that
    // changes nothing the window holds; nothing: in its own colours again.
    virtual void ShowSampleColors(const std::optional<TSampleShownColors>& shown) = 0;

    // A text of the code in the user's language (`text` when there is no
    // translation), by the context and source text lupdate extracted.
    virtual std::string Translate(const char* context, const char* text) const = 0;

protected:
    ~TSampleMenuView() = default;
};
