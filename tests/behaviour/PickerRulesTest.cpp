// The rules every screen picker shares, with no toolkit: the zoom and the
// area stepped and clamped, the wheel, what each key does, where the
// magnified view stands (never over the pixels read around the pointer) and
// the mean of the area sampled, cut where the screen ends.

#include "form/PickerRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// ---- Zoom and area.

struct ViewCase {
    const char* Name;
    std::vector<int> ZoomSteps;
    std::vector<int> SampleSteps;
    std::vector<int> WheelTurns;
    int Zoom;
    int SampleSize;
    int Radius;  // device pixels on each side of the pointer's
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.Name; }

// The radius is as many magnified pixels as fit in 88 layout pixels, an odd
// number in all, but at least one beyond the area sampled.
const ViewCase kViewCases[] = {
    {"first_pick", {}, {}, {}, 8, 1, 5},
    {"out", {-1}, {}, {}, 6, 1, 6},
    {"out_to_the_least", {-1, -1, -1}, {}, {}, 4, 1, 10},
    {"in", {1}, {}, {}, 12, 1, 3},
    {"in_to_the_most", {1, 1, 1}, {}, {}, 16, 1, 2},
    {"two_steps_at_once", {2}, {}, {}, 16, 1, 2},
    {"in_and_back", {1, -1}, {}, {}, 8, 1, 5},
    {"area_three", {}, {1}, {}, 8, 3, 5},
    {"area_five", {}, {1, 1}, {}, 8, 5, 5},
    {"area_nine", {}, {1, 1, 1}, {}, 8, 9, 5},
    {"area_nine_at_most", {}, {1, 1, 1, 1}, {}, 8, 9, 5},
    {"area_one_at_least", {}, {-1, 1, -1, -1}, {}, 8, 1, 5},
    {"area_nine_wider_than_the_view", {1, 1}, {1, 1, 1}, {}, 16, 9, 5},
    {"area_five_at_twelve", {1}, {1, 1}, {}, 12, 5, 3},
    {"wheel_away", {}, {}, {120}, 12, 1, 3},
    {"wheel_towards_twice", {}, {}, {-120, -120}, 4, 1, 10},
    {"wheel_two_notches_at_once", {}, {}, {240}, 16, 1, 2},
    {"touchpad_small_turns", {}, {}, {60, 30, 30}, 12, 1, 3},
    {"touchpad_half_turn_only", {}, {}, {60}, 8, 1, 5},
    {"wheel_beyond_the_most", {}, {}, {480, 120}, 16, 1, 2},
};

class MagnifiedViewSteps : public ::testing::TestWithParam<ViewCase> {};

TEST_P(MagnifiedViewSteps, StopAtEitherEnd) {
    const ViewCase& c = GetParam();
    TMagnifiedView view;
    for (int step : c.ZoomSteps) view.StepZoom(step);
    for (int step : c.SampleSteps) view.StepSample(step);
    for (int turn : c.WheelTurns) view.TurnWheel(turn);
    EXPECT_EQ(view.Zoom(), c.Zoom);
    EXPECT_EQ(view.SampleSize(), c.SampleSize);
    EXPECT_EQ(view.Radius(), c.Radius);
    EXPECT_EQ(view.Side(), (2 * c.Radius + 1) * c.Zoom);
    EXPECT_EQ(view.SampleStart(), c.Radius - c.SampleSize / 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, MagnifiedViewSteps, ::testing::ValuesIn(kViewCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MagnifiedViewTest, AStepAtAnEndChangesNothing) {
    TMagnifiedView view;
    EXPECT_TRUE(view.StepZoom(1));
    EXPECT_TRUE(view.StepZoom(1));
    EXPECT_FALSE(view.StepZoom(1));
    EXPECT_FALSE(view.StepSample(-1));
    EXPECT_TRUE(view.StepSample(1));
    EXPECT_FALSE(view.TurnWheel(60));
    EXPECT_FALSE(view.TurnWheel(60));  // a whole notch, but already at 16
    EXPECT_TRUE(view.TurnWheel(-120));
    EXPECT_EQ(view.Zoom(), 12);
}

// ---- Keys.

struct KeyCase {
    const char* Name;
    TPickerKey Key;
    bool Shift, Ctrl;
    TPickerAction::TKind Kind;
    int Dx, Dy, Steps;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }

using TKind = TPickerAction::TKind;

const KeyCase kKeyCases[] = {
    {"escape", TPickerKey::Escape, false, false, TKind::Cancel, 0, 0, 0},
    {"return", TPickerKey::Return, false, false, TKind::Pick, 0, 0, 0},
    {"enter", TPickerKey::Enter, false, false, TKind::Pick, 0, 0, 0},
    {"space", TPickerKey::Space, false, false, TKind::Pick, 0, 0, 0},
    {"space_with_shift", TPickerKey::Space, true, false, TKind::Pick, 0, 0, 0},
    {"left", TPickerKey::Left, false, false, TKind::Move, -1, 0, 0},
    {"right", TPickerKey::Right, false, false, TKind::Move, 1, 0, 0},
    {"up", TPickerKey::Up, false, false, TKind::Move, 0, -1, 0},
    {"down", TPickerKey::Down, false, false, TKind::Move, 0, 1, 0},
    {"shift_left", TPickerKey::Left, true, false, TKind::Move, -10, 0, 0},
    {"shift_down", TPickerKey::Down, true, false, TKind::Move, 0, 10, 0},
    {"ctrl_right", TPickerKey::Right, false, true, TKind::Move, 50, 0, 0},
    {"ctrl_up", TPickerKey::Up, false, true, TKind::Move, 0, -50, 0},
    {"ctrl_before_shift", TPickerKey::Left, true, true, TKind::Move, -50, 0, 0},
    {"plus", TPickerKey::Plus, true, false, TKind::Zoom, 0, 0, 1},
    {"equal_as_plus", TPickerKey::Equal, false, false, TKind::Zoom, 0, 0, 1},
    {"minus", TPickerKey::Minus, false, false, TKind::Zoom, 0, 0, -1},
    {"bracket_right", TPickerKey::BracketRight, false, false, TKind::Sample, 0, 0, 1},
    {"bracket_left", TPickerKey::BracketLeft, false, false, TKind::Sample, 0, 0, -1},
    {"bracket_with_ctrl", TPickerKey::BracketRight, false, true, TKind::Sample, 0, 0, 1},
    {"other", TPickerKey::Other, false, false, TKind::None, 0, 0, 0},
    {"other_with_ctrl", TPickerKey::Other, true, true, TKind::None, 0, 0, 0},
};

class PickerKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PickerKeys, DoWhatTheTableSays) {
    const KeyCase& c = GetParam();
    const TPickerAction action = PickerActionFor(c.Key, c.Shift, c.Ctrl);
    EXPECT_EQ(action.Kind, c.Kind);
    EXPECT_EQ(action.Dx, c.Dx);
    EXPECT_EQ(action.Dy, c.Dy);
    EXPECT_EQ(action.Steps, c.Steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickerKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The view's place.

struct PlaceCase {
    const char* Name;
    TPickerRect Screen;
    TPickerPoint Pointer;
    TPickerPoint Place;  // for a view of 88 by 108 at 24
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.Name; }

constexpr TPickerRect kScreen{0, 0, 1024, 768};
// A second monitor left of and above the first, as Windows' virtual screen
// puts it.
constexpr TPickerRect kLeftScreen{-1280, -200, 1280, 1024};

const PlaceCase kPlaceCases[] = {
    {"middle", kScreen, {500, 400}, {524, 424}},
    {"top_left_corner", kScreen, {0, 0}, {24, 24}},
    {"top_right_corner", kScreen, {1023, 0}, {1023 - 24 - 88, 24}},
    {"bottom_left_corner", kScreen, {0, 767}, {24, 767 - 24 - 108}},
    {"bottom_right_corner", kScreen, {1023, 767}, {1023 - 24 - 88, 767 - 24 - 108}},
    // The last place that fits: its right edge two pixels short of the
    // screen's last.
    {"last_fit_right", kScreen, {1023 - 24 - 88, 400}, {1023 - 88, 424}},
    {"first_flip_right", kScreen, {1023 - 24 - 87, 400}, {1023 - 24 - 87 - 24 - 88, 424}},
    {"left_screen_middle", kLeftScreen, {-640, 300}, {-616, 324}},
    {"left_screen_top_left", kLeftScreen, {-1280, -200}, {-1256, -176}},
    {"left_screen_bottom_right", kLeftScreen, {-1, 823}, {-1 - 24 - 88, 823 - 24 - 108}},
};

class ViewPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ViewPlaces, BelowRightOrOnTheOtherSide) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(ViewPlace(c.Pointer, 88, 108, c.Screen, 24), c.Place);
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewPlaces, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// For every zoom and area, at every pointer of a grid over the screen that
// takes in its edges and corners, the view stands clear of every pixel read
// around the pointer, even with the view scaled to two device pixels per
// layout pixel.
TEST(ViewPlaceTest, NeverCoversThePixelsRead) {
    for (int scale : {1, 2})
        for (int zoomSteps = -2; zoomSteps <= 2; ++zoomSteps)
            for (int sampleSteps = 0; sampleSteps <= 3; ++sampleSteps) {
                TMagnifiedView view;
                view.StepZoom(zoomSteps);
                view.StepSample(sampleSteps);
                const int r = view.Radius(), w = view.Side() * scale, h = view.Height() * scale;
                ASSERT_LT(r, kPickerViewOffset);
                for (const TPickerRect& screen : {kScreen, kLeftScreen})
                    for (int x = screen.Left; x < screen.Left + screen.Width; x += 31)
                        for (int y = screen.Top; y < screen.Top + screen.Height; y += 29)
                            for (const TPickerPoint p :
                                 {TPickerPoint{x, y}, TPickerPoint{screen.Left + screen.Width - 1, y},
                                  TPickerPoint{x, screen.Top + screen.Height - 1}}) {
                                const TPickerPoint at = ViewPlace(p, w, h, screen, kPickerViewOffset * scale);
                                const bool apart =
                                    at.X > p.X + r || at.X + w <= p.X - r || at.Y > p.Y + r || at.Y + h <= p.Y - r;
                                ASSERT_TRUE(apart) << "pointer " << p.X << "," << p.Y << " zoom " << view.Zoom()
                                                   << " area " << view.SampleSize() << " scale " << scale;
                            }
            }
}

// ---- The colour of the area.

constexpr TRGBValue kBlack{0, 0, 0};
constexpr TRGBValue kWhite{255, 255, 255};

// A checkerboard of black and white around the pointer's pixel (black
// there when `blackMiddle`), with no pixel left of column `cutLeft` or above
// row `cutTop` (where the screen ends).
TPickerArea Checkerboard(int radius, bool blackMiddle, int cutLeft = 0, int cutTop = 0) {
    TPickerArea area{radius, {}};
    for (int y = 0; y <= 2 * radius; ++y)
        for (int x = 0; x <= 2 * radius; ++x) {
            if (x < cutLeft || y < cutTop) {
                area.Pixels.emplace_back(std::nullopt);
                continue;
            }
            const bool black = ((x + y + 2 * radius) % 2 == 0) == blackMiddle;
            area.Pixels.emplace_back(black ? kBlack : kWhite);
        }
    return area;
}

struct MeanCase {
    const char* Name;
    TPickerArea Area;
    int SampleSize;
    std::optional<TColor> Color;
};

void PrintTo(const MeanCase& c, std::ostream* os) { *os << c.Name; }

// The means in linear light by IEC 61966-2-1: 4/9 of white encodes to 177.9,
// 5/9 to 196.6, 12/25 to 184.1, 40/81 to 186.5, 1/2 to 187.5 of 255.
const MeanCase kMeanCases[] = {
    {"one_black", Checkerboard(2, true), 1, RGBToColor(0, 0, 0)},
    {"one_white", Checkerboard(2, false), 1, RGBToColor(255, 255, 255)},
    {"three_black_middle", Checkerboard(2, true), 3, RGBToColor(0xB2, 0xB2, 0xB2)},
    {"three_white_middle", Checkerboard(2, false), 3, RGBToColor(0xC5, 0xC5, 0xC5)},
    {"five_black_middle", Checkerboard(3, true), 5, RGBToColor(0xB8, 0xB8, 0xB8)},
    {"nine_black_middle", Checkerboard(5, true), 9, RGBToColor(0xBA, 0xBA, 0xBA)},
    // The pointer on the screen's top left pixel: of the 3 × 3, only the
    // 2 × 2 on the screen, two black and two white.
    {"three_cut_at_the_corner", Checkerboard(2, true, 2, 2), 3, RGBToColor(0xBC, 0xBC, 0xBC)},
    // On the top edge: 3 × 2, three black and three white.
    {"three_cut_at_the_edge", Checkerboard(2, true, 0, 2), 3, RGBToColor(0xBC, 0xBC, 0xBC)},
    {"one_off_the_screen", Checkerboard(2, true, 3, 0), 1, std::nullopt},
};

class SampleColors : public ::testing::TestWithParam<MeanCase> {};

TEST_P(SampleColors, AreTheMeanOfThePixelsOnTheScreen) {
    const MeanCase& c = GetParam();
    EXPECT_EQ(SampleColor(c.Area, c.SampleSize), c.Color);
}

INSTANTIATE_TEST_SUITE_P(Cases, SampleColors, ::testing::ValuesIn(kMeanCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
