#pragma once
// The sample's menu and its contrast, as behaviour: copying the colour as
// "#RRGGBB", "rgb(R, G, B)" or "hsl(H, S%, L%)", pasting a colour text,
// picking a colour from the screen, the recent colours, choosing the edited
// colour, and the contrast of the caption on the panel, which is also the
// sample's tooltip and accessible description; beyond them the edited
// colour's name and its oklch() form, the nearest colours that pass each
// contrast level, and the sample previewed as a colour-blind eye sees it.
// It works on any menu that implements TSampleMenuView and uses no toolkit
// of its own; it knows the window only through TSampleCalls.

#include "form/SampleMenuView.h"
#include "model/NearestPassing.h"
#include "model/RecentColors.h"
#include "model/VisionSimulation.h"
#include "platform/core/Color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The colours the menu shows, as they stand when it asks.
struct TSampleColors {
    TRGBValue Edited;       // the colour the sliders edit
    TColor Text;            // the caption's colour
    TColor Background;      // the panel's colour
    bool BackgroundEdited;  // the sliders edit the panel's colour, not the caption's
    bool LowerCase;         // codes are shown in lower case
};

// What the menu reads from the window that shows the sample and asks of it.
struct TSampleCalls {
    std::function<TSampleColors()> Colors;
    // The sliders are to edit the panel's colour (true) or the caption's,
    // chosen the way a click chooses it.
    std::function<void(bool background)> Choose;
    // The element the sliders edit takes a colour and is chosen again.
    std::function<void(TColor color)> Apply;
    // The recent colours' file removed at once, when the list is cleared
    // (none in tests that keep no file).
    std::function<void()> ForgetRecent;
};

class TSampleBehaviour {
public:
    // The context of the menu's texts in the translations.
    static constexpr const char* kTranslationContext = "TSampleMenu";
    // How much of a refused text the note quotes, in UTF-16 units as the
    // translations count.
    static constexpr std::size_t kQuotedLength = 32;
    // How long a paste holds the window for the text: a holder that answers
    // within it is pasted before the next key is taken.
    static constexpr int kPasteWaitMilliseconds = 200;

    TSampleBehaviour(TSampleMenuView& view, TSampleCalls calls);
    TSampleBehaviour(const TSampleBehaviour&) = delete;
    TSampleBehaviour& operator=(const TSampleBehaviour&) = delete;

    // The menu's items as they stand.
    std::vector<TSampleMenuItem> Items() const;
    // The menu is made or opens: its items are shown, the paste item enabled
    // from what is known of the clipboard without its holder and greyed when
    // the text, once it has come, names no colour. From now on every change
    // of the items is shown.
    void UpdateItems();
    // The Make it pass submenu opens: the nearest colours that pass each
    // level are searched for, once per pair of colours, and shown in it.
    void ShowPassingColors();
    // An item chosen.
    void Run(TSampleCommand command, std::size_t index = 0);

    // Writes the contrast into the sample's description and the menu; does
    // nothing while the two colours and the vision shown stay the same.
    void ShowContrast();

    // The vision the sample is drawn for (See as): a preview only. The
    // sample is drawn in the colours that vision sees, the contrast is that
    // of those colours, and the description says so; the colours the window
    // holds, its code and its sliders stay as they are.
    void SeeAs(TVision vision);
    TVision Vision() const { return FVision; }

    // Every way a colour comes in or goes out:
    // Makes `color` the edited colour as a pick does: the element the
    // sliders edit takes it and is chosen again the way a click chooses it.
    void ApplyColor(TColor color);
    // A picked colour: applied, and copied as CopyPickedColor copies it.
    void TakePickedColor(TColor color);
    // A picked colour to the clipboard as "#RRGGBB" in the code field's
    // letter case, and remembered among the recent colours.
    void CopyPickedColor(TColor color);
    // No picker could be reached: the sentence the picker gives, in a box.
    void PickFailed(const std::string& message);
    // Puts a colour first among the recent colours.
    void RememberColor(TColor color);
    // The code as the code field shows it to the clipboard, the edited
    // colour remembered (the copy button, Alt+C, C).
    void CopyCode();
    // The clipboard's text as the edited colour when it names one; otherwise
    // nothing changes and a note near the sample says so. True when taken
    // before the call returns; a text still on its way then is taken (or
    // refused with the note) when it comes, and a paste asked for meanwhile
    // is dropped.
    bool PasteColor();
    // Whether a paste waits for the clipboard's text.
    bool Pasting() const { return FPasting; }

    // The code of a colour as the code field shows it.
    std::string CodeText(TColor color) const;

    // The recent colours, newest first; the settings passes fill and save them.
    TRecentColors& RecentColors() { return FRecent; }
    const TRecentColors& RecentColors() const { return FRecent; }

    // Every text of the menu, the note and the contrast (SampleBehaviour.cpp).
    enum class TSampleText : int;

private:
    TSampleMenuView& FView;
    TSampleCalls FCalls;
    TRecentColors FRecent;
    bool FItemsShown = false;                 // the menu has asked for its items
    bool FPasteEnabled = false;               // the clipboard may name a colour
    bool FPasting = false;                    // a paste's text is on its way
    bool FPasteTaken = false;                 // the last paste's text named a colour
    TColor FShownText = -1, FShownBack = -1;  // the pair the contrast was written for
    TVision FShownVision = TVision::Normal;   // and the vision
    std::string FContrastLine;                // and the line written for it
    TVision FVision = TVision::Normal;        // the vision the sample is drawn for

    // The nearest passing colours of one pair, by TContrastLevel, kept
    // until the pair changes: the search runs once per pair when the
    // submenu opens, not at every showing of the items.
    struct TFixes {
        std::uint32_t Edited = 0, Other = 0;
        bool Known = false;
        std::array<std::optional<TPassingColor>, 3> ByLevel{};
    };
    TFixes FFixes;

    std::string Text(TSampleText text) const;
    void Copy(const std::string& text);
    // A screen reader told which colour a paste or a pick took.
    void AnnounceTaken(TColor color);
    void TakePastedText(TClipboardResult result, const std::string& text);
    std::string RefusalNote(TClipboardResult result, const std::string& text) const;
    void ShowItems();
    // The contrast line of a pair.
    std::string ContrastLine(const TRGBValue& text, const TRGBValue& background) const;
    // The pair's fixes, searched for when not known yet.
    static TRGBValue OtherColor(const TSampleColors& colors);
    bool FixesKnown(const TSampleColors& colors) const;
    const TFixes& Fixes(const TSampleColors& colors);
    TSampleMenuItem PassMenu(const TSampleColors& colors) const;
    TSampleMenuItem SeeAsMenu() const;
    void FixContrast(std::size_t level);
};
