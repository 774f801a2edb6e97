#include "form/LayoutScale.h"

int ScaledLength(int length, int dpi) {
    // Exact in integers: length * dpi / 96, the half rounded away from zero.
    const long long scaled = static_cast<long long>(length < 0 ? -length : length) * dpi;
    const int magnitude = static_cast<int>((scaled + kLayoutDpi / 2) / kLayoutDpi);
    return length < 0 ? -magnitude : magnitude;
}

TBounds ScaledBounds(const TBounds& bounds, int dpi) {
    return {ScaledLength(bounds.Left, dpi), ScaledLength(bounds.Top, dpi), ScaledLength(bounds.Width, dpi),
            ScaledLength(bounds.Height, dpi)};
}
