/*
 * Keeps the list distinct and within kCapacity by linear search.
 */
#include "model/RecentColors.h"

#include <algorithm>

void TRecentColors::Add(const TRGBValue& rgb) {
    std::erase(FItems, rgb);
    FItems.insert(FItems.begin(), rgb);
    // Only a new colour added to a full list makes nine.
    if (FItems.size() > kCapacity) FItems.resize(kCapacity);
}

void TRecentColors::Assign(const std::vector<TRGBValue>& newestFirst) {
    FItems.clear();
    for (const TRGBValue& rgb : newestFirst) {
        // Counts colours kept, not read, so repeats use no room.
        if (FItems.size() == kCapacity) break;
        if (std::find(FItems.begin(), FItems.end(), rgb) == FItems.end()) FItems.push_back(rgb);
    }
}
