// ColorToRGB and the table of present system colours.

#include "platform/core/Color.h"

#include <gtest/gtest.h>

namespace {

struct ResolveCase {
    TColor In;
    TColor Out;
};

// In 0x7F8000FF the high byte is set but the top bit is clear, so it still counts as a plain
// colour.
TEST(Color, PlainColoursComeBackUnchanged) {
    const ResolveCase cases[] = {
        {clBlack, clBlack},
        {clWhite, clWhite},
        {0x00123456, 0x00123456},
        {0x7F8000FF, 0x7F8000FF},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorToRGB(c.In), c.Out) << std::hex << c.In;
}

// These are the table's starting values, so a test that changes an entry has to put it back.
TEST(Color, SystemColoursStartWithALightScheme) {
    const ResolveCase cases[] = {
        {clWindow, 0x00FFFFFF},
        {clWindowText, 0x00000000},
        {clBtnFace, 0x00F0F0F0},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorToRGB(c.In), c.Out) << std::hex << c.In;
}

TEST(Color, SystemColourIsItsLowByte) {
    // Only the top bit marks a system colour; bits 8 to 30 do not matter.
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x80000000u | COLOR_BTNFACE)), 0x00F0F0F0);
    // The low byte is COLOR_WINDOW alone, because the mask ORed in ends in 00.
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(0xFF00FF00u | COLOR_WINDOW)), 0x00FFFFFF);
}

// The table outlives the test, so the old entry is saved and written back. The checks between are
// EXPECTs, which do not return early and skip the restoring.
TEST(Color, SetSystemColorReplacesOneEntry) {
    const TColor saved = ColorToRGB(clWindow);
    SetSystemColor(COLOR_WINDOW, RGBToColor(1, 2, 3));
    // Red sits in the low byte and blue in the third: 1, 2, 3 become 0x030201.
    EXPECT_EQ(ColorToRGB(clWindow), 0x00030201);
    EXPECT_EQ(ColorToRGB(clWindowText), 0x00000000);
    SetSystemColor(COLOR_WINDOW, saved);
    EXPECT_EQ(ColorToRGB(clWindow), saved);
}

TEST(Color, SetSystemColorIgnoresBadIndices) {
    // The low byte is 255, so this reads the table's last entry.
    const TColor before = ColorToRGB(static_cast<TColor>(0xFF0000FFu));
    SetSystemColor(-1, 0x123456);
    SetSystemColor(256, 0x123456);
    // 511 has the low byte 255: an index cut to a byte instead of range-checked would change the
    // very entry being watched.
    SetSystemColor(255 + 256, 0x123456);
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(0xFF0000FFu)), before);
    // The last valid index must still work, which shows that the refusals above come from the
    // range.
    SetSystemColor(255, 0x654321);
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(0xFF0000FFu)), 0x654321);
    SetSystemColor(255, before);
}

struct ComponentCase {
    int R, G, B;
    TColor Color;
};

// The row 33023 is 255 + 128 * 256, red 255 and green 128, written in decimal.
TEST(Color, ComponentsAndTColorLayout) {
    const ComponentCase cases[] = {
        {255, 0, 0, 0x0000FF}, {0, 255, 0, 0x00FF00},        {0, 0, 255, 0xFF0000},
        {255, 128, 0, 33023},  {0x12, 0x34, 0x56, 0x563412},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RGBToColor(c.R, c.G, c.B), c.Color);
        EXPECT_EQ(GetRValue(c.Color), c.R);
        EXPECT_EQ(GetGValue(c.Color), c.G);
        EXPECT_EQ(GetBValue(c.Color), c.B);
    }
}

}  // namespace
