#pragma once
// The colours used last (picked, pasted or copied): at most eight distinct
// ones, newest first.

#include "model/ColorTypes.h"

#include <cstddef>
#include <vector>

class TRecentColors {
public:
    static constexpr std::size_t kCapacity = 8;

    // Puts the colour first; the same colour further down leaves its place,
    // and the oldest beyond the capacity goes.
    void Add(const TRGBValue& rgb);
    // The list read back from the settings, newest first: later repeats and
    // what lies beyond the capacity are dropped.
    void Assign(const std::vector<TRGBValue>& newestFirst);
    void Clear() { FItems.clear(); }

    const std::vector<TRGBValue>& Items() const { return FItems; }
    bool Empty() const { return FItems.empty(); }

private:
    std::vector<TRGBValue> FItems;
};
