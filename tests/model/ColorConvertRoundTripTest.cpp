// There and back: RGB into HSV into RGB for every colour, and HSV into RGB
// into HSV for every HSV input.

#include "SweepSupport.h"
#include "model/ColorConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

TEST(RoundTripSweep, RGBThroughHSV) {
    std::int64_t unchanged = 0;
    std::int32_t largestMove = 0;
    ForEveryRGB([&](const TRGBValue& in) {
        THSVValue hsv;
        TRGBValue back;
        RGBToHSV(in, hsv);
        HSVToRGB(hsv, back);
        if (back == in) ++unchanged;
        for (std::int32_t d : {back.R - in.R, back.G - in.G, back.B - in.B})
            largestMove = std::max(largestMove, std::abs(d));
    });
    EXPECT_EQ(unchanged, 2921538);
    EXPECT_LE(largestMove, 3);
}

TEST(RoundTripSweep, HSVThroughRGB) {
    std::int64_t unchanged = 0;
    ForEveryHSV([&](const THSVValue& in) {
        TRGBValue rgb;
        THSVValue back;
        HSVToRGB(in, rgb);
        RGBToHSV(rgb, back);
        if (back == in) ++unchanged;
    });
    EXPECT_EQ(unchanged, 2921538);
}

}  // namespace
