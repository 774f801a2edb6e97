#pragma once
// Loops over every input of the two conversions, and a counter that reports
// the first few disagreements of a sweep.

#include "Printers.h"
#include "model/ColorTypes.h"

#include <gtest/gtest.h>

#include <cstdint>

// f(rgb) for all 16,777,216 inputs, red outermost, blue innermost.
template <class F>
void ForEveryRGB(F f) {
    for (std::int32_t r = 0; r < 256; ++r)
        for (std::int32_t g = 0; g < 256; ++g)
            for (std::int32_t b = 0; b < 256; ++b) f(TRGBValue{r, g, b});
}

// f(hsv) for all 14,584,761 inputs, hue outermost, value innermost.
template <class F>
void ForEveryHSV(F f) {
    for (std::int32_t h = 0; h <= 360; ++h)
        for (std::int32_t s = 0; s <= 200; ++s)
            for (std::int32_t v = 0; v <= 200; ++v) f(THSVValue{h, s, v});
}

struct Mismatches {
    std::int64_t Count = 0;
    template <class In, class Out>
    void Add(const In& in, const Out& got, const Out& expected) {
        if (++Count <= 10) {
            ADD_FAILURE() << ::testing::PrintToString(in) << " gives " << ::testing::PrintToString(got) << ", expected "
                          << ::testing::PrintToString(expected);
        }
    }
};
