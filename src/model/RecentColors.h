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
    // The list read back from its file, newest first: later repeats and
    // what lies beyond the capacity are dropped. It counts as saved.
    void Assign(const std::vector<TRGBValue>& newestFirst);
    void Clear();

    const std::vector<TRGBValue>& Items() const { return FItems; }
    bool Empty() const { return FItems.empty(); }

    // Whether the list is the one its file holds: Add and Clear that change
    // it make it unsaved, so that only a list that changed is written back
    // (and another program's list is not overwritten with an old one).
    bool Saved() const { return FSaved; }
    void SetSaved(bool saved) { FSaved = saved; }

private:
    std::vector<TRGBValue> FItems;
    bool FSaved = true;
};
