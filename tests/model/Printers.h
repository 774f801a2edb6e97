/*
 * Lets GoogleTest, which finds PrintTo by argument-dependent lookup, show colour components by
 * name instead of raw bytes.
 */
#pragma once
// Readable values in test failure messages.

#include "model/ColorTypes.h"

#include <ostream>

inline void PrintTo(const TRGBValue& v, std::ostream* os) { *os << "RGB(" << v.R << ", " << v.G << ", " << v.B << ")"; }
inline void PrintTo(const THSVValue& v, std::ostream* os) { *os << "HSV(" << v.H << ", " << v.S << ", " << v.V << ")"; }
