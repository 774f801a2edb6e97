#include "model/ColorName.h"

#include "model/ColorText.h"
#include "model/DeltaE2000.h"

#include <vector>

namespace {

// The Lab values of the named colours, in the table's order, worked out once.
const std::vector<TLab>& NamedLabs() {
    static const std::vector<TLab> labs = [] {
        std::vector<TLab> result;
        for (std::size_t i = 0; i < NamedColorCount(); ++i)
            result.push_back(LabOf(LinearRGBOf(*ParseColorText(NamedColorName(i)))));
        return result;
    }();
    return labs;
}

}  // namespace

std::string_view NearestColorName(const TRGBValue& rgb) {
    const TLab lab = LabOf(LinearRGBOf(rgb));
    const std::vector<TLab>& labs = NamedLabs();
    std::size_t best = 0;
    double bestDistance = DeltaE2000(lab, labs[0]);
    for (std::size_t i = 1; i < labs.size(); ++i) {
        const double distance = DeltaE2000(lab, labs[i]);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return NamedColorName(best);
}
