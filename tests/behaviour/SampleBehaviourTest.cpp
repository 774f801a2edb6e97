// The sample's menu as behaviour, on a menu of plain values: its items with
// their texts and states, copy, paste (taken, refused with a note, late),
// the recent colours, the contrast line with its levels, the edit items and
// a picked colour, with no toolkit.

#include "FakeSampleMenuView.h"

#include "CaseNames.h"
#include "form/SampleBehaviour.h"
#include "model/ColorText.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace behaviourtest;
using TKind = TSampleMenuItem::TKind;

namespace {

// Turns a TColor, as the behaviour passes to Apply, into the three channels in which TSampleColors
// keeps the edited colour. Text and Background stay TColor, so only Edited needs it.
TRGBValue RGBOf(TColor color) { return {GetRValue(color), GetGValue(color), GetBValue(color)}; }

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// A behaviour on a fresh fake menu, for a window whose caption is black on
// a white panel and whose sliders edit the caption in #3A7BD5. A colour it
// applies becomes the edited one, as the window makes it.
class SampleBehaviourTest : public ::testing::Test {
protected:
    TFakeSampleMenuView view;
    // The window's state as the behaviour reads it: the edited colour, the text, the background,
    // then both flags off. A test changes a field here and calls the behaviour afterwards, as the
    // change itself tells nobody.
    TSampleColors colors{{0x3A, 0x7B, 0xD5}, RGBToColor(0, 0, 0), RGBToColor(255, 255, 255), false, false};
    // One entry for each call of Choose, true for the background and false for the text, so a test
    // sees both the choices and their order.
    std::vector<bool> chosen;
    // Every colour handed to Apply, in order. An empty list is how the tests show that an action
    // left the edited colour alone.
    std::vector<TColor> applied;
    int forgotten = 0;  // the recent colours' file removed
    // Declared after the view and the values its hooks touch, so they are built before it and
    // destroyed after it. The hooks hold this fixture's address. Colors hands out a copy made at
    // the call, so the behaviour sees a changed field the next time it asks.
    TSampleBehaviour sample{view,
                            {.Colors = [this] { return colors; },
                             .Choose = [this](bool background) { chosen.push_back(background); },
                             .Apply =
                                 [this](TColor color) {
                                     applied.push_back(color);
                                     colors.Edited = RGBOf(color);
                                 },
                             .ForgetRecent = [this] { ++forgotten; }}};

    // The items last shown, opened as a right click opens them.
    const std::vector<TSampleMenuItem>& Opened() {
        // The result refers to the view's own list, not to a copy. A later update shows through
        // it, so a test that compares two states has to copy the first.
        sample.UpdateItems();
        return view.Shown;
    }
    // Looks through the top level alone, so the items inside a submenu, such as ClearRecent, are
    // not found here. Separators are passed over because they carry the command None, as lines and
    // submenus do.
    const TSampleMenuItem& Shown(TSampleCommand command) const {
        for (const TSampleMenuItem& item : view.Shown)
            if (item.Command == command && item.Kind != TKind::Separator) return item;
        // Records the failure without ending the test, then returns an empty item. That item is
        // static, so the reference stays valid after the return and the caller's own checks can
        // still run.
        ADD_FAILURE() << "no item for command " << static_cast<int>(command);
        static const TSampleMenuItem none;
        return none;
    }
    // The item of a name, as last shown.
    const TSampleMenuItem& Named(const std::string& name) const {
        // Lines and submenus all carry the command None, so a name is what tells them apart.
        // Shown() would stop at the first of them.
        for (const TSampleMenuItem& item : view.Shown)
            if (item.Name == name) return item;
        ADD_FAILURE() << "no item named " << name;
        static const TSampleMenuItem none;
        return none;
    }
    // Takes the first submenu from the top. This holds as long as the recent colours stand above
    // "PassMenu" and "SeeAsMenu", which are submenus too.
    const TSampleMenuItem& RecentMenu() const {
        for (const TSampleMenuItem& item : view.Shown)
            if (item.Kind == TKind::Submenu) return item;
        ADD_FAILURE() << "no submenu";
        static const TSampleMenuItem none;
        return none;
    }
    // The codes of the recent colours as the submenu shows them.
    std::vector<std::string> RecentCodes() const {
        std::vector<std::string> codes;
        // The submenu also holds a separator and the clear item; filtering by command leaves just
        // the colours, in the order shown.
        for (const TSampleMenuItem& item : RecentMenu().Items)
            if (item.Command == TSampleCommand::RecentColor) codes.push_back(item.Text);
        return codes;
    }
    // Reads the behaviour's own list instead of the menu, so it works before any menu was opened.
    // The codes come out in upper case whatever LowerCase says, unlike those of RecentCodes().
    std::vector<std::string> RecentCodesRemembered() const {
        std::vector<std::string> codes;
        for (const TRGBValue& rgb : sample.RecentColors().Items()) codes.push_back(RGBText(rgb));
        return codes;
    }
};

// ------------------------------------------------------------ the items

TEST_F(SampleBehaviourTest, NothingIsShownBeforeTheMenuAsks) {
    // Each of these calls changes or uses something the menu would show, yet no list is built
    // until UpdateItems() has been called once. After that, a change such as a remembered colour
    // does update the shown menu.
    sample.ShowContrast();
    sample.RememberColor(RGBToColor(1, 2, 3));
    sample.CopyCode();
    EXPECT_EQ(view.ShowCount, 0);
    EXPECT_EQ(view.Reads, 0);  // nobody asked the clipboard
}

TEST_F(SampleBehaviourTest, ItemsInOrderWithTheirKindsAndStates) {
    sample.ShowContrast();
    const std::vector<TSampleMenuItem>& items = Opened();
    struct Expected {
        TKind Kind;
        TSampleCommand Command;
        const char* Text;
        bool Enabled;
        // A row that leaves this out expects an item without a shortcut, and the loop below checks
        // that too.
        const char* Shortcut = "";
    };
    // The order of the rows is the order of the menu, and the checks by number after the loop rely
    // on it: row 7 is the recent colours, row 12 the contrast line.
    const Expected expected[] = {
        {TKind::Command, TSampleCommand::CopyHex, "&Copy #3A7BD5", true, "Ctrl+Shift+C"},
        {TKind::Command, TSampleCommand::CopyRGB, "Copy &rgb(58, 123, 213)", true},
        {TKind::Command, TSampleCommand::CopyHSL, "Copy &hsl(215, 65%, 53%)", true},
        {TKind::Command, TSampleCommand::CopyOKLCH, "Copy &oklch(58.619% 0.15327 257.234)", true},
        {TKind::Separator, TSampleCommand::None, "", true},
        {TKind::Command, TSampleCommand::Pick, "&Pick from screen", true, "P"},
        {TKind::Command, TSampleCommand::Paste, "P&aste colour", false,
         "Ctrl+V"},                                                        // the clipboard's text names no colour
        {TKind::Submenu, TSampleCommand::None, "R&ecent colours", false},  // none yet
        {TKind::Separator, TSampleCommand::None, "", true},
        {TKind::Choice, TSampleCommand::EditBackground, "Edit &background colour", true},
        {TKind::Choice, TSampleCommand::EditText, "Edit &text colour", true},
        {TKind::Separator, TSampleCommand::None, "", true},
        {TKind::Line, TSampleCommand::None, "Contrast 21.00:1 (AA, AA large, AAA, AAA large)", false},
        {TKind::Submenu, TSampleCommand::None, "&Make it pass", true},  // #3A7BD5 on white fails AA
        {TKind::Submenu, TSampleCommand::None, "&See as", true},
        {TKind::Line, TSampleCommand::None, "≈ steelblue", false},
    };
    // Ends the test on a wrong count, since the loop and the numbered checks below would otherwise
    // read past the end of the list.
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Adds the row's number to any failure in this pass; without it the message would not say
        // which item differs.
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].Kind, expected[i].Kind);
        EXPECT_EQ(items[i].Command, expected[i].Command);
        EXPECT_EQ(items[i].Text, expected[i].Text);
        EXPECT_EQ(items[i].Enabled, expected[i].Enabled);
        EXPECT_EQ(items[i].Shortcut, expected[i].Shortcut);
        // No item of the top level has a swatch; those belong to the colours inside the submenu.
        EXPECT_FALSE(items[i].Swatch.has_value());
    }
    EXPECT_EQ(items[7].Name, "RecentMenu");
    EXPECT_EQ(items[12].Name, "ContrastLine");
    EXPECT_EQ(items[13].Name, "PassMenu");
    EXPECT_EQ(items[14].Name, "SeeAsMenu");
    EXPECT_EQ(items[15].Name, "NameLine");
    // The submenu: no colour yet, then the clear item.
    ASSERT_EQ(items[7].Items.size(), 2u);
    EXPECT_EQ(items[7].Items[0].Kind, TKind::Separator);
    EXPECT_EQ(items[7].Items[1].Command, TSampleCommand::ClearRecent);
    EXPECT_EQ(items[7].Items[1].Text, "&Clear recent colours");
}

TEST_F(SampleBehaviourTest, TheSameTopLevelWhateverTheState) {
    // A copy on purpose: Opened() returns the view's own list, which the second opening replaces.
    // With a reference here the loop would compare the list with itself. Texts, ticks and enabled
    // states may differ between the two, so only kind and command are compared.
    const std::vector<TSampleMenuItem> before = Opened();
    sample.RememberColor(RGBToColor(1, 2, 3));
    colors.BackgroundEdited = true;
    colors.LowerCase = true;
    const std::vector<TSampleMenuItem>& after = Opened();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].Kind, before[i].Kind) << i;
        EXPECT_EQ(after[i].Command, before[i].Command) << i;
    }
}

struct CopyItemsRow {
    const char* Name;
    TRGBValue Edited;
    bool LowerCase;
    // The texts in the order the test reads them: hex, rgb, hsl. LowerCase changes the hex digits
    // alone, the other two forms stay as they are.
    const char* Items[3];
};

// GoogleTest finds this by the row's type, so it has to stay in the same namespace as the struct.
// Failures then show the row's name instead of its raw bytes. The other rows' PrintTo functions
// serve the same end.
void PrintTo(const CopyItemsRow& row, std::ostream* os) { *os << row.Name; }

// Joins the fixture with a row, so each row runs on a new view, a new behaviour and the default
// colours.
class CopyItemsShowTheValues : public SampleBehaviourTest, public ::testing::WithParamInterface<CopyItemsRow> {};

// The forms of CSS Color: #3A7BD5 is rgb(58, 123, 213) and hsl(215, 65%, 53%).
TEST_P(CopyItemsShowTheValues, OfTheEditedColour) {
    colors.Edited = GetParam().Edited;
    colors.LowerCase = GetParam().LowerCase;
    // Comes after the colours are set, because the items' texts are made from the values read at
    // the opening.
    Opened();
    EXPECT_EQ(Shown(TSampleCommand::CopyHex).Text, GetParam().Items[0]);
    EXPECT_EQ(Shown(TSampleCommand::CopyRGB).Text, GetParam().Items[1]);
    EXPECT_EQ(Shown(TSampleCommand::CopyHSL).Text, GetParam().Items[2]);
}

// The hsl text worked out for 58, 123, 213: the lightness is (213 + 58) / 510 = 53%, the
// saturation 155 / 239 = 65%, and with blue the largest the hue is 240 + 60 * (58 - 123) / 155 =
// 214.8, written as 215. Greys have no hue, so white and black show 0 and 0%.
INSTANTIATE_TEST_SUITE_P(
    Colours, CopyItemsShowTheValues,
    ::testing::Values(
        CopyItemsRow{
            "3A7BD5", {58, 123, 213}, false, {"&Copy #3A7BD5", "Copy &rgb(58, 123, 213)", "Copy &hsl(215, 65%, 53%)"}},
        CopyItemsRow{"lower case",
                     {58, 123, 213},
                     true,
                     {"&Copy #3a7bd5", "Copy &rgb(58, 123, 213)", "Copy &hsl(215, 65%, 53%)"}},
        CopyItemsRow{
            "white", {255, 255, 255}, false, {"&Copy #FFFFFF", "Copy &rgb(255, 255, 255)", "Copy &hsl(0, 0%, 100%)"}},
        CopyItemsRow{"black", {0, 0, 0}, true, {"&Copy #000000", "Copy &rgb(0, 0, 0)", "Copy &hsl(0, 0%, 0%)"}}),
    testsupport::TPrintedCaseName());

// ------------------------------------------------------------ copy

struct CopyRow {
    const char* Name;
    TSampleCommand Command;  // None: the copy button
    bool LowerCase;
    // The hex item puts the code with its #, the copy button the bare code as the code field shows
    // it. The two are easily confused, so both are among the rows.
    const char* Clipboard;
};

void PrintTo(const CopyRow& row, std::ostream* os) { *os << row.Name; }

class CopyPutsTheTextAndRemembersTheColour : public SampleBehaviourTest,
                                             public ::testing::WithParamInterface<CopyRow> {};

TEST_P(CopyPutsTheTextAndRemembersTheColour, ByItemOrButton) {
    colors.LowerCase = GetParam().LowerCase;
    // An older colour and an older clipboard text are in place first, so the checks show that the
    // copy replaces the text and puts the edited colour in front of the old one instead of
    // dropping it.
    sample.RememberColor(RGBToColor(1, 2, 3));
    view.Clipboard = "something else";
    if (GetParam().Command == TSampleCommand::None)
        sample.CopyCode();
    else
        sample.Run(GetParam().Command);
    EXPECT_EQ(view.Clipboard, GetParam().Clipboard);
    EXPECT_EQ(RecentCodesRemembered(), (std::vector<std::string>{"3A7BD5", "010203"}));
    EXPECT_TRUE(applied.empty());
}

INSTANTIATE_TEST_SUITE_P(Items, CopyPutsTheTextAndRemembersTheColour,
                         ::testing::Values(CopyRow{"hex", TSampleCommand::CopyHex, false, "#3A7BD5"},
                                           CopyRow{"hex in lower case", TSampleCommand::CopyHex, true, "#3a7bd5"},
                                           CopyRow{"rgb", TSampleCommand::CopyRGB, true, "rgb(58, 123, 213)"},
                                           CopyRow{"hsl", TSampleCommand::CopyHSL, false, "hsl(215, 65%, 53%)"},
                                           CopyRow{"the code", TSampleCommand::None, false, "3A7BD5"},
                                           CopyRow{"the code in lower case", TSampleCommand::None, true, "3a7bd5"}),
                         testsupport::TPrintedCaseName());

// ------------------------------------------------------------ paste

struct PasteRow {
    const char* Name;
    // What the fake reports for the read. The Text below counts only when this is R::Text; the
    // other results lead to a fixed note.
    TClipboardResult Result;
    std::string Text;
    std::optional<TRGBValue> Taken;  // the colour applied, or none
    std::string Note;                // the note of a refusal
};

void PrintTo(const PasteRow& row, std::ostream* os) { *os << row.Name; }

class PasteTakesAColourOrSaysWhyNot : public SampleBehaviourTest, public ::testing::WithParamInterface<PasteRow> {};

TEST_P(PasteTakesAColourOrSaysWhyNot, FromTheClipboard) {
    const PasteRow& row = GetParam();
    view.Clipboard = row.Text;
    view.ClipboardResult = row.Result;
    // True means a colour was taken during the call itself. The fake answers at once unless
    // HoldAnswers is set, so here the result is already final and nothing is left pending.
    EXPECT_EQ(sample.PasteColor(), row.Taken.has_value());
    EXPECT_FALSE(sample.Pasting());
    EXPECT_EQ(view.Reads, 1);
    // The read is bounded in both size and time: the limit keeps a huge text from being fetched,
    // and the wait is the one for a paste, not the 0 the menu uses when it only looks.
    EXPECT_EQ(view.ReadLimit, kMaxColorTextLength);
    EXPECT_EQ(view.ReadWait, TSampleBehaviour::kPasteWaitMilliseconds);
    if (row.Taken) {
        const TRGBValue rgb = *row.Taken;
        EXPECT_EQ(applied, (std::vector<TColor>{RGBToColor(rgb.R, rgb.G, rgb.B)}));
        EXPECT_EQ(RecentCodesRemembered(), (std::vector<std::string>{RGBText(rgb)}));
        EXPECT_TRUE(view.Notes.empty());
        // Said politely; a refusal is the note's alert instead.
        EXPECT_EQ(view.Announced, (std::vector<std::string>{"Colour #" + RGBText(rgb)}));
    } else {
        // A refusal leaves everything as it was: nothing applied, nothing remembered, and one note
        // as the only sign.
        EXPECT_TRUE(applied.empty());
        EXPECT_TRUE(sample.RecentColors().Empty());
        EXPECT_EQ(view.Notes, (std::vector<std::string>{row.Note}));
        EXPECT_TRUE(view.Announced.empty());
    }
    EXPECT_TRUE(view.Messages.empty());  // a note, never a box
}

using R = TClipboardResult;
const std::string kNotAColour = "Not a colour: ";
const std::string kNoColour = "The clipboard holds no colour.";
const std::string kTooLong = "The clipboard's text is too long to be a colour.";
const std::string kNoAnswer = "The program holding the clipboard did not answer.";
// Follows a cut quotation and is not counted in its 32 characters.
const std::string kEllipsis = "\u2026";

// The cuts, counted: "this is a sentence of many words" is exactly 32 characters, so the comma
// goes. 31 x and the single blank made from two also fill 32, and the blank is kept before the
// ellipsis. One x and 15 emoji count 1 + 15 * 2 = 31; a sixteenth would reach 33, so the text
// stops one short instead of splitting a pair. 32 characters stay whole, 33 are cut.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteTakesAColourOrSaysWhyNot,
    ::testing::Values(
        PasteRow{"a code", R::Text, "#3A7BD5", TRGBValue{58, 123, 213}, ""},
        PasteRow{"a name with blanks and a line end", R::Text, "  rebeccapurple\n", TRGBValue{0x66, 0x33, 0x99}, ""},
        PasteRow{"hsl", R::Text, "hsl(270, 50%, 40%)", TRGBValue{0x66, 0x33, 0x99}, ""},
        PasteRow{"a word", R::Text, "hello", std::nullopt, kNotAColour + "hello"},
        PasteRow{"out of range", R::Text, "rgb(256, 0, 0)", std::nullopt, kNotAColour + "rgb(256, 0, 0)"},
        PasteRow{"empty", R::Text, "", std::nullopt, kNoColour},
        PasteRow{"blanks alone", R::Text, " \t\r\n", std::nullopt, kNoColour},
        PasteRow{"no text", R::NoText, "", std::nullopt, kNoColour},
        PasteRow{"too long", R::TooLong, "", std::nullopt, kTooLong},
        PasteRow{"no answer", R::NoAnswer, "", std::nullopt, kNoAnswer},
        // Quoted with its white space made single blanks, as a line.
        PasteRow{"runs of white space", R::Text, "\ta  \t b\nc ", std::nullopt, kNotAColour + "a b c"},
        PasteRow{"no-break and ideographic spaces", R::Text, "a\u00A0\u3000b", std::nullopt, kNotAColour + "a b"},
        // At most 32 characters, then an ellipsis.
        PasteRow{"a long line", R::Text, "this is a sentence of many words, none a colour", std::nullopt,
                 kNotAColour + "this is a sentence of many words" + kEllipsis},
        PasteRow{"32 characters", R::Text, Repeat("x", 32), std::nullopt, kNotAColour + Repeat("x", 32)},
        PasteRow{"33 characters", R::Text, Repeat("x", 33), std::nullopt, kNotAColour + Repeat("x", 32) + kEllipsis},
        PasteRow{"a blank as the 32nd", R::Text, Repeat("x", 31) + "  yy", std::nullopt,
                 kNotAColour + Repeat("x", 31) + " " + kEllipsis},
        PasteRow{"letters of two bytes", R::Text, Repeat("\u00E9", 40), std::nullopt,
                 kNotAColour + Repeat("\u00E9", 32) + kEllipsis},
        // Beyond the BMP a character counts twice, as in UTF-16, and is
        // never cut in half.
        PasteRow{"characters beyond the BMP", R::Text, "x" + Repeat("\U0001F600", 20), std::nullopt,
                 kNotAColour + "x" + Repeat("\U0001F600", 15) + kEllipsis},
        // The quoted text's own % signs stay.
        PasteRow{"percent signs", R::Text, "%2 %1", std::nullopt, kNotAColour + "%2 %1"}),
    testsupport::TPrintedCaseName());

TEST_F(SampleBehaviourTest, PasteOnItsWayIsTakenWhenItComesAndPressesMeanwhileAskNothing) {
    // The fake now keeps its answer until Answer() is called, which stands for a program that is
    // slow to hand over its clipboard.
    view.HoldAnswers = true;
    view.Clipboard = "#3366CC";
    // Each press returns false because no colour has been taken yet, not because one was refused.
    // The first press starts the read; the others find it pending and add none, hence a single
    // read below.
    for (int press = 0; press < 3; ++press) EXPECT_FALSE(sample.PasteColor());
    EXPECT_TRUE(sample.Pasting());
    EXPECT_EQ(view.Reads, 1);
    EXPECT_TRUE(applied.empty());
    // The late answer goes the same way as a prompt one: the colour is applied once, not once per
    // press, and remembered, and the pending state ends.
    view.Answer();
    EXPECT_FALSE(sample.Pasting());
    EXPECT_EQ(applied, (std::vector<TColor>{RGBToColor(0x33, 0x66, 0xCC)}));
    EXPECT_EQ(RecentCodesRemembered(), (std::vector<std::string>{"3366CC"}));
    // The next press asks again.
    view.Clipboard = "nothing";
    // Had the pending state not been cleared, this press would be swallowed and the count would
    // stay at 1.
    EXPECT_FALSE(sample.PasteColor());
    EXPECT_EQ(view.Reads, 2);
    view.Answer();
    EXPECT_EQ(view.Notes, (std::vector<std::string>{kNotAColour + "nothing"}));
}

TEST_F(SampleBehaviourTest, PasteItemRunsAPaste) {
    view.Clipboard = "navy";
    sample.Run(TSampleCommand::Paste);
    EXPECT_EQ(applied, (std::vector<TColor>{RGBToColor(0, 0, 0x80)}));
}

struct PasteItemRow {
    const char* Name;
    // What the view can tell at once, without fetching the text.
    bool MayHoldText;
    TClipboardResult Result;
    const char* Text;
    // Before the text arrives the item follows MayHoldText in every row; afterwards it is enabled
    // only where the text names a colour. A clipboard that may hold text is thus given the benefit
    // of the doubt until the answer.
    bool EnabledBeforeTheText, EnabledAfter;
};

void PrintTo(const PasteItemRow& row, std::ostream* os) { *os << row.Name; }

class PasteItemFollowsTheClipboard : public SampleBehaviourTest, public ::testing::WithParamInterface<PasteItemRow> {};

TEST_P(PasteItemFollowsTheClipboard, WithoutWaitingForIt) {
    const PasteItemRow& row = GetParam();
    view.MayHoldText = row.MayHoldText;
    view.ClipboardResult = row.Result;
    view.Clipboard = row.Text;
    // Holds the answer back so that the item can be checked in both states, before and after the
    // text is known.
    view.HoldAnswers = true;
    Opened();
    EXPECT_EQ(view.ReadWait, 0);  // the menu never waits
    EXPECT_EQ(Shown(TSampleCommand::Paste).Enabled, row.EnabledBeforeTheText);
    view.Answer();
    // The menu is not opened again here: the answer itself has to update the items already shown.
    EXPECT_EQ(Shown(TSampleCommand::Paste).Enabled, row.EnabledAfter);
    EXPECT_TRUE(applied.empty());  // looking pastes nothing
    EXPECT_TRUE(view.Notes.empty());
}

INSTANTIATE_TEST_SUITE_P(Clipboards, PasteItemFollowsTheClipboard,
                         ::testing::Values(PasteItemRow{"nobody holds it", false, R::NoText, "", false, false},
                                           PasteItemRow{"a colour", true, R::Text, "#abc", true, true},
                                           PasteItemRow{"a word", true, R::Text, "hello", true, false},
                                           PasteItemRow{"too long", true, R::TooLong, "", true, false},
                                           PasteItemRow{"a silent holder", true, R::NoAnswer, "", true, false}),
                         testsupport::TPrintedCaseName());

// ------------------------------------------------------------ recent

TEST_F(SampleBehaviourTest, RecentColoursNewestFirstDistinctAndEightAtMost) {
    // Opened first because remembering a colour updates the menu only once it has been shown.
    Opened();
    EXPECT_FALSE(RecentMenu().Enabled);
    const int shows = view.ShowCount;
    sample.RememberColor(RGBToColor(0, 0, 1));
    EXPECT_GT(view.ShowCount, shows);  // shown as soon as it changes
    EXPECT_TRUE(RecentMenu().Enabled);
    sample.RememberColor(RGBToColor(0, 0, 2));
    sample.RememberColor(RGBToColor(0, 0, 1));  // moves to the front
    EXPECT_EQ(RecentCodes(), (std::vector<std::string>{"000001", "000002"}));
    // Adds eight more colours to the two there. 3 to 8 fill the list to eight, 9 pushes out
    // 000002, which had become the oldest when 000001 moved to the front, and 10 pushes out
    // 000001. That leaves 10 down to 3.
    for (int level = 3; level <= 10; ++level) sample.RememberColor(RGBToColor(0, 0, level));
    EXPECT_EQ(RecentCodes(), (std::vector<std::string>{"00000A", "000009", "000008", "000007", "000006", "000005",
                                                       "000004", "000003"}));
    // In the letter case of the code field, each with its swatch and place.
    colors.LowerCase = true;
    // Changing the letter case alone redraws nothing; remembering a colour rebuilds the texts, and
    // all of them take the new case. The list was full, so 000003 drops out.
    sample.RememberColor(RGBToColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(RecentCodes().front(), "abcdef");
    const std::vector<TSampleMenuItem>& items = RecentMenu().Items;
    // The eight colours, then the separator and the clear item. The checks below index up to the
    // last of these, so a wrong count ends the test here.
    ASSERT_EQ(items.size(), TRecentColors::kCapacity + 2);
    for (std::size_t i = 0; i < TRecentColors::kCapacity; ++i) {
        // The place is what Run() takes along with RecentColor, so it has to match the order of
        // the remembered list.
        EXPECT_EQ(items[i].Index, i);
        ASSERT_TRUE(items[i].Swatch.has_value());
        EXPECT_TRUE(*items[i].Swatch == sample.RecentColors().Items()[i]) << i;
    }
    EXPECT_TRUE(*items[0].Swatch == (TRGBValue{0xAB, 0xCD, 0xEF}));
    EXPECT_EQ(items[TRecentColors::kCapacity].Kind, TKind::Separator);
    EXPECT_EQ(items[TRecentColors::kCapacity + 1].Command, TSampleCommand::ClearRecent);
}

TEST_F(SampleBehaviourTest, ChoosingARecentColourAppliesItAndLeavesTheOrder) {
    sample.RememberColor(RGBToColor(0x12, 0x34, 0x56));
    sample.RememberColor(RGBToColor(0x65, 0x43, 0x21));
    Opened();
    // Place 1 is the older of the two, as the newest stands at 0. Choosing it applies the colour
    // without remembering it again; otherwise it would move to the front and the places would
    // shift.
    sample.Run(TSampleCommand::RecentColor, 1);
    EXPECT_EQ(applied, (std::vector<TColor>{RGBToColor(0x12, 0x34, 0x56)}));
    EXPECT_EQ(RecentCodesRemembered(), (std::vector<std::string>{"654321", "123456"}));
    // A place beyond the list does nothing.
    sample.Run(TSampleCommand::RecentColor, 2);
    EXPECT_EQ(applied.size(), 1u);
}

TEST_F(SampleBehaviourTest, ClearingEmptiesTheListAndGreysTheSubmenu) {
    sample.RememberColor(RGBToColor(0x12, 0x34, 0x56));
    Opened();
    EXPECT_TRUE(RecentMenu().Enabled);
    EXPECT_EQ(forgotten, 0);
    // The hook and the shown submenu both follow within this call, without another opening. The
    // emptied submenu is greyed although its clear item is still in it.
    sample.Run(TSampleCommand::ClearRecent);
    EXPECT_EQ(forgotten, 1);  // at once, not at the close
    EXPECT_TRUE(sample.RecentColors().Empty());
    EXPECT_TRUE(RecentCodes().empty());
    EXPECT_FALSE(RecentMenu().Enabled);
}

// ------------------------------------------------------------ contrast

struct ContrastRow {
    const char* Name;
    TRGBValue Text, Background;
    // One text for three places: the tool tip, the menu's line and the middle of the description.
    const char* Line;
    const char* Names;  // the CSS names of the two colours
};

void PrintTo(const ContrastRow& row, std::ostream* os) { *os << row.Name; }

class ContrastLineAndLevels : public SampleBehaviourTest, public ::testing::WithParamInterface<ContrastRow> {};

// WCAG 2.x: #777777 has the relative luminance 0.18448, so white on it gives
// 1.05 / 0.23448 = 4.478 and it on black 0.23448 / 0.05 = 4.690; the ratio
// is written with two decimals cut, not rounded. The levels need 4.5 (AA),
// 3 (AA large), 7 (AAA) and 4.5 (AAA large).
TEST_P(ContrastLineAndLevels, InTheDescriptionAndTheMenu) {
    const ContrastRow& row = GetParam();
    colors.Text = RGBToColor(row.Text.R, row.Text.G, row.Text.B);
    colors.Background = RGBToColor(row.Background.R, row.Background.G, row.Background.B);
    Opened();
    // The tool tip and the description are written by this call, the menu's line belongs to the
    // items shown by the opening above. All have to agree.
    sample.ShowContrast();
    EXPECT_EQ(view.ToolTip, row.Line);
    EXPECT_EQ(view.Description, "Text colour " + RGBText(row.Text) + " on background colour " +
                                    RGBText(row.Background) + ". " + row.Line + ". " + row.Names);
    EXPECT_EQ(Named("ContrastLine").Text, row.Line);
    EXPECT_FALSE(Named("ContrastLine").Enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ContrastLineAndLevels,
    ::testing::Values(ContrastRow{"black on white",
                                  {0, 0, 0},
                                  {255, 255, 255},
                                  "Contrast 21.00:1 (AA, AA large, AAA, AAA large)",
                                  "The text colour is near black, the background colour near white."},
                      ContrastRow{"white on black",
                                  {255, 255, 255},
                                  {0, 0, 0},
                                  "Contrast 21.00:1 (AA, AA large, AAA, AAA large)",
                                  "The text colour is near white, the background colour near black."},
                      ContrastRow{"grey on white",
                                  {0x77, 0x77, 0x77},
                                  {255, 255, 255},
                                  "Contrast 4.47:1 (AA large)",
                                  "The text colour is near gray, the background colour near white."},
                      ContrastRow{"black on grey",
                                  {0, 0, 0},
                                  {0x77, 0x77, 0x77},
                                  "Contrast 4.68:1 (AA, AA large, AAA large)",
                                  "The text colour is near black, the background colour near gray."},
                      ContrastRow{"equal colours",
                                  {0x3A, 0x7B, 0xD5},
                                  {0x3A, 0x7B, 0xD5},
                                  "Contrast 1.00:1 (no level)",
                                  "The text colour is near steelblue, the background colour near steelblue."}),
    testsupport::TPrintedCaseName());

TEST_F(SampleBehaviourTest, ContrastIsWrittenOnlyWhenTheColoursChange) {
    // The first call writes; the second finds the same text and background colour and leaves the
    // description alone, so the count stays at 1.
    sample.ShowContrast();
    sample.ShowContrast();
    EXPECT_EQ(view.Descriptions, 1);
    colors.Edited = {1, 2, 3};  // the edited colour alone changes nothing here
    sample.ShowContrast();
    EXPECT_EQ(view.Descriptions, 1);
    colors.Text = RGBToColor(0x77, 0x77, 0x77);
    sample.ShowContrast();
    EXPECT_EQ(view.Descriptions, 2);
    EXPECT_EQ(view.ToolTip, "Contrast 4.47:1 (AA large)");
}

// ------------------------------------------------------------ edit items, pick

TEST_F(SampleBehaviourTest, EditItemsChooseAndMarkTheEditedColour) {
    Opened();
    EXPECT_TRUE(Shown(TSampleCommand::EditText).Checked);
    EXPECT_FALSE(Shown(TSampleCommand::EditBackground).Checked);
    // The hook in this fixture only records the choice and does not change BackgroundEdited. The
    // tick therefore moves only after the flag is set by hand and the menu opened again.
    sample.Run(TSampleCommand::EditBackground);
    sample.Run(TSampleCommand::EditText);
    EXPECT_EQ(chosen, (std::vector<bool>{true, false}));
    colors.BackgroundEdited = true;
    Opened();
    EXPECT_TRUE(Shown(TSampleCommand::EditBackground).Checked);
    EXPECT_FALSE(Shown(TSampleCommand::EditText).Checked);
}

TEST_F(SampleBehaviourTest, PickItemStartsThePicker) {
    // Only starts the picker. The outcome comes in later, through TakePickedColor() or
    // PickFailed(), so no colour is applied yet.
    sample.Run(TSampleCommand::Pick);
    EXPECT_EQ(view.Picks, 1);
    EXPECT_TRUE(applied.empty());
}

struct PickRow {
    const char* Name;
    bool LowerCase;
    // The hex form with its #, in the letter case of the code field. The announcement carries the
    // same text.
    const char* Clipboard;  // as it is after the pick
};

void PrintTo(const PickRow& row, std::ostream* os) { *os << row.Name; }

class PickedColour : public SampleBehaviourTest, public ::testing::WithParamInterface<PickRow> {};

TEST_P(PickedColour, IsAppliedAndRemembered) {
    colors.LowerCase = GetParam().LowerCase;
    // Both the clipboard and the list hold something beforehand, so the checks can tell a replaced
    // text and a colour put in front from a first entry.
    view.Clipboard = "before";
    sample.RememberColor(RGBToColor(1, 2, 3));
    sample.TakePickedColor(RGBToColor(0xE5, 0xFF, 0x33));
    EXPECT_EQ(applied, (std::vector<TColor>{RGBToColor(0xE5, 0xFF, 0x33)}));
    EXPECT_EQ(RecentCodesRemembered(), (std::vector<std::string>{"E5FF33", "010203"}));
    EXPECT_EQ(view.Clipboard, GetParam().Clipboard);
    // A screen reader hears which colour was taken, as it was copied.
    EXPECT_EQ(view.Announced, (std::vector<std::string>{std::string("Colour ") + GetParam().Clipboard}));
    EXPECT_TRUE(view.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, PickedColour,
                         ::testing::Values(PickRow{"upper case", false, "#E5FF33"},
                                           PickRow{"lower case", true, "#e5ff33"}),
                         testsupport::TPrintedCaseName());

TEST_F(SampleBehaviourTest, FailedPickSaysSoInABoxAndChangesNothing) {
    // The reason is shown word for word, and as a message, where a refused paste leaves a note.
    sample.PickFailed("No picker here.");
    EXPECT_EQ(view.Messages, (std::vector<std::string>{"No picker here."}));
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(sample.RecentColors().Empty());
}

TEST_F(SampleBehaviourTest, CodeTextAsTheCodeFieldShowsIt) {
    // The bare code without a #. The letter case is asked for at each call, so the changed flag
    // below takes effect without any update of the menu.
    EXPECT_EQ(sample.CodeText(RGBToColor(0xAB, 0xCD, 0xEF)), "ABCDEF");
    colors.LowerCase = true;
    EXPECT_EQ(sample.CodeText(RGBToColor(0xAB, 0xCD, 0xEF)), "abcdef");
}

// ------------------------------------------------------------ translation

TEST_F(SampleBehaviourTest, EveryTextGoesThroughTheTranslationButCodesAndNames) {
    // The fake now puts the context and a bar before every text it translates. A text without that
    // mark did not go through the translation, and one with two marks went through it in nested
    // steps.
    view.MarkTranslations = true;
    sample.RememberColor(RGBToColor(0x12, 0x34, 0x56));
    sample.ShowContrast();
    const std::vector<TSampleMenuItem>& items = Opened();
    const std::string mark = std::string(TSampleBehaviour::kTranslationContext) + "|";
    EXPECT_EQ(mark, "TSampleMenu|");  // the context of translations/*.ts
    // The code is put into the text after the translation, so one mark stands before the whole and
    // none before the code.
    EXPECT_EQ(items[0].Text, mark + "&Copy #3A7BD5");
    EXPECT_EQ(Shown(TSampleCommand::Pick).Text, mark + "&Pick from screen");
    EXPECT_EQ(items[0].Shortcut, mark + "Ctrl+Shift+C");
    EXPECT_EQ(Shown(TSampleCommand::Paste).Shortcut, mark + "Ctrl+V");
    EXPECT_EQ(Shown(TSampleCommand::Pick).Shortcut, "P");  // the same key in every language
    EXPECT_EQ(RecentMenu().Text, mark + "R&ecent colours");
    EXPECT_EQ(RecentCodes(), (std::vector<std::string>{"123456"}));
    EXPECT_EQ(RecentMenu().Items.back().Text, mark + "&Clear recent colours");
    EXPECT_EQ(Shown(TSampleCommand::EditText).Text, mark + "Edit &text colour");
    // The line and each level's name are translated separately, hence a mark at the start and one
    // before each of the four levels, while the ratio has none of its own.
    EXPECT_EQ(Named("ContrastLine").Text,
              mark + "Contrast 21.00:1 (" + mark + "AA, " + mark + "AA large, " + mark + "AAA, " + mark + "AAA large)");
    // The description and the colours' names joined as two sentences.
    EXPECT_EQ(view.Description.rfind(mark + mark + "Text colour 000000 on background colour FFFFFF. " + mark, 0), 0u);
    view.Clipboard = "nothing";
    sample.PasteColor();
    // The note is marked once, at its start; the quoted clipboard text goes in untranslated.
    EXPECT_EQ(view.Notes, (std::vector<std::string>{mark + "Not a colour: nothing"}));
}

}  // namespace
