#include "form/LayoutScale.h"

namespace {

// |length| * dpi / 96 rounded to the nearest integer, exactly in integers; a
// half goes up when `halfUp`, else down; the sign kept.
int Scale(int length, int dpi, bool halfUp) {
    const long long scaled = static_cast<long long>(length < 0 ? -length : length) * dpi;
    const int magnitude = static_cast<int>((scaled + kLayoutDpi / 2 - (halfUp ? 0 : 1)) / kLayoutDpi);
    return length < 0 ? -magnitude : magnitude;
}

}  // namespace

int ScaledLength(int length, int dpi) { return Scale(length, dpi, true); }

TBounds ScaledBounds(const TBounds& bounds, int dpi) {
    return {ScaledLength(bounds.Left, dpi), ScaledLength(bounds.Top, dpi), ScaledLength(bounds.Width, dpi),
            ScaledLength(bounds.Height, dpi)};
}

int ScaledFontHeight(int height, int dpi) { return Scale(height, dpi, false); }
