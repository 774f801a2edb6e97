// The colour model: stored values, computed representation, texts, colour
// values and the listener.

#include "model/ColorModel.h"
#include "Printers.h"
#include "platform/core/Color.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// These helpers gather three getters into one value, so a single EXPECT_EQ checks a whole triple.
THSVValue HSVOf(const TColorModel& m) { return {m.H(), m.S(), m.V()}; }
TRGBValue RGBOf(const TColorModel& m) { return {m.R(), m.G(), m.B()}; }

// Records what the model holds each time it notifies.
struct Listener {
    // Keeps a reference, so the model must outlive the listener. The tests also capture the
    // listener by reference in the callback, so no setter may run on the model once the listener
    // is gone.
    explicit Listener(const TColorModel& model) : Model(model) {}
    void Changed() { Seen.push_back({RGBOf(Model), HSVOf(Model)}); }
    struct Snapshot {
        TRGBValue RGB;
        THSVValue HSV;
    };
    const TColorModel& Model;
    std::vector<Snapshot> Seen;
};

TEST(ColorModel, StartsBlack) {
    const TColorModel m;
    EXPECT_EQ(RGBOf(m), (TRGBValue{0, 0, 0}));
    EXPECT_EQ(HSVOf(m), (THSVValue{0, 0, 0}));
    EXPECT_EQ(m.GetRGBText(), "000000");
    EXPECT_EQ(m.GetColor(), 0);
}

// Registering already counts as one notification, so Seen[0] holds the state at registration and
// the counts in the tests below include it.
TEST(ColorModel, SetOnChangeNotifiesAtOnce) {
    TColorModel m;
    Listener listener(m);
    m.SetOnChange([&listener] { listener.Changed(); });
    EXPECT_EQ(listener.Seen.size(), 1u);
}

// The single entry comes from the first registration. Both spellings of an empty callback are
// followed by a set, because invoking an empty std::function would throw std::bad_function_call.
TEST(ColorModel, EmptyListenerIsNotCalledAndReplacesTheOldOne) {
    TColorModel m;
    Listener listener(m);
    m.SetOnChange([&listener] { listener.Changed(); });
    m.SetOnChange({});
    m.SetRGB(1, 2, 3);
    m.SetOnChange(std::function<void()>());
    m.SetHSV(1, 2, 3);
    EXPECT_EQ(listener.Seen.size(), 1u);
}

TEST(ColorModel, NotifiesOncePerSetAlsoForTheSameValues) {
    TColorModel m;
    Listener listener(m);
    m.SetOnChange([&listener] { listener.Changed(); });
    m.SetRGB(10, 20, 30);
    m.SetRGB(10, 20, 30);
    m.SetHSV(5, 6, 7);
    m.SetHSV(5, 6, 7);
    m.SetColor(clWhite);
    m.SetColor(clWhite);
    // One call at registration plus six sets; the repeated sets count too, so the model must not
    // skip equal values.
    EXPECT_EQ(listener.Seen.size(), 7u);
}

TEST(ColorModel, ListenerSeesAllSixComponentsUpdated) {
    TColorModel m;
    Listener listener(m);
    m.SetOnChange([&listener] { listener.Changed(); });
    m.SetRGB(255, 128, 0);
    m.SetHSV(60, 200, 200);
    m.SetColor(RGBToColor(100, 150, 200));
    // Fatal on purpose: the lines below index up to Seen[3]. Since Seen[0] is the registration
    // snapshot, the nth set is at index n.
    ASSERT_EQ(listener.Seen.size(), 4u);
    EXPECT_EQ(listener.Seen[1].RGB, (TRGBValue{255, 128, 0}));
    EXPECT_EQ(listener.Seen[1].HSV, (THSVValue{30, 200, 200}));
    EXPECT_EQ(listener.Seen[2].RGB, (TRGBValue{254, 255, 0}));
    EXPECT_EQ(listener.Seen[2].HSV, (THSVValue{60, 200, 200}));
    EXPECT_EQ(listener.Seen[3].RGB, (TRGBValue{100, 150, 200}));
    EXPECT_EQ(listener.Seen[3].HSV, (THSVValue{210, 100, 157}));
}

struct SetRGBCase {
    TRGBValue In;
    THSVValue HSV;
    const char* Text;
    // Red is in the lowest byte, the reverse of the text's order: {10, 171, 254} is "0AABFE" as
    // text but 0xFEAB0A here.
    TColor Color;
};

// Saturation and value run to 200, and hue can reach 360: {255, 0, 1} has hue 359.76, which
// becomes 360 and does not wrap to 0.
TEST(ColorModel, SetRGBComputesHSVTextAndColor) {
    const SetRGBCase cases[] = {
        {{255, 128, 0}, {30, 200, 200}, "FF8000", 255 + 256 * 128},
        {{255, 0, 1}, {360, 200, 200}, "FF0001", 0x0100FF},
        {{0, 0, 0}, {0, 0, 0}, "000000", 0},
        {{255, 255, 255}, {0, 0, 200}, "FFFFFF", 0xFFFFFF},
        {{10, 171, 254}, {200, 192, 199}, "0AABFE", 0xFEAB0A},
    };
    for (const auto& c : cases) {
        TColorModel m;
        m.SetRGB(c.In.R, c.In.G, c.In.B);
        EXPECT_EQ(RGBOf(m), c.In);
        EXPECT_EQ(HSVOf(m), c.HSV);
        EXPECT_EQ(m.GetRGBText(), c.Text);
        EXPECT_EQ(m.GetColor(), c.Color);
    }
}

struct SetHSVCase {
    THSVValue In;
    TRGBValue RGB;
    const char* Text;
};

TEST(ColorModel, SetHSVStoresValuesUnchangedAndComputesRGB) {
    const SetHSVCase cases[] = {
        {{60, 200, 200}, {254, 255, 0}, "FEFF00"},  // full yellow through HSV is not FFFF00
        {{400, 250, -3}, {0, 0, 0}, "000000"},      // stored as given, converted as 0, 200, 0
        {{210, 100, 157}, {100, 150, 200}, "6496C8"},
    };
    for (const auto& c : cases) {
        TColorModel m;
        m.SetHSV(c.In.H, c.In.S, c.In.V);
        // Fails if HSV were recomputed from the resulting RGB: the second row's black would give
        // {0, 0, 0} instead of {400, 250, -3}.
        EXPECT_EQ(HSVOf(m), c.In);
        EXPECT_EQ(RGBOf(m), c.RGB);
        EXPECT_EQ(m.GetRGBText(), c.Text);
    }
}

TEST(ColorModel, SetRGBStoresOutOfRangeValuesUnchanged) {
    TColorModel m;
    m.SetRGB(300, -5, 128);
    EXPECT_EQ(RGBOf(m), (TRGBValue{300, -5, 128}));
    // The same HSV that {255, 0, 128} gives: the conversion works on clamped components while the
    // stored ones keep their values.
    EXPECT_EQ(HSVOf(m), (THSVValue{330, 200, 200}));
}

struct OutOfRangeCase {
    TRGBValue In;
    // Not clamped: each component takes at least two hex digits and more if needed, negatives as
    // 32-bit two's complement. {0, 300, -7} gives 00, 12C and FFFFFFF9, so the length varies.
    const char* Text;
    TColor Color;  // components clamped to 0..255
};

TEST(ColorModel, OutOfRangeComponentsInTextAndColor) {
    const OutOfRangeCase cases[] = {
        {{256, 0, 0}, "1000000", 0x0000FF},
        {{-1, 0, 0}, "FFFFFFFF0000", 0x000000},
        {{0, 300, -7}, "0012CFFFFFFF9", 0x00FF00},
        {{INT32_MAX, INT32_MIN, 1000}, "7FFFFFFF800000003E8", 0xFF00FF},
    };
    for (const auto& c : cases) {
        TColorModel m;
        m.SetRGB(c.In.R, c.In.G, c.In.B);
        EXPECT_EQ(m.GetRGBText(), c.Text);
        EXPECT_EQ(m.GetColor(), c.Color);
    }
}

TEST(ColorModel, SetColorTakesTheLowThreeBytes) {
    TColorModel m;
    m.SetColor(0x7F8000FF);  // bits 24 to 30 set, top bit clear
    EXPECT_EQ(RGBOf(m), (TRGBValue{255, 0, 128}));
    EXPECT_EQ(HSVOf(m), (THSVValue{330, 200, 200}));
    // The high byte is dropped on the way in, so the value read back differs from the one set.
    EXPECT_EQ(m.GetColor(), 0x8000FF);
}

TEST(ColorModel, SetColorResolvesSystemColorsAtTheTimeOfTheCall) {
    // The system colour table outlives this test, so the current value is resolved before being
    // replaced and put back at the end. Keep the checks between as EXPECT: a failing ASSERT would
    // return early and skip the restore.
    const TColor saved = ColorToRGB(clBtnFace);
    SetSystemColor(COLOR_BTNFACE, RGBToColor(12, 34, 56));
    TColorModel m;
    m.SetColor(clBtnFace);
    SetSystemColor(COLOR_BTNFACE, RGBToColor(200, 100, 50));
    // The later table change must not reach the model, which holds resolved components; only
    // another SetColor picks it up.
    EXPECT_EQ(RGBOf(m), (TRGBValue{12, 34, 56}));
    EXPECT_EQ(m.GetColor(), RGBToColor(12, 34, 56));
    m.SetColor(clBtnFace);
    EXPECT_EQ(RGBOf(m), (TRGBValue{200, 100, 50}));
    SetSystemColor(COLOR_BTNFACE, saved);
}

struct RoundTripCase {
    TRGBValue In;
    THSVValue HSV;
    TRGBValue Back;
};

// Whole-number HSV loses precision: 128 gives V = 128 * 200 / 255 = 100.39, kept as 100, and 100 *
// 255 / 200 = 127.5 comes back as 127.
TEST(ColorModel, ThereAndBack) {
    const RoundTripCase cases[] = {
        {{255, 255, 0}, {60, 200, 200}, {254, 255, 0}},
        {{128, 128, 128}, {0, 0, 100}, {127, 127, 127}},
        {{255, 0, 1}, {360, 200, 200}, {255, 0, 0}},
        {{100, 150, 200}, {210, 100, 157}, {100, 150, 200}},
    };
    for (const auto& c : cases) {
        TColorModel m;
        m.SetRGB(c.In.R, c.In.G, c.In.B);
        EXPECT_EQ(HSVOf(m), c.HSV);
        // Sets the HSV values the model already holds, yet RGB must be recomputed from them; a
        // shortcut for unchanged values would leave In in place.
        m.SetHSV(m.H(), m.S(), m.V());
        EXPECT_EQ(RGBOf(m), c.Back);
    }
}

}  // namespace
