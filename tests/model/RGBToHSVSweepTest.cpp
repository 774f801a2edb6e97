// RGBToHSV on all 16,777,216 inputs: equal to the step-by-step computation
// at native extended precision everywhere, and the properties its results are
// known to have. Also the count of inputs where plain double arithmetic
// would give another result.

#include "ReferenceConvert.h"
#include "SweepSupport.h"
#include "model/ColorConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdlib>

namespace {

// The exact hue of a non-grey colour as a fraction Num / Den, in [0, 360).
struct ExactHue {
    std::int64_t Num;
    std::int64_t Den;
};

ExactHue ExactHueOf(const TRGBValue& c, std::int32_t max, std::int32_t spread) {
    // The formula of the last of the tests red, green, blue = max that holds.
    std::int64_t num;
    if (c.B == max)
        num = 240 * spread + 60 * (c.R - c.G);
    else if (c.G == max)
        num = 120 * spread + 60 * (c.B - c.R);
    else
        num = 60 * (c.G - c.B);
    if (num < 0) num += 360 * spread;
    return {num, spread};
}

TEST(RGBToHSVSweep, EqualsNativeExtendedOnEveryInput) {
    if (!reference::NativeExtendedAvailable()) GTEST_SKIP() << "no x87 extended long double";
    Mismatches mismatches;
    ForEveryRGB([&](const TRGBValue& in) {
        THSVValue got;
        RGBToHSV(in, got);
        const THSVValue expected = reference::RGBToHSV<long double>(in);
        if (!(got == expected)) mismatches.Add(in, got, expected);
    });
    EXPECT_EQ(mismatches.Count, 0);
}

TEST(RGBToHSVSweep, HueProperties) {
    std::int64_t hue360 = 0, halves = 0, halvesDown = 0, roundingErrors = 0, tieErrors = 0, outOfRange = 0;
    ForEveryRGB([&](const TRGBValue& in) {
        THSVValue out;
        RGBToHSV(in, out);
        if (out.H < 0 || out.H > 360 || out.S < 0 || out.S > 200 || out.V < 0 || out.V > 200) ++outOfRange;
        const std::int32_t max = std::max({in.R, in.G, in.B});
        const std::int32_t spread = max - std::min({in.R, in.G, in.B});
        if (spread == 0) {
            if (out.H != 0) ++roundingErrors;
            return;
        }
        if (out.H == 360) {
            ++hue360;
            // Only red the maximum, blue a little above green.
            if (!(in.R == max && in.G < max && in.B > in.G)) ++roundingErrors;
        }
        const ExactHue e = ExactHueOf(in, max, spread);
        // Twice the hue minus one, over twice the spread: a whole number
        // exactly when the hue ends in .5.
        const bool half = (2 * e.Num - e.Den) % (2 * e.Den) == 0;
        const std::int64_t roundedUp = (2 * e.Num + e.Den) / (2 * e.Den);
        if (half) {
            ++halves;
            if (out.H == roundedUp - 1)
                ++halvesDown;
            else if (out.H != roundedUp)
                ++roundingErrors;
        } else if (out.H != roundedUp) {
            ++roundingErrors;
        }
        // Two components sharing the maximum: the later test decides.
        const int atMax = (in.R == max) + (in.G == max) + (in.B == max);
        if (atMax == 2) {
            const std::int32_t expected = in.G < max ? 300 : in.R < max ? 180 : 60;
            if (out.H != expected) ++tieErrors;
        }
    });
    EXPECT_EQ(outOfRange, 0);
    EXPECT_EQ(hue360, 9452);
    EXPECT_EQ(roundingErrors, 0) << "H is the exact hue rounded, halves up, but for exact halves";
    EXPECT_EQ(halvesDown, 932);
    EXPECT_GT(halves, halvesDown);
    EXPECT_EQ(tieErrors, 0);
}

TEST(RGBToHSVSweep, SaturationAndValueFollowTheIntegerRules) {
    if (!reference::NativeExtendedAvailable()) GTEST_SKIP() << "no x87 extended long double";
    // Checked on the step-by-step computation itself: these are the rules
    // that RGBToHSV computes S and V by.
    std::bitset<256 * 256> halfPairs;
    std::int64_t sErrors = 0, vErrors = 0, vHalves = 0;
    ForEveryRGB([&](const TRGBValue& in) {
        const auto steps = reference::RGBToHSVSteps<long double>(in);
        const std::int32_t max = steps.Max, spread = steps.Max - steps.Min;
        std::int32_t s = 0;
        if (max != 0) {
            s = 200 * spread / max;
            const std::int32_t rest = 200 * spread % max;
            if (2 * rest == max)
                halfPairs.set(max * 256 + steps.Min);  // a half goes down
            else if (2 * rest > max)
                ++s;
        }
        if (steps.HSV.S != s) ++sErrors;
        std::int32_t v = 200 * max / 255;
        const std::int32_t rest = 200 * max % 255;
        if (2 * rest == 255) ++vHalves;
        if (2 * rest > 255) ++v;
        if (steps.HSV.V != v) ++vErrors;
    });
    EXPECT_EQ(sErrors, 0);
    EXPECT_EQ(vErrors, 0);
    EXPECT_EQ(vHalves, 0);
    EXPECT_EQ(halfPairs.count(), 216u);
    EXPECT_TRUE(halfPairs.test(16 * 256 + 1));  // 187.5 for max 16, min 1
}

TEST(RGBToHSVSweep, PlainDoubleDiffersOnKnownInputs) {
    std::int64_t differ = 0, hueUp = 0, hueDown = 0, satUp = 0, other = 0;
    ForEveryRGB([&](const TRGBValue& in) {
        THSVValue exact;
        RGBToHSV(in, exact);
        const THSVValue plain = reference::RGBToHSV<double>(in);
        if (plain == exact) return;
        ++differ;
        const std::int32_t dh = plain.H - exact.H, ds = plain.S - exact.S;
        if (dh == 1)
            ++hueUp;
        else if (dh == -1)
            ++hueDown;
        else if (dh != 0)
            ++other;
        if (ds == 1)
            ++satUp;
        else if (ds != 0)
            ++other;
        if (plain.V != exact.V) ++other;
    });
    EXPECT_EQ(differ, 89687);
    EXPECT_EQ(hueUp, 505);
    EXPECT_EQ(hueDown, 1162);
    EXPECT_EQ(satUp, 88020);
    EXPECT_EQ(other, 0);
}

}  // namespace
