// The sample's menu beyond copy and paste, on a menu of plain values: the
// nearest colours that pass each contrast level and choosing one, the sample
// previewed as a colour-blind eye sees it, the edited colour's name and its
// oklch() form.

#include "FakeSampleMenuView.h"

#include "CaseNames.h"
#include "form/SampleBehaviour.h"
#include "model/ColorText.h"
#include "model/Contrast.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace behaviourtest;
using TKind = TSampleMenuItem::TKind;

namespace {

// An item's text as the menu shows it, its access key's "&" drawn as the
// underline (the keys are checked in SampleMenuAccessKeysTest).
std::string Shown(std::string text) {
    std::erase(text, '&');
    return text;
}

TRGBValue RGBOf(TColor color) { return {GetRValue(color), GetGValue(color), GetBValue(color)}; }
TColor ColorOf(const TRGBValue& rgb) { return RGBToColor(rgb.R, rgb.G, rgb.B); }

// A behaviour on a fake menu for a window whose sliders edit its caption
// (or, when told, its panel); a colour applied becomes the edited colour
// and the edited sample's colour, as the window makes it.
class SamplePassAndSeeTest : public ::testing::Test {
protected:
    TFakeSampleMenuView view;
    TSampleColors colors{{0, 0, 0}, RGBToColor(0, 0, 0), RGBToColor(255, 255, 255), false, false};
    std::vector<TColor> applied;
    TSampleBehaviour sample{view,
                            {.Colors = [this] { return colors; },
                             .Choose = [](bool) {},
                             .Apply =
                                 [this](TColor color) {
                                     applied.push_back(color);
                                     SetEdited(RGBOf(color));
                                 },
                             .ForgetRecent = [] {}}};

    void SetEdited(const TRGBValue& rgb) {
        colors.Edited = rgb;
        (colors.BackgroundEdited ? colors.Background : colors.Text) = ColorOf(rgb);
    }
    void SetPair(const TRGBValue& text, const TRGBValue& background, bool backgroundEdited) {
        colors.Text = ColorOf(text);
        colors.Background = ColorOf(background);
        colors.BackgroundEdited = backgroundEdited;
        colors.Edited = backgroundEdited ? background : text;
        sample.ShowContrast();
    }
    // The item of a name as the menu shows it open, with the Make it pass
    // submenu open too.
    const TSampleMenuItem& Named(const std::string& name) {
        sample.UpdateItems();
        sample.ShowPassingColors();
        for (const TSampleMenuItem& item : view.Shown)
            if (item.Name == name) return item;
        ADD_FAILURE() << "no item named " << name;
        static const TSampleMenuItem none;
        return none;
    }
    std::vector<std::string> Texts(const std::string& name) {
        std::vector<std::string> texts;
        for (const TSampleMenuItem& item : Named(name).Items) texts.push_back(Shown(item.Text));
        return texts;
    }
};

// ------------------------------------------------------------ make it pass

struct PassRow {
    const char* Name;
    TRGBValue Text, Background;
    bool BackgroundEdited;
    // The items, one per level not passed yet, in the order AA, AAA, AA large;
    // an empty Code for a level no colour reaches.
    struct Item {
        TContrastLevel Level;
        const char* Text;
        const char* Code;
    };
    std::vector<Item> Items;
};

void PrintTo(const PassRow& row, std::ostream* os) { *os << row.Name; }

class PassItems : public SamplePassAndSeeTest, public ::testing::WithParamInterface<PassRow> {};

// The codes are those of an independent scan of all 16,777,216 colours
// (OKLab distance, the WCAG ratio unrounded, ties to the smaller code), the
// ratios worked out from WCAG's formula: #3C76CD (ΔE_OK 0.0761, 4.5015:1) is
// also the published answer for #4A90E2 on white at 4.5:1, #2D53B3 gives
// 7.0004:1, and against #777777 #150014 gives 4.5005:1 and #3E292F 3.0002:1. #4A90E2 on white is
// 3.29:1, so it passes AA large already. Against #777777 (relative luminance
// 0.18448) no colour reaches 7:1: black gives 4.69 and white 4.48.
TEST_P(PassItems, OnePerLevelNotPassedWithCodeAndRatio) {
    const PassRow& row = GetParam();
    SetPair(row.Text, row.Background, row.BackgroundEdited);
    const TSampleMenuItem& menu = Named("PassMenu");
    EXPECT_EQ(menu.Kind, TKind::Submenu);
    EXPECT_EQ(menu.Text, "&Make it pass");
    EXPECT_EQ(menu.Enabled, !row.Items.empty());
    ASSERT_EQ(menu.Items.size(), row.Items.size());
    for (std::size_t i = 0; i < row.Items.size(); ++i) {
        SCOPED_TRACE(i);
        const TSampleMenuItem& item = menu.Items[i];
        EXPECT_EQ(item.Command, TSampleCommand::FixContrast);
        EXPECT_EQ(item.Index, static_cast<std::size_t>(row.Items[i].Level));
        EXPECT_EQ(Shown(item.Text), row.Items[i].Text);
        const bool reachable = *row.Items[i].Code != '\0';
        EXPECT_EQ(item.Enabled, reachable);
        if (reachable) {
            ASSERT_TRUE(item.Swatch.has_value());
            EXPECT_EQ(HashText(*item.Swatch, false), row.Items[i].Code);
        } else {
            EXPECT_FALSE(item.Swatch.has_value());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PassItems,
    ::testing::Values(PassRow{"black on white passes every level", {0, 0, 0}, {255, 255, 255}, false, {}},
                      PassRow{"blue text on white",
                              {0x4A, 0x90, 0xE2},
                              {255, 255, 255},
                              false,
                              {{TContrastLevel::AA, "AA: #3C76CD, 4.50:1", "#3C76CD"},
                               {TContrastLevel::AAA, "AAA: #2D53B3, 7.00:1", "#2D53B3"}}},
                      // The panel edited: the caption's colour is the one that stays.
                      PassRow{"blue background under white text",
                              {255, 255, 255},
                              {0x4A, 0x90, 0xE2},
                              true,
                              {{TContrastLevel::AA, "AA: #3C76CD, 4.50:1", "#3C76CD"},
                               {TContrastLevel::AAA, "AAA: #2D53B3, 7.00:1", "#2D53B3"}}},
                      PassRow{"grey on the same grey",
                              {0x77, 0x77, 0x77},
                              {0x77, 0x77, 0x77},
                              false,
                              {{TContrastLevel::AA, "AA: #150014, 4.50:1", "#150014"},
                               {TContrastLevel::AAA, "AAA: no colour reaches 7:1", ""},
                               {TContrastLevel::AALarge, "AA large: #3E292F, 3.00:1", "#3E292F"}}}),
    testsupport::TPrintedCaseName());

TEST_F(SamplePassAndSeeTest, ChoosingAFixSetsTheEditedColourAndRemembersIt) {
    SetPair({0x4A, 0x90, 0xE2}, {255, 255, 255}, false);
    Named("PassMenu");
    sample.Run(TSampleCommand::FixContrast, static_cast<std::size_t>(TContrastLevel::AA));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], RGBToColor(0x3C, 0x76, 0xCD));
    ASSERT_FALSE(sample.RecentColors().Empty());
    EXPECT_TRUE(sample.RecentColors().Items().front() == (TRGBValue{0x3C, 0x76, 0xCD}));
    // The pair passes AA now: its item is gone, AAA's is still there.
    sample.ShowContrast();
    const TSampleMenuItem& menu = Named("PassMenu");
    ASSERT_EQ(menu.Items.size(), 1u);
    EXPECT_EQ(menu.Items[0].Index, static_cast<std::size_t>(TContrastLevel::AAA));
}

// A new pair, shown at a slider's step or when the menu opens, waits for
// the submenu to open: until then it is enabled (a level is not passed)
// but holds no items.
TEST_F(SamplePassAndSeeTest, TheSearchWaitsForTheSubmenuToOpen) {
    Named("PassMenu");
    SetPair({0x4A, 0x90, 0xE2}, {255, 255, 255}, false);
    sample.UpdateItems();
    const TSampleMenuItem* shown = nullptr;
    for (const TSampleMenuItem& item : view.Shown)
        if (item.Name == "PassMenu") shown = &item;
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->Enabled);
    EXPECT_TRUE(shown->Items.empty());
    const int shows = view.ShowCount;
    sample.ShowPassingColors();
    EXPECT_EQ(view.ShowCount, shows + 1);
    sample.ShowPassingColors();  // known already: nothing to show again
    EXPECT_EQ(view.ShowCount, shows + 1);
    EXPECT_EQ(Named("PassMenu").Items.size(), 2u);  // AA and AAA
}

TEST_F(SamplePassAndSeeTest, ALevelNoColourReachesAppliesNothing) {
    SetPair({0x77, 0x77, 0x77}, {0x77, 0x77, 0x77}, false);
    Named("PassMenu");
    sample.Run(TSampleCommand::FixContrast, static_cast<std::size_t>(TContrastLevel::AAA));
    sample.Run(TSampleCommand::FixContrast, 7);  // no such level
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(sample.RecentColors().Empty());
}

TEST_F(SamplePassAndSeeTest, FixCodesInTheCodeFieldsLetterCase) {
    colors.LowerCase = true;
    SetPair({0x4A, 0x90, 0xE2}, {255, 255, 255}, false);
    EXPECT_EQ(Shown(Named("PassMenu").Items.at(0).Text), "AA: #3c76cd, 4.50:1");
}

// ------------------------------------------------------------ see as

TEST_F(SamplePassAndSeeTest, SeeAsOffersEachVisionWithTheOneShownMarked) {
    const TSampleMenuItem& menu = Named("SeeAsMenu");
    EXPECT_EQ(menu.Text, "&See as");
    EXPECT_TRUE(menu.Enabled);
    EXPECT_EQ(Texts("SeeAsMenu"),
              (std::vector<std::string>{"protanopia", "deuteranopia", "tritanopia", "achromatopsia", "normal"}));
    for (const TSampleMenuItem& item : Named("SeeAsMenu").Items) {
        EXPECT_EQ(item.Kind, TKind::Choice);
        EXPECT_EQ(item.Command, TSampleCommand::SeeAs);
        EXPECT_EQ(item.Checked, item.Index == static_cast<std::size_t>(TVision::Normal)) << item.Text;
    }
    sample.Run(TSampleCommand::SeeAs, static_cast<std::size_t>(TVision::Tritanopia));
    for (const TSampleMenuItem& item : Named("SeeAsMenu").Items)
        EXPECT_EQ(item.Checked, Shown(item.Text) == "tritanopia") << item.Text;
}

// Achromatopsia sees the relative luminance: pure red's 0.2126 encodes to
// 127.10, #7F7F7F, which on white gives 1.05 / 0.26 = 4.00:1 where red
// itself gives 1.05 / 0.2626 = 3.99:1; white stays white.
TEST_F(SamplePassAndSeeTest, ASimulationChangesWhatIsShownAndNothingHeld) {
    SetPair({255, 0, 0}, {255, 255, 255}, false);
    EXPECT_FALSE(view.ShownColors.has_value());
    EXPECT_EQ(view.ToolTip, "Contrast 3.99:1 (AA large)");
    const TSampleColors before = colors;
    sample.Run(TSampleCommand::SeeAs, static_cast<std::size_t>(TVision::Achromatopsia));
    EXPECT_EQ(sample.Vision(), TVision::Achromatopsia);
    ASSERT_TRUE(view.ShownColors.has_value());
    EXPECT_TRUE(view.ShownColors->Text == (TRGBValue{0x7F, 0x7F, 0x7F}));
    EXPECT_TRUE(view.ShownColors->Background == (TRGBValue{255, 255, 255}));
    EXPECT_EQ(view.ToolTip, "Contrast 4.00:1 (AA large), as achromatopsia sees it");
    EXPECT_EQ(Named("ContrastLine").Text, view.ToolTip);
    EXPECT_EQ(view.Description,
              "Shown as achromatopsia sees it: text colour 7F7F7F on background colour FFFFFF. "
              "Contrast 4.00:1 (AA large). The text colour is near red, the background colour near white.");
    // Nothing held changes: no colour applied, the copies give the real one.
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(colors.Edited == before.Edited);
    sample.CopyCode();
    EXPECT_EQ(view.Clipboard, "FF0000");
    // The fixes are those of the real pair.
    EXPECT_EQ(Named("PassMenu").Items.size(), 2u);  // AA and AAA; red on white passes AA large

    sample.Run(TSampleCommand::SeeAs, static_cast<std::size_t>(TVision::Normal));
    EXPECT_FALSE(view.ShownColors.has_value());
    EXPECT_EQ(view.ToolTip, "Contrast 3.99:1 (AA large)");
    EXPECT_EQ(view.Description.rfind("Text colour FF0000 on background colour FFFFFF. ", 0), 0u);
}

TEST_F(SamplePassAndSeeTest, ASimulationFollowsTheColours) {
    sample.SeeAs(TVision::Protanopia);
    SetPair({255, 0, 0}, {0x80, 0x80, 0x80}, false);
    ASSERT_TRUE(view.ShownColors.has_value());
    EXPECT_FALSE(view.ShownColors->Text == (TRGBValue{255, 0, 0}));              // red is not seen as red
    EXPECT_TRUE(view.ShownColors->Background == (TRGBValue{0x80, 0x80, 0x80}));  // greys stay grey
    EXPECT_EQ(view.Description.rfind("Shown as protanopia sees it: ", 0), 0u);
}

// ------------------------------------------------------------ name and oklch()

// Every CSS colour names itself; #3A7BD5 is nearest steelblue (#4682B4) by
// CIEDE2000: 5.34, before royalblue's 7.08.
TEST_F(SamplePassAndSeeTest, TheNameLineNamesTheEditedColour) {
    struct Row {
        TRGBValue Edited;
        const char* Line;
    };
    for (const Row& row : {Row{{0x64, 0x95, 0xED}, "≈ cornflowerblue"}, Row{{0x80, 0x80, 0x80}, "≈ gray"},
                           Row{{0x3A, 0x7B, 0xD5}, "≈ steelblue"}}) {
        colors.Edited = row.Edited;
        const TSampleMenuItem& line = Named("NameLine");
        EXPECT_EQ(line.Kind, TKind::Line);
        EXPECT_FALSE(line.Enabled);
        EXPECT_EQ(line.Text, row.Line);
    }
}

// CSS Color 4's oklch() of #3A7BD5 (OKLab L 0.586186, C 0.153274, h 257.2335).
TEST_F(SamplePassAndSeeTest, CopiesTheOKLCHForm) {
    colors.Edited = {0x3A, 0x7B, 0xD5};
    sample.UpdateItems();
    bool found = false;
    for (const TSampleMenuItem& item : view.Shown)
        if (item.Command == TSampleCommand::CopyOKLCH) {
            found = true;
            EXPECT_EQ(Shown(item.Text), "Copy oklch(58.619% 0.15327 257.234)");
        }
    EXPECT_TRUE(found);
    sample.Run(TSampleCommand::CopyOKLCH);
    EXPECT_EQ(view.Clipboard, "oklch(58.619% 0.15327 257.234)");
    ASSERT_FALSE(sample.RecentColors().Empty());
    EXPECT_TRUE(sample.RecentColors().Items().front() == (TRGBValue{0x3A, 0x7B, 0xD5}));
}

// ------------------------------------------------------------ translation

TEST_F(SamplePassAndSeeTest, EveryNewTextGoesThroughTheTranslation) {
    view.MarkTranslations = true;
    SetPair({0x77, 0x77, 0x77}, {0x77, 0x77, 0x77}, false);
    const std::string mark = "TSampleMenu|";
    EXPECT_EQ(Named("PassMenu").Text, mark + "&Make it pass");
    EXPECT_EQ(Shown(Named("PassMenu").Items.at(1).Text), mark + mark + "AAA: no colour reaches 7:1");
    EXPECT_EQ(Named("SeeAsMenu").Text, mark + "&See as");
    EXPECT_EQ(Shown(Named("SeeAsMenu").Items.at(0).Text), mark + "protanopia");
    EXPECT_EQ(Named("NameLine").Text, mark + "≈ gray");
    sample.SeeAs(TVision::Deuteranopia);
    EXPECT_EQ(view.Description.rfind(mark + mark + "Shown as " + mark + "deuteranopia sees it", 0), 0u);
}

}  // namespace
