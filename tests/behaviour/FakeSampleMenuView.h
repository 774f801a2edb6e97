#pragma once
// A menu of plain values for the behaviour's tests: the items last shown,
// a clipboard that holds a text (or answers late, when told to hold its
// answer), the picks started, the notes, the messages, the sample's
// description and the colours it is drawn in, and a translation that can
// mark every text it gives or give the texts of a language.

#include "form/SampleMenuView.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace behaviourtest {

class TFakeSampleMenuView : public TSampleMenuView {
public:
    // The items as last shown, and how often they were.
    std::vector<TSampleMenuItem> Shown;
    int ShowCount = 0;

    // The clipboard: what a read finds, whether it says it may hold a text,
    // and whether a read's answer waits until Answer.
    std::string Clipboard;
    TClipboardResult ClipboardResult = TClipboardResult::Text;
    bool MayHoldText = true;
    bool HoldAnswers = false;
    std::vector<TClipboardDone> Waiting;
    int Reads = 0;
    std::size_t ReadLimit = 0;  // the limit the last read asked for
    int ReadWait = -1;          // and how long it would wait

    int Picks = 0;
    std::vector<std::string> Notes, Messages, Announced;
    std::string ToolTip, Description;
    int Descriptions = 0;
    // The colours the sample is drawn in while a simulation is shown.
    std::optional<TSampleShownColors> ShownColors;

    // Every text translated as "<context>|<text>" when set.
    bool MarkTranslations = false;

    // The held reads answered with the clipboard as it is now.
    void Answer() {
        for (TClipboardDone& done : std::exchange(Waiting, {})) done(ClipboardResult, Clipboard);
    }

    void ShowItems(const std::vector<TSampleMenuItem>& items) override {
        Shown = items;
        ++ShowCount;
    }
    void SetClipboardText(const std::string& text) override {
        Clipboard = text;
        ClipboardResult = TClipboardResult::Text;
    }
    bool ClipboardMayHoldText() const override { return MayHoldText; }
    void ReadClipboardText(std::size_t maxBytes, int waitMilliseconds, TClipboardDone done) override {
        ++Reads;
        ReadLimit = maxBytes;
        ReadWait = waitMilliseconds;
        Waiting.push_back(std::move(done));
        if (!HoldAnswers) Answer();
    }
    void StartPick() override { ++Picks; }
    void ShowNote(const std::string& text) override { Notes.push_back(text); }
    void Announce(const std::string& text) override { Announced.push_back(text); }
    void ShowMessageBox(const std::string& text) override { Messages.push_back(text); }
    void ShowSampleDescription(const std::string& toolTip, const std::string& description) override {
        ToolTip = toolTip;
        Description = description;
        ++Descriptions;
    }
    // Translations by context and source text, used when not marking.
    std::map<std::pair<std::string, std::string>, std::string> Translations;

    void ShowSampleColors(const std::optional<TSampleShownColors>& shown) override { ShownColors = shown; }
    std::string Translate(const char* context, const char* text) const override {
        if (MarkTranslations) return std::string(context) + "|" + text;
        const auto found = Translations.find({context, text});
        return found == Translations.end() ? std::string(text) : found->second;
    }
};

}  // namespace behaviourtest
