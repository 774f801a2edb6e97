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

// The least CIEDE2000 difference from a colour of lightness `l` to one of
// lightness `named`: the difference's square is (ΔL/S_L)² plus a form in the
// chroma and hue terms that R_T (at most 2 in size) keeps from going below
// zero, and S_L is at most 1 + 0.015 · 50² / √(20 + 50²) < 1.75.
double LeastDifference(double l, double named) { return (l > named ? l - named : named - l) / 1.75; }

}  // namespace

// Every name is compared, but a name whose lightness alone puts it beyond
// the best so far (with a margin far above rounding) is passed over without
// computing the difference: the answer stays the first of the nearest, at a
// fraction of the cost, which matters since the window names its two colours
// at every step of a slider.
std::string_view NearestColorName(const TRGBValue& rgb) {
    const TLab lab = LabOf(LinearRGBOf(rgb));
    const std::vector<TLab>& labs = NamedLabs();
    // A good first guess makes the bound bite early: the nearest in plain
    // Lab distance.
    std::size_t guess = 0;
    double guessSquare = 0.0;
    for (std::size_t i = 0; i < labs.size(); ++i) {
        const double dl = lab.L - labs[i].L, da = lab.A - labs[i].A, db = lab.B - labs[i].B;
        const double square = dl * dl + da * da + db * db;
        if (i == 0 || square < guessSquare) {
            guess = i;
            guessSquare = square;
        }
    }
    std::size_t best = guess;
    double bestDistance = DeltaE2000(lab, labs[guess]);
    constexpr double kMargin = 1e-9;
    for (std::size_t i = 0; i < labs.size(); ++i) {
        if (i == guess || LeastDifference(lab.L, labs[i].L) > bestDistance + kMargin) continue;
        const double distance = DeltaE2000(lab, labs[i]);
        if (distance < bestDistance || (distance == bestDistance && i < best)) {
            best = i;
            bestDistance = distance;
        }
    }
    return NamedColorName(best);
}
