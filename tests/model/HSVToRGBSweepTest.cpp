// HSVToRGB on all 14,584,761 inputs: equal to the step-by-step computation at
// native extended precision everywhere, and the properties of its candidate
// components. Also where plain double arithmetic would differ.

#include "ReferenceConvert.h"
#include "SweepSupport.h"
#include "model/ColorConvert.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(HSVToRGBSweep, EqualsNativeExtendedOnEveryInput) {
    if (!reference::NativeExtendedAvailable()) GTEST_SKIP() << "no x87 extended long double";
    Mismatches mismatches;
    ForEveryHSV([&](const THSVValue& in) {
        TRGBValue got;
        HSVToRGB(in, got);
        const TRGBValue expected = reference::HSVToRGB<long double>(in);
        if (!(got == expected)) mismatches.Add(in, got, expected);
    });
    EXPECT_EQ(mismatches.Count, 0);
}

// One candidate against its exact value numerator / denominator: truncated,
// except that a whole number above 0 may come out one lower.
bool FollowsExactValue(std::int32_t got, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t whole = numerator / denominator;
    if (numerator % denominator != 0 || whole == 0) return got == whole;
    return got == whole || got == whole - 1;
}

TEST(HSVToRGBSweep, CandidateComponents) {
    if (!reference::NativeExtendedAvailable()) GTEST_SKIP() << "no x87 extended long double";
    std::int64_t fullErrors = 0, wholeVd = 0, above254 = 0, exactErrors = 0, wholeOneLower = 0, sectorStartErrors = 0;
    ForEveryHSV([&](const THSVValue& in) {
        const auto steps = reference::HSVToRGBSteps<long double>(in);
        const std::int64_t s = in.S, v = in.V, n = steps.N;
        if (steps.Full != 51 * v / 40) ++fullErrors;  // the integer part of 1.275 × v
        if (in.H == 0 && in.S == 0 && steps.Vd == static_cast<std::int32_t>(steps.Vd)) {
            ++wholeVd;
            if (v % 40 != 0) ++fullErrors;
        }
        if (steps.Grey) return;
        if (steps.P > 254 || steps.Q > 254 || steps.T > 254) ++above254;
        // Exact values: 255 v' (1 - s'), 255 v' (1 - s' n / 60), 255 v' (1 - s' (60 - n) / 60).
        const std::int64_t p = 255 * v * (200 - s), q = 255 * v * (12000 - s * n), t = 255 * v * (12000 - s * (60 - n));
        if (!FollowsExactValue(steps.P, p, 40000) || !FollowsExactValue(steps.Q, q, 2400000) ||
            !FollowsExactValue(steps.T, t, 2400000))
            ++exactErrors;
        if (p % 40000 == 0 && p != 0 && steps.P == p / 40000 - 1) ++wholeOneLower;
        // At the start of a sector q is nominally full, but one lower for
        // the values whose vd is a whole number.
        if (n == 0) {
            const bool lower = v > 0 && v % 40 == 0;
            if (steps.Q != steps.Full - (lower ? 1 : 0)) ++sectorStartErrors;
        }
    });
    EXPECT_EQ(fullErrors, 0);
    EXPECT_EQ(wholeVd, 6);  // v = 0, 40, 80, 120, 160, 200
    EXPECT_EQ(above254, 0);
    EXPECT_EQ(exactErrors, 0);
    EXPECT_GT(wholeOneLower, 0);
    EXPECT_EQ(sectorStartErrors, 0);
}

TEST(HSVToRGBSweep, ResultsInRangeAndOnlyFullReaches255) {
    std::int64_t errors = 0;
    ForEveryHSV([&](const THSVValue& in) {
        TRGBValue out;
        HSVToRGB(in, out);
        const std::int32_t full = 51 * in.V / 40;
        int atFull = 0;
        for (std::int32_t c : {out.R, out.G, out.B}) {
            if (c < 0 || c > full) ++errors;
            if (c == full)
                ++atFull;
            else if (c > 254)
                ++errors;
        }
        if (atFull == 0) ++errors;
    });
    EXPECT_EQ(errors, 0);
}

TEST(HSVToRGBSweep, PlainDoubleDiffersOnKnownInputs) {
    std::int64_t differ = 0, twoComponents = 0, other = 0;
    std::int64_t perComponent[3] = {}, lower[3] = {};
    ForEveryHSV([&](const THSVValue& in) {
        TRGBValue exact;
        HSVToRGB(in, exact);
        const TRGBValue plain = reference::HSVToRGB<double>(in);
        if (plain == exact) return;
        ++differ;
        const std::int32_t deltas[3] = {plain.R - exact.R, plain.G - exact.G, plain.B - exact.B};
        int changed = 0;
        for (int i = 0; i < 3; ++i) {
            if (deltas[i] == 0) continue;
            ++changed;
            ++perComponent[i];
            if (deltas[i] == -1)
                ++lower[i];
            else if (deltas[i] != 1)
                ++other;
        }
        if (changed == 2)
            ++twoComponents;
        else if (changed != 1)
            ++other;
    });
    EXPECT_EQ(differ, 9494);
    EXPECT_EQ(twoComponents, 224);
    EXPECT_EQ(perComponent[0], 3232);
    EXPECT_EQ(perComponent[1], 3240);
    EXPECT_EQ(perComponent[2], 3246);
    EXPECT_EQ(lower[0], 22);
    EXPECT_EQ(lower[1], 22);
    EXPECT_EQ(lower[2], 22);
    EXPECT_EQ(other, 0);
}

}  // namespace
