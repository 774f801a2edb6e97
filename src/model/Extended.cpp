/*
 * Writes a value's exact bits as text: 1 gives 0x8000000000000000p-63.
 */
#include "model/Extended.h"

#include <cstdio>

std::string TExtended::ToString() const {
    // Longest text: 31 characters plus the terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%s0x%016llxp%+d", FNegative ? "-" : "",
                  static_cast<unsigned long long>(FSignificand), static_cast<int>(FExponent));
    return text;
}
