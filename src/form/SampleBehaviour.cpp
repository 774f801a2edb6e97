// What the sample's menu does: its items and their texts, copy, paste, pick,
// the recent colours and the contrast, with every text in the user's language.

#include "form/SampleBehaviour.h"

#include "model/CSSColor4Text.h"
#include "model/ColorName.h"
#include "model/ColorText.h"
#include "model/Contrast.h"

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

// lupdate finds the texts by this mark; without Qt it marks and does nothing.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

enum class TSampleBehaviour::TSampleText : int {
    CopyHex,   // %1 the colour as #RRGGBB
    CopyForm,  // %1 the colour in another of its forms, whose first letter is the access key
    Paste,
    Pick,
    Recent,
    ClearRecent,
    EditBackground,
    EditText,
    Contrast,  // %1 the ratio, %2 the levels passed
    NoLevel,
    LevelAA,
    LevelAALarge,
    LevelAAA,
    LevelAAALarge,
    Description,  // %1 the text colour's code, %2 the background's, %3 the contrast line
    NoColor,
    NotAColor,  // %1 the start of the refused text
    TooLong,
    NoAnswer,
    Taken,       // %1 the colour's #RRGGBB, said when a paste or a pick takes it
    CopyHexKey,  // the window's keys shown beside the items
    PasteKey,
    Name,  // %1 the edited colour's CSS name
    PassMenu,
    Fix,    // %1 the level, %2 the code of the colour that passes it, %3 the ratio it gives
    NoFix,  // %1 the level, %2 its least ratio
    SeeAs,
    Protanopia,
    Deuteranopia,
    Tritanopia,
    Achromatopsia,
    NormalVision,
    Names,          // %1 the text colour's CSS name, %2 the background's
    Simulated,      // %1 the vision, %2 and %3 the colours shown, %4 their contrast line
    SimulatedLine,  // %1 the contrast line of the colours shown, %2 the vision
    Sentences,      // %1 a description ending in the contrast line, %2 the names
};

namespace {

using TText = TSampleBehaviour::TSampleText;
using TKind = TSampleMenuItem::TKind;

// Shown in the user's language where marked; the names of the levels and the
// copied rgb() code stay as they are. Each item a user chooses has its access
// key after an '&', unique in its menu in every language: the top level takes
// C, R, H, P, A, E, B and T in English; a further "Copy &%1" takes the first
// letter of its code.
const char* const kSampleTexts[] = {
    QT_TRANSLATE_NOOP("TSampleMenu", "&Copy %1"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Copy &%1"),
    QT_TRANSLATE_NOOP("TSampleMenu", "P&aste colour"),
    QT_TRANSLATE_NOOP("TSampleMenu", "&Pick from screen"),
    QT_TRANSLATE_NOOP("TSampleMenu", "R&ecent colours"),
    QT_TRANSLATE_NOOP("TSampleMenu", "&Clear recent colours"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Edit &background colour"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Edit &text colour"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Contrast %1:1 (%2)"),
    QT_TRANSLATE_NOOP("TSampleMenu", "no level"),
    QT_TRANSLATE_NOOP("TSampleMenu", "AA"),
    QT_TRANSLATE_NOOP("TSampleMenu", "AA large"),
    QT_TRANSLATE_NOOP("TSampleMenu", "AAA"),
    QT_TRANSLATE_NOOP("TSampleMenu", "AAA large"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Text colour %1 on background colour %2. %3"),
    QT_TRANSLATE_NOOP("TSampleMenu", "The clipboard holds no colour."),
    QT_TRANSLATE_NOOP("TSampleMenu", "Not a colour: %1"),
    QT_TRANSLATE_NOOP("TSampleMenu", "The clipboard's text is too long to be a colour."),
    QT_TRANSLATE_NOOP("TSampleMenu", "The program holding the clipboard did not answer."),
    QT_TRANSLATE_NOOP("TSampleMenu", "Colour %1"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Ctrl+Shift+C"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Ctrl+V"),
    QT_TRANSLATE_NOOP("TSampleMenu", "≈ %1"),
    QT_TRANSLATE_NOOP("TSampleMenu", "&Make it pass"),
    QT_TRANSLATE_NOOP("TSampleMenu", "%1: %2, %3:1"),
    QT_TRANSLATE_NOOP("TSampleMenu", "%1: no colour reaches %2:1"),
    QT_TRANSLATE_NOOP("TSampleMenu", "&See as"),
    QT_TRANSLATE_NOOP("TSampleMenu", "protanopia"),
    QT_TRANSLATE_NOOP("TSampleMenu", "deuteranopia"),
    QT_TRANSLATE_NOOP("TSampleMenu", "tritanopia"),
    QT_TRANSLATE_NOOP("TSampleMenu", "achromatopsia"),
    QT_TRANSLATE_NOOP("TSampleMenu", "normal"),
    QT_TRANSLATE_NOOP("TSampleMenu", "The text colour is near %1, the background colour near %2."),
    QT_TRANSLATE_NOOP("TSampleMenu", "Shown as %1 sees it: text colour %2 on background colour %3. %4"),
    QT_TRANSLATE_NOOP("TSampleMenu", "%1, as %2 sees it"),
    QT_TRANSLATE_NOOP("TSampleMenu", "%1. %2"),
};
// The pick's key is the same letter in every language.
constexpr const char* kPickKey = "P";
static_assert(std::size(kSampleTexts) == static_cast<std::size_t>(TText::Sentences) + 1, "one text per TSampleText");

// Access keys for a submenu whose texts are made from values (the levels'
// names and codes, the visions' names, which the description uses too): the
// first Latin letter of each text not yet taken in the submenu, or, where a
// text has none free (a Japanese name), the first free letter after it in
// brackets, as Japanese menus write their keys.
void GiveAccessKeys(std::vector<TSampleMenuItem>& items) {
    std::string taken;
    const auto free = [&taken](char c) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return std::isalpha(static_cast<unsigned char>(c)) && upper >= 'A' && upper <= 'Z' &&
               taken.find(upper) == std::string::npos;
    };
    for (TSampleMenuItem& item : items) {
        if (item.Kind == TKind::Separator || item.Kind == TKind::Line) continue;
        std::size_t at = 0;
        while (at < item.Text.size() && !free(item.Text[at])) ++at;
        if (at < item.Text.size()) {
            taken += static_cast<char>(std::toupper(static_cast<unsigned char>(item.Text[at])));
            item.Text.insert(at, "&");
            continue;
        }
        for (char c = 'A'; c <= 'Z'; ++c)
            if (free(c)) {
                taken += c;
                item.Text += std::string("(&") + c + ")";
                break;
            }
    }
}

// The levels a colour can be made to pass, in the menu's order (that of
// TContrastLevel, whose value is the item's Index), with their names and
// least ratios as the menu writes them.
struct TFixLevel {
    TContrastLevel Level;
    TText Name;
    const char* Ratio;
};
constexpr TFixLevel kFixLevels[] = {
    {TContrastLevel::AA, TText::LevelAA, "4.5"},
    {TContrastLevel::AAA, TText::LevelAAA, "7"},
    {TContrastLevel::AALarge, TText::LevelAALarge, "3"},
};

// The visions of the See as submenu in its order, with their names.
struct TVisionItem {
    TVision Vision;
    TText Name;
};
constexpr TVisionItem kVisions[] = {
    {TVision::Protanopia, TText::Protanopia}, {TVision::Deuteranopia, TText::Deuteranopia},
    {TVision::Tritanopia, TText::Tritanopia}, {TVision::Achromatopsia, TText::Achromatopsia},
    {TVision::Normal, TText::NormalVision},
};

// `pattern` with %1, %2 ... replaced by the arguments in one pass, so that an
// argument's own % signs stay as they are.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t number = static_cast<std::size_t>(next - '0');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= args.size()) {
            out += *(args.begin() + (number - 1));
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

TRGBValue RGBOf(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// The colour a clipboard text names, if any.
std::optional<TRGBValue> ColorIn(TClipboardResult result, const std::string& text) {
    if (result != TClipboardResult::Text) return std::nullopt;
    return ParseColorText(text);
}

// The next character of UTF-8 text at `at`, which it moves past; a byte that
// starts no valid sequence is U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length != 0 && at + length <= text.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
        valid = (byte(at + i) & 0xC0) == 0x80;
        c = c << 6 | (byte(at + i) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += length;
    return c;
}

void AppendCharacter(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[length] | (c >> (6 * (length - 1))));
    for (int i = length - 2; i >= 0; --i) out += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
}

// White space as Unicode counts it (the separators and the ASCII and Latin-1
// controls that space text).
bool IsSpace(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The start of a refused text as the note quotes it: white space at the ends
// dropped and each run of it inside made one blank, at most `length` UTF-16
// units (never half a character), an ellipsis where it was cut.
std::string QuotedStart(std::string_view text, std::size_t length) {
    std::string out;
    std::size_t units = 0;
    bool blank = false;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCharacter(text, at);
        if (IsSpace(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            if (units + 1 > length) return out + "\u2026";
            out += ' ';
            ++units;
            blank = false;
        }
        const std::size_t cUnits = c > 0xFFFF ? 2 : 1;
        if (units + cUnits > length) return out + "\u2026";
        AppendCharacter(out, c);
        units += cUnits;
    }
    return out;
}

}  // namespace

TSampleBehaviour::TSampleBehaviour(TSampleMenuView& view, TSampleCalls calls) : FView(view), FCalls(std::move(calls)) {}

std::string TSampleBehaviour::Text(TSampleText text) const {
    return FView.Translate(kTranslationContext, kSampleTexts[static_cast<int>(text)]);
}

std::vector<TSampleMenuItem> TSampleBehaviour::Items() const {
    const TSampleColors colors = FCalls.Colors();
    const std::string copyForm = Text(TText::CopyForm);
    const auto command = [](TSampleCommand id, std::string text, bool enabled = true, std::string keys = {}) {
        return TSampleMenuItem{.Command = id, .Text = std::move(text), .Shortcut = std::move(keys), .Enabled = enabled};
    };
    const auto choice = [](TSampleCommand id, std::string text, bool checked) {
        return TSampleMenuItem{.Kind = TKind::Choice, .Command = id, .Text = std::move(text), .Checked = checked};
    };
    const TSampleMenuItem separator{.Kind = TKind::Separator};

    TSampleMenuItem recent{
        .Kind = TKind::Submenu, .Text = Text(TText::Recent), .Enabled = !FRecent.Empty(), .Name = "RecentMenu"};
    const std::vector<TRGBValue>& colours = FRecent.Items();
    for (std::size_t i = 0; i < colours.size(); ++i)
        recent.Items.push_back({.Command = TSampleCommand::RecentColor,
                                .Text = ::CodeText(colours[i], colors.LowerCase),
                                .Swatch = colours[i],
                                .Index = i});
    recent.Items.push_back(separator);
    recent.Items.push_back(command(TSampleCommand::ClearRecent, Text(TText::ClearRecent)));

    return {
        command(TSampleCommand::CopyHex, Format(Text(TText::CopyHex), {HashText(colors.Edited, colors.LowerCase)}),
                true, Text(TText::CopyHexKey)),
        command(TSampleCommand::CopyRGB, Format(copyForm, {RGBFunctionText(colors.Edited)})),
        command(TSampleCommand::CopyHSL, Format(copyForm, {HSLFunctionText(colors.Edited)})),
        command(TSampleCommand::CopyOKLCH, Format(copyForm, {OKLCHFunctionText(colors.Edited)})),
        separator,
        // The ways a colour comes in. The copy items above are never greyed,
        // so that the pick keeps its place for the keyboard.
        command(TSampleCommand::Pick, Text(TText::Pick), true, kPickKey),
        command(TSampleCommand::Paste, Text(TText::Paste), FPasteEnabled, Text(TText::PasteKey)),
        std::move(recent),
        separator,
        // The mark shows which colour the sliders edit now.
        choice(TSampleCommand::EditBackground, Text(TText::EditBackground), colors.BackgroundEdited),
        choice(TSampleCommand::EditText, Text(TText::EditText), !colors.BackgroundEdited),
        separator,
        // The contrast is read, not chosen.
        TSampleMenuItem{.Kind = TKind::Line, .Text = FContrastLine, .Enabled = false, .Name = "ContrastLine"},
        PassMenu(colors),
        SeeAsMenu(),
        // The edited colour's name is read too.
        TSampleMenuItem{.Kind = TKind::Line,
                        .Text = Format(Text(TText::Name), {NearestColorName(colors.Edited)}),
                        .Enabled = false,
                        .Name = "NameLine"},
    };
}

// The colour that stays is the sample colour not edited.
TRGBValue TSampleBehaviour::OtherColor(const TSampleColors& colors) {
    return RGBOf(colors.BackgroundEdited ? colors.Text : colors.Background);
}

bool TSampleBehaviour::FixesKnown(const TSampleColors& colors) const {
    return FFixes.Known && FFixes.Edited == PackRGB(colors.Edited) && FFixes.Other == PackRGB(OtherColor(colors));
}

const TSampleBehaviour::TFixes& TSampleBehaviour::Fixes(const TSampleColors& colors) {
    if (FixesKnown(colors)) return FFixes;
    const TRGBValue other = OtherColor(colors);
    const std::uint32_t edited = PackRGB(colors.Edited), kept = PackRGB(other);
    FFixes = {.Edited = edited, .Other = kept, .Known = true};
    for (const TFixLevel& level : kFixLevels)
        FFixes.ByLevel[static_cast<std::size_t>(level.Level)] = NearestPassingColor(colors.Edited, other, level.Level);
    return FFixes;
}

// One item for each level the pair does not pass yet: the nearest colour
// that passes it, or a greyed line when none does; greyed when it passes
// every level. Until the submenu opens for the pair (ShowPassingColors) it
// has no items: the search runs when they are seen, neither at every step
// of a slider nor when the menu opens.
TSampleMenuItem TSampleBehaviour::PassMenu(const TSampleColors& colors) const {
    const double ratio = ContrastRatio(RelativeLuminance(colors.Edited), RelativeLuminance(OtherColor(colors)));
    bool failsOne = false;
    for (const TFixLevel& level : kFixLevels) failsOne = failsOne || ratio < RequiredRatio(level.Level);
    TSampleMenuItem menu{
        .Kind = TKind::Submenu, .Text = Text(TText::PassMenu), .Enabled = failsOne, .Name = "PassMenu"};
    if (!failsOne || !FixesKnown(colors)) return menu;
    const TFixes& fixes = FFixes;
    const TRGBValue edited = UnpackRGB(fixes.Edited);
    for (const TFixLevel& level : kFixLevels) {
        const std::size_t index = static_cast<std::size_t>(level.Level);
        const std::optional<TPassingColor>& fix = fixes.ByLevel[index];
        if (fix && fix->Color == edited) continue;  // passed already
        if (!fix) {
            menu.Items.push_back({.Command = TSampleCommand::FixContrast,
                                  .Text = Format(Text(TText::NoFix), {Text(level.Name), level.Ratio}),
                                  .Enabled = false,
                                  .Index = index});
            continue;
        }
        const TContrast contrast = ContrastOf(fix->Color, UnpackRGB(fixes.Other));
        menu.Items.push_back(
            {.Command = TSampleCommand::FixContrast,
             .Text = Format(Text(TText::Fix),
                            {Text(level.Name), HashText(fix->Color, colors.LowerCase), contrast.RatioText()}),
             .Swatch = fix->Color,
             .Index = index});
    }
    GiveAccessKeys(menu.Items);
    return menu;
}

void TSampleBehaviour::ShowPassingColors() {
    const TSampleColors colors = FCalls.Colors();
    if (FixesKnown(colors)) return;
    Fixes(colors);
    ShowItems();
}

TSampleMenuItem TSampleBehaviour::SeeAsMenu() const {
    TSampleMenuItem menu{.Kind = TKind::Submenu, .Text = Text(TText::SeeAs), .Name = "SeeAsMenu"};
    for (const TVisionItem& vision : kVisions)
        menu.Items.push_back({.Kind = TKind::Choice,
                              .Command = TSampleCommand::SeeAs,
                              .Text = Text(vision.Name),
                              .Checked = vision.Vision == FVision,
                              .Index = static_cast<std::size_t>(vision.Vision)});
    GiveAccessKeys(menu.Items);
    return menu;
}

void TSampleBehaviour::FixContrast(std::size_t level) {
    const TFixes& fixes = Fixes(FCalls.Colors());
    if (level >= fixes.ByLevel.size() || !fixes.ByLevel[level]) return;
    const TRGBValue rgb = fixes.ByLevel[level]->Color;
    const TColor color = RGBToColor(rgb.R, rgb.G, rgb.B);
    // A set like any other: the sliders and the code follow, and the colour
    // joins the recent ones.
    ApplyColor(color);
    RememberColor(color);
}

void TSampleBehaviour::SeeAs(TVision vision) {
    FVision = vision;
    ShowContrast();
    ShowItems();
}

void TSampleBehaviour::ShowItems() {
    if (FItemsShown) FView.ShowItems(Items());
}

void TSampleBehaviour::UpdateItems() {
    FItemsShown = true;
    // Enabled from what is known at once; greyed when the text has come and
    // names no colour. The menu never waits for it.
    FPasteEnabled = FView.ClipboardMayHoldText();
    ShowItems();
    FView.ReadClipboardText(kMaxColorTextLength, 0, [this](TClipboardResult result, const std::string& text) {
        FPasteEnabled = ColorIn(result, text).has_value();
        ShowItems();
    });
}

void TSampleBehaviour::Run(TSampleCommand command, std::size_t index) {
    const TSampleColors colors = FCalls.Colors();
    switch (command) {
        case TSampleCommand::CopyHex: Copy(HashText(colors.Edited, colors.LowerCase)); break;
        case TSampleCommand::CopyRGB: Copy(RGBFunctionText(colors.Edited)); break;
        case TSampleCommand::CopyHSL: Copy(HSLFunctionText(colors.Edited)); break;
        case TSampleCommand::Pick: FView.StartPick(); break;
        case TSampleCommand::Paste: PasteColor(); break;
        case TSampleCommand::RecentColor:
            if (index < FRecent.Items().size()) {
                const TRGBValue rgb = FRecent.Items()[index];
                ApplyColor(RGBToColor(rgb.R, rgb.G, rgb.B));
            }
            break;
        case TSampleCommand::ClearRecent:
            FRecent.Clear();
            if (FCalls.ForgetRecent) FCalls.ForgetRecent();  // the history goes at once, not at the close
            ShowItems();
            break;
        case TSampleCommand::EditBackground: FCalls.Choose(true); break;
        case TSampleCommand::EditText: FCalls.Choose(false); break;
        case TSampleCommand::CopyOKLCH: Copy(OKLCHFunctionText(colors.Edited)); break;
        case TSampleCommand::FixContrast: FixContrast(index); break;
        case TSampleCommand::SeeAs:
            for (const TVisionItem& vision : kVisions)
                if (static_cast<std::size_t>(vision.Vision) == index) SeeAs(vision.Vision);
            break;
        case TSampleCommand::None: break;
    }
}

void TSampleBehaviour::ShowContrast() {
    const TSampleColors colors = FCalls.Colors();
    const TColor text = ColorToRGB(colors.Text);
    const TColor back = ColorToRGB(colors.Background);
    if (text == FShownText && back == FShownBack && FVision == FShownVision) return;
    FShownText = text;
    FShownBack = back;
    FShownVision = FVision;
    const TRGBValue textRGB = RGBOf(text), backRGB = RGBOf(back);
    const std::string names = Format(Text(TText::Names), {NearestColorName(textRGB), NearestColorName(backRGB)});
    if (FVision == TVision::Normal) {
        FContrastLine = ContrastLine(textRGB, backRGB);
        FView.ShowSampleColors(std::nullopt);
        // A screen reader hears the sample's two colours, their contrast and
        // their names.
        FView.ShowSampleDescription(
            FContrastLine,
            Format(Text(TText::Sentences),
                   {Format(Text(TText::Description), {RGBText(textRGB), RGBText(backRGB), FContrastLine}), names}));
    } else {
        // The colours shown and their contrast are the simulation's; the
        // names stay those of the colours held.
        const TRGBValue seenText = SeenWith(FVision, textRGB), seenBack = SeenWith(FVision, backRGB);
        std::string vision;
        for (const TVisionItem& item : kVisions)
            if (item.Vision == FVision) vision = Text(item.Name);
        const std::string line = ContrastLine(seenText, seenBack);
        FContrastLine = Format(Text(TText::SimulatedLine), {line, vision});
        FView.ShowSampleColors(TSampleShownColors{.Text = seenText, .Background = seenBack});
        FView.ShowSampleDescription(
            FContrastLine,
            Format(Text(TText::Sentences),
                   {Format(Text(TText::Simulated), {vision, RGBText(seenText), RGBText(seenBack), line}), names}));
    }
    ShowItems();
}

std::string TSampleBehaviour::ContrastLine(const TRGBValue& text, const TRGBValue& background) const {
    const TContrast contrast = ContrastOf(text, background);
    std::string levels;
    for (const auto& [passed, level] :
         {std::pair{contrast.AA, TText::LevelAA}, std::pair{contrast.AALarge, TText::LevelAALarge},
          std::pair{contrast.AAA, TText::LevelAAA}, std::pair{contrast.AAALarge, TText::LevelAAALarge}})
        if (passed) levels += (levels.empty() ? "" : ", ") + Text(level);
    return Format(Text(TText::Contrast), {contrast.RatioText(), levels.empty() ? Text(TText::NoLevel) : levels});
}

void TSampleBehaviour::ApplyColor(TColor color) { FCalls.Apply(color); }

void TSampleBehaviour::TakePickedColor(TColor color) {
    ApplyColor(color);
    AnnounceTaken(color);
    CopyPickedColor(color);
}

void TSampleBehaviour::AnnounceTaken(TColor color) {
    FView.Announce(Format(Text(TText::Taken), {HashText(RGBOf(color), FCalls.Colors().LowerCase)}));
}

void TSampleBehaviour::CopyPickedColor(TColor color) {
    FView.SetClipboardText(HashText(RGBOf(color), FCalls.Colors().LowerCase));
    RememberColor(color);
}

void TSampleBehaviour::PickFailed(const std::string& message) { FView.ShowMessageBox(message); }

void TSampleBehaviour::RememberColor(TColor color) {
    FRecent.Add(RGBOf(color));
    ShowItems();
}

void TSampleBehaviour::Copy(const std::string& text) {
    FView.SetClipboardText(text);
    FRecent.Add(FCalls.Colors().Edited);
    ShowItems();
}

void TSampleBehaviour::CopyCode() {
    const TSampleColors colors = FCalls.Colors();
    Copy(::CodeText(colors.Edited, colors.LowerCase));
}

std::string TSampleBehaviour::CodeText(TColor color) const {
    return ::CodeText(RGBOf(color), FCalls.Colors().LowerCase);
}

bool TSampleBehaviour::PasteColor() {
    // A press while the text is on its way asks for nothing more.
    if (FPasting) return false;
    FPasting = true;
    FPasteTaken = false;
    FView.ReadClipboardText(kMaxColorTextLength, kPasteWaitMilliseconds,
                            [this](TClipboardResult result, const std::string& text) { TakePastedText(result, text); });
    return !FPasting && FPasteTaken;
}

void TSampleBehaviour::TakePastedText(TClipboardResult result, const std::string& text) {
    FPasting = false;
    const std::optional<TRGBValue> rgb = ColorIn(result, text);
    FPasteTaken = rgb.has_value();
    if (!rgb) {
        FView.ShowNote(RefusalNote(result, text));
        return;
    }
    const TColor color = RGBToColor(rgb->R, rgb->G, rgb->B);
    ApplyColor(color);
    AnnounceTaken(color);
    RememberColor(color);
}

// Why a clipboard text is not taken.
std::string TSampleBehaviour::RefusalNote(TClipboardResult result, const std::string& text) const {
    switch (result) {
        case TClipboardResult::TooLong: return Text(TText::TooLong);
        case TClipboardResult::NoAnswer: return Text(TText::NoAnswer);
        case TClipboardResult::NoText: return Text(TText::NoColor);
        case TClipboardResult::Text: break;
    }
    const std::string refused = QuotedStart(text, kQuotedLength);
    if (refused.empty()) return Text(TText::NoColor);
    return Format(Text(TText::NotAColor), {refused});
}
