#pragma once
// The two conversions of the colour model. Both clamp copies of their input
// into range, never fail and overwrite every component of their output.
//
// Their results are fixed by their arithmetic: every operation is rounded to
// a 64-bit significand (the x87 extended format), some values are stored as
// double at fixed points, and results are truncated toward zero. The same
// steps done in plain double give results one unit off for thousands of
// inputs, so the arithmetic is carried out with TExtended (model/Extended.h),
// which gives the same bits on every CPU and compiler.

#include "model/ColorTypes.h"

// R, G, B (0..255) into H (0..360 degrees), S and V (0..200 half percents).
void RGBToHSV(const TRGBValue& in, THSVValue& out);

// H (0..360), S, V (0..200) into R, G, B (0..255), six 60-degree sectors,
// every component truncated.
void HSVToRGB(const THSVValue& in, TRGBValue& out);
