/*
 * Keeps the list free of repeats by dropping equal colours on the way in, and marks it unsaved
 * only when Add or Clear changes it.
 */
#include "model/RecentColors.h"

#include <algorithm>

void TRecentColors::Add(const TRGBValue& rgb) {
    if (!FItems.empty() && FItems.front() == rgb) return;  // first already
    std::erase(FItems, rgb);
    FItems.insert(FItems.begin(), rgb);
    if (FItems.size() > kCapacity) FItems.resize(kCapacity);
    FSaved = false;
}

void TRecentColors::Clear() {
    if (FItems.empty()) return;
    FItems.clear();
    FSaved = false;
}

void TRecentColors::Assign(const std::vector<TRGBValue>& newestFirst) {
    FItems.clear();
    FSaved = true;
    for (const TRGBValue& rgb : newestFirst) {
        if (FItems.size() == kCapacity) break;
        // A skipped repeat uses no capacity: A, A, B gives A, B.
        if (std::find(FItems.begin(), FItems.end(), rgb) == FItems.end()) FItems.push_back(rgb);
    }
}
