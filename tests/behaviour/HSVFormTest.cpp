// The window's behaviour on a window of plain values: what each handler does
// to the colour model, the controls and the settings file, with no toolkit.
// Sliders the program moves report back at once, so a feedback into the
// model would show.

#include "FakeHSVFormView.h"
#include "FakeSampleMenuView.h"

#include "CaseNames.h"
#include "DefaultSettingsFile.h"
#include "RefusedWrite.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <random>
#include <string>

using namespace behaviourtest;
using TSlider = THSVFormView::TSlider;
using TField = THSVFormView::TField;
using TPage = THSVFormView::TPage;
using TOption = THSVFormView::TOption;
using TSample = THSVFormView::TSample;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A behaviour made on a fresh fake window and a model of its own, with its
// settings file in a folder of the test's own; the sample's menu reads the
// window's colours as the Qt window gives them.
class HSVFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        do folder = temp / ("tintora-behaviour-" + std::to_string(random()));
        while (!std::filesystem::create_directory(folder));
        settings = folder / kSettingsFileName;
        OverrideSettingsPath(settings.string());
        sample = std::make_unique<TSampleBehaviour>(
            menu, TSampleCalls{.Colors =
                                   [this] {
                                       const bool background =
                                           form && form->ColorTarget() == THSVForm::kColorTargetBackground;
                                       return TSampleColors{{model.R(), model.G(), model.B()},
                                                            view.Sample(TSample::Text),
                                                            view.Sample(TSample::Background),
                                                            background,
                                                            form && form->RGBLowerCase()};
                                   },
                               .Choose = [](bool) {},
                               .Apply = [](TColor) {},
                               .ForgetRecent = [] {}});
        form = std::make_unique<THSVForm>(view, *sample, model);
        view.Form = form.get();
    }
    void TearDown() override {
        form.reset();
        sample.reset();
        OverrideSettingsPath("");
        std::error_code ignored;
        std::filesystem::permissions(settings, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(folder, ignored);
    }

    bool ModelIs(int r, int g, int b, int h, int s, int v) const {
        return model.R() == r && model.G() == g && model.B() == b && model.H() == h && model.S() == s && model.V() == v;
    }

    std::filesystem::path folder, settings;
    TFakeHSVFormView view;
    TFakeSampleMenuView menu;
    TColorModel model;
    std::unique_ptr<TSampleBehaviour> sample;
    std::unique_ptr<THSVForm> form;
};

TEST_F(HSVFormTest, MakingItRefreshesTheViewOnceOnTheModelsColour) {
    EXPECT_EQ(view.Writes(TField::Code), 1);
    EXPECT_EQ(view.Field(TField::Code), "000000");
    EXPECT_EQ(view.Sample(TSample::Text), clBlack);
    EXPECT_EQ(view.Field(TField::H), "0");
    EXPECT_EQ(view.Writes(TField::R), 0);  // the page not shown
    EXPECT_EQ(menu.Descriptions, 1);
}

// A slider's move: the three positions of its page go to the model, and the
// code, the edited colour and the page's number fields follow. Colours from
// the HSV and RGB definitions of the named colours.
struct SliderCase {
    const char* Name;
    TPage Page;
    TSlider Sliders[3];
    int Positions[3];
    const char* Code;
    const char* FieldTexts[3];  // the plain texts the edit masks pad
};

const SliderCase kSliderCases[] = {
    {"red", TPage::HSV, {TSlider::H, TSlider::S, TSlider::V}, {0, 200, 200}, "FF0000", {"0", "100", "100"}},
    {"lime", TPage::HSV, {TSlider::H, TSlider::S, TSlider::V}, {120, 200, 200}, "00FF00", {"120", "100", "100"}},
    {"blue", TPage::HSV, {TSlider::H, TSlider::S, TSlider::V}, {240, 200, 200}, "0000FF", {"240", "100", "100"}},
    {"hue 360 is red",
     TPage::HSV,
     {TSlider::H, TSlider::S, TSlider::V},
     {360, 200, 200},
     "FF0000",
     {"360", "100", "100"}},
    {"white", TPage::HSV, {TSlider::H, TSlider::S, TSlider::V}, {0, 0, 200}, "FFFFFF", {"0", "0", "100"}},
    {"teal", TPage::RGB, {TSlider::R, TSlider::G, TSlider::B}, {0, 128, 128}, "008080", {"0", "128", "128"}},
    {"orange", TPage::RGB, {TSlider::R, TSlider::G, TSlider::B}, {255, 165, 0}, "FFA500", {"255", "165", "0"}},
};

void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.Name; }

class SliderEventTest : public HSVFormTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderEventTest, ReachesTheModelAndTheFields) {
    const SliderCase& c = GetParam();
    view.Page = c.Page;
    view.Slider(c.Sliders[0]) = c.Positions[0];
    view.Slider(c.Sliders[1]) = c.Positions[1];
    view.MoveSlider(c.Sliders[2], c.Positions[2]);

    EXPECT_EQ(view.Field(TField::Code), c.Code);
    EXPECT_EQ(model.GetRGBText(), c.Code);
    EXPECT_EQ(view.Sample(TSample::Text), model.GetColor());
    const bool hsv = c.Page == TPage::HSV;
    const TField fields[3] = {hsv ? TField::H : TField::R, hsv ? TField::S : TField::G, hsv ? TField::V : TField::B};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view.Field(fields[i]), c.FieldTexts[i]) << i;
    // The other page's fields wait until it is shown.
    EXPECT_EQ(view.Writes(hsv ? TField::R : TField::H), hsv ? 0 : 1);
    // The sliders stay where the user put them.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view.Slider(c.Sliders[i]), c.Positions[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Colours, SliderEventTest, ::testing::ValuesIn(kSliderCases),
                         [](const auto& info) { return testsupport::CaseName(info.index, info.param.Name); });

// A click on the panel or on the caption: that element's colour becomes the
// edited one, and the sliders of the page shown move to it without their
// reports setting the model back.
struct ClickCase {
    const char* Name;
    bool Panel;  // the panel clicked, else the caption
    TPage Page;
    const char* Code;
    TSlider Sliders[3];
    int Positions[3];
};

// The panel white, the caption navy: (0, 0, 128), hue 240, full saturation,
// value 50.2 %.
const ClickCase kClickCases[] = {
    {"panel on HSV", true, TPage::HSV, "FFFFFF", {TSlider::H, TSlider::S, TSlider::V}, {0, 0, 200}},
    {"panel on RGB", true, TPage::RGB, "FFFFFF", {TSlider::R, TSlider::G, TSlider::B}, {255, 255, 255}},
    {"caption on HSV", false, TPage::HSV, "000080", {TSlider::H, TSlider::S, TSlider::V}, {240, 200, 100}},
    {"caption on RGB", false, TPage::RGB, "000080", {TSlider::R, TSlider::G, TSlider::B}, {0, 0, 128}},
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.Name; }

class ClickTest : public HSVFormTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ChoosesTheTargetAndMovesTheSlidersWithoutFeedingBack) {
    const ClickCase& c = GetParam();
    const TColor panel = RGBToColor(255, 255, 255), caption = RGBToColor(0, 0, 128);
    view.Sample(TSample::Background) = panel;
    view.Sample(TSample::Text) = caption;
    view.Page = c.Page;
    const int refreshes = view.Writes(TField::Code);

    if (c.Panel)
        form->BackColorClick();
    else
        form->TextColorClick();

    EXPECT_EQ(form->ColorTarget(), c.Panel ? THSVForm::kColorTargetBackground : THSVForm::kColorTargetText);
    // One refresh for the chosen colour, one once the sliders stand on it:
    // none of the three slider reports reached the model.
    EXPECT_EQ(view.Writes(TField::Code), refreshes + 2);
    EXPECT_EQ(view.Field(TField::Code), c.Code);
    EXPECT_EQ(model.GetColor(), c.Panel ? panel : caption);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view.Slider(c.Sliders[i]), c.Positions[i]) << i;

    // A slider now recolours the chosen element alone.
    view.MoveSlider(c.Sliders[0], c.Sliders[0] == TSlider::H ? 120 : 0);
    EXPECT_EQ(view.Sample(c.Panel ? TSample::Background : TSample::Text), model.GetColor());
    EXPECT_EQ(view.Sample(c.Panel ? TSample::Text : TSample::Background), c.Panel ? caption : panel);
}

INSTANTIATE_TEST_SUITE_P(Sample, ClickTest, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return testsupport::CaseName(info.index, info.param.Name); });

TEST_F(HSVFormTest, TabChangeSetsTheSlidersWithoutFeedback) {
    // (1, 2, 3) does not come back from its HSV: a slider report fed back
    // into the model would change it.
    view.Page = TPage::RGB;
    view.Slider(TSlider::R) = 1;
    view.Slider(TSlider::G) = 2;
    view.MoveSlider(TSlider::B, 3);
    const int h = model.H(), s = model.S(), v = model.V();
    const int refreshes = view.Writes(TField::Code);

    view.Page = TPage::HSV;
    form->MainPageChange();
    EXPECT_TRUE(ModelIs(1, 2, 3, h, s, v));
    EXPECT_EQ(view.Writes(TField::Code), refreshes + 1);
    EXPECT_EQ(view.Slider(TSlider::H), h);
    EXPECT_EQ(view.Slider(TSlider::S), s);
    EXPECT_EQ(view.Slider(TSlider::V), v);
    EXPECT_EQ(view.Field(TField::H), std::to_string(h));

    view.Page = TPage::RGB;
    form->MainPageChange();
    EXPECT_TRUE(ModelIs(1, 2, 3, h, s, v));
    EXPECT_EQ(view.Writes(TField::Code), refreshes + 2);
    EXPECT_EQ(view.Field(TField::B), "3");

    // The information page moves nothing and writes nothing.
    view.Page = TPage::Info;
    form->MainPageChange();
    EXPECT_EQ(view.Writes(TField::Code), refreshes + 2);
}

TEST_F(HSVFormTest, OptionPageShowsTheAppliedOptionsAgain) {
    view.Tick(TOption::StayOnTop) = true;
    view.Tick(TOption::RGBHex) = true;
    view.Page = TPage::Option;
    form->MainPageChange();
    for (bool ticked : view.Ticks) EXPECT_FALSE(ticked);
}

TEST_F(HSVFormTest, UpdateButtonCopiesEveryCombinationOfTicks) {
    for (int ticks = 0; ticks < 16; ++ticks) {
        SCOPED_TRACE(ticks);
        const bool stayOnTop = ticks & 1, hex = ticks & 2, lower = ticks & 4, position = ticks & 8;
        view.Tick(TOption::StayOnTop) = stayOnTop;
        view.Tick(TOption::RGBHex) = hex;
        view.Tick(TOption::LowerCase) = lower;
        view.Tick(TOption::SaveWindowPos) = position;
        form->ButtonUpdateClick();
        EXPECT_EQ(form->StayOnTop(), stayOnTop);
        EXPECT_EQ(form->RGBHex(), hex);
        EXPECT_EQ(form->RGBLowerCase(), lower);
        EXPECT_EQ(form->SaveWindowPos(), position);
        EXPECT_EQ(view.Topmost, stayOnTop);
        EXPECT_EQ(view.CodeLowerCase, lower);
    }
}

TEST_F(HSVFormTest, TicksAloneChangeNothing) {
    view.Tick(TOption::StayOnTop) = true;
    view.Tick(TOption::LowerCase) = true;
    EXPECT_FALSE(form->StayOnTop());
    EXPECT_FALSE(form->RGBLowerCase());
    EXPECT_EQ(form->CodeText(RGBToColor(255, 0, 0)), "FF0000");
}

TEST_F(HSVFormTest, LowerCaseActsOnTheCodeAloneNotOnTheHexadecimalComponents) {
    view.Tick(TOption::RGBHex) = true;
    view.Tick(TOption::LowerCase) = true;
    form->ButtonUpdateClick();
    view.Page = TPage::RGB;
    view.MoveSlider(TSlider::R, 255);
    EXPECT_EQ(form->CodeText(model.GetColor()), "ff0000");
    EXPECT_TRUE(view.CodeLowerCase);
    EXPECT_EQ(view.Field(TField::R), "FF");
    EXPECT_EQ(view.Field(TField::G), "00");
}

TEST_F(HSVFormTest, CopyButtonCopiesTheCodeAndRemembersTheColour) {
    view.Page = TPage::RGB;
    view.MoveSlider(TSlider::R, 0x3A);
    form->ButtonCopyClick();
    EXPECT_EQ(menu.Clipboard, "3A0000");
    ASSERT_EQ(sample->RecentColors().Items().size(), 1u);
    EXPECT_TRUE(sample->RecentColors().Items()[0] == (TRGBValue{0x3A, 0, 0}));
}

// The read pass: the options and the window's place as the file gives them,
// the ticks showing them, the options applied, the sample white and black.
struct CreateCase {
    const char* Name;
    const char* File;  // none when null
    int Left, Top;
    bool StayOnTop, RGBHex, LowerCase, SaveWindowPos;
};

const CreateCase kCreateCases[] = {
    {"no file gives the defaults", nullptr, 10, 10, true, true, false, true},
    {"every entry set",
     "[Window Position]\r\nLeft=120\r\nTop=45\r\n[Option]\r\nStay on Top=0\r\nRGB Hex=0\r\nRGB LowerCase=1\r\n"
     "Window Position=0\r\n",
     120, 45, false, false, true, false},
    {"a negative edge is placed at 10", "[Window Position]\r\nLeft=-5\r\nTop=300\r\n", 10, 300, true, true, false,
     true},
};

void PrintTo(const CreateCase& c, std::ostream* os) { *os << c.Name; }

class FormCreateTest : public HSVFormTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(FormCreateTest, ReadsPlacesAndAppliesWithoutTellingTheModel) {
    const CreateCase& c = GetParam();
    if (c.File) WriteFile(settings, c.File);
    model.SetRGB(1, 2, 3);
    const int refreshes = view.Writes(TField::Code);

    form->FormCreate();
    EXPECT_EQ(view.Left, c.Left);
    EXPECT_EQ(view.Top, c.Top);
    EXPECT_EQ(form->StayOnTop(), c.StayOnTop);
    EXPECT_EQ(form->RGBHex(), c.RGBHex);
    EXPECT_EQ(form->RGBLowerCase(), c.LowerCase);
    EXPECT_EQ(form->SaveWindowPos(), c.SaveWindowPos);
    EXPECT_EQ(view.Tick(TOption::StayOnTop), c.StayOnTop);
    EXPECT_EQ(view.Tick(TOption::RGBHex), c.RGBHex);
    EXPECT_EQ(view.Tick(TOption::LowerCase), c.LowerCase);
    EXPECT_EQ(view.Tick(TOption::SaveWindowPos), c.SaveWindowPos);
    EXPECT_EQ(view.Topmost, c.StayOnTop);
    EXPECT_EQ(view.CodeLowerCase, c.LowerCase);
    EXPECT_EQ(view.Sample(TSample::Background), clWhite);
    EXPECT_EQ(view.Sample(TSample::Text), clBlack);
    EXPECT_TRUE(ModelIs(1, 2, 3, model.H(), model.S(), model.V()));
    EXPECT_EQ(view.Writes(TField::Code), refreshes);

    // Shown, the sliders edit the black caption.
    form->FormShow();
    EXPECT_EQ(form->ColorTarget(), THSVForm::kColorTargetText);
    EXPECT_EQ(view.Field(TField::Code), "000000");
    EXPECT_EQ(view.Field(TField::S), "0");
}

INSTANTIATE_TEST_SUITE_P(Files, FormCreateTest, ::testing::ValuesIn(kCreateCases),
                         [](const auto& info) { return testsupport::CaseName(info.index, info.param.Name); });

TEST_F(HSVFormTest, CloseQueryWritesTheAppliedOptionsAndThePlace) {
    form->FormCreate();
    form->FormCloseQuery();
    EXPECT_EQ(ReadFile(settings), testsupport::kDefaultSettingsFile);

    // Moved, with the stay-on-top option ticked off but not applied.
    view.Left = 200;
    view.Top = 300;
    view.Tick(TOption::StayOnTop) = false;
    form->FormCloseQuery();
    EXPECT_EQ(ReadFile(settings),
              "[Window Position]\r\nLeft=200\r\nTop=300\r\n[Option]\r\nStay on Top=1\r\nRGB Hex=1\r\n"
              "RGB LowerCase=0\r\nWindow Position=1\r\n");
}

TEST_F(HSVFormTest, RecentColoursOfAnEarlierSettingsFileMoveToTheirOwn) {
    const std::string recent = "[Recent Colors]\r\n1=3A7BD5\r\n2=000080\r\n";
    WriteFile(settings, testsupport::kDefaultSettingsFile + recent);
    form->FormCreate();
    ASSERT_EQ(sample->RecentColors().Items().size(), 2u);
    EXPECT_TRUE(sample->RecentColors().Items()[0] == (TRGBValue{0x3A, 0x7B, 0xD5}));
    EXPECT_TRUE(sample->RecentColors().Items()[1] == (TRGBValue{0, 0, 0x80}));
    sample->RememberColor(RGBToColor(1, 2, 3));
    form->FormCloseQuery();
    // They move to their own file; the settings file is the settings alone.
    EXPECT_EQ(ReadFile(settings), testsupport::kDefaultSettingsFile);
    EXPECT_EQ(ReadFile(SettingsLocation().RecentColorsPath), "010203\n3A7BD5\n000080\n");
}

TEST_F(HSVFormTest, RefusedWriteThrowsAndLeavesTheFile) {
    WriteFile(settings, testsupport::kDefaultSettingsFile);
    form->FormCreate();
    view.Left = 200;
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    EXPECT_TRUE(testsupport::WriteIsRefused([this] { form->FormCloseQuery(); }, settings.string()));
    EXPECT_EQ(ReadFile(settings), testsupport::kDefaultSettingsFile);
}

TEST_F(HSVFormTest, DestroyedItTakesItsListenerOffTheModel) {
    form.reset();
    view.Form = nullptr;
    const int refreshes = view.Writes(TField::Code);
    model.SetRGB(255, 0, 0);
    EXPECT_EQ(view.Writes(TField::Code), refreshes);
}

}  // namespace
