#include "model/NearestPassing.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <vector>

namespace {

// A cube of colours: its corner of least components and its edge, a power of
// two; with the least squared distance from the target that any colour in
// it can have.
struct TBox {
    double Bound = 0.0;
    std::uint8_t R = 0, G = 0, B = 0;
    std::uint16_t Edge = 256;
};

struct TFartherFirst {
    bool operator()(const TBox& x, const TBox& y) const { return x.Bound > y.Bound; }
};

// What the cube roots of the cone responses could do wrong in the last bit
// (std::cbrt is not promised to be monotonic) is far below this, in squared
// ΔE_OK; a part is skipped only when its bound is beyond the best by more.
constexpr double kBoundAllowance = 1e-12;

class TSearch {
public:
    TSearch(const TOKLab& target, const TRGBValue& other, TContrastLevel level)
        : FTarget(target), FOther(RelativeLuminance(other)), FRequired(RequiredRatio(level)) {}

    std::optional<TPassingColor> Run() {
        Consider(0, 0, 0, 256);
        while (!FOpen.empty()) {
            const TBox box = FOpen.top();
            FOpen.pop();
            if (box.Bound > FBestSquared + kBoundAllowance) break;
            const int half = box.Edge / 2;
            for (int i = 0; i < 8; ++i)
                Consider(box.R + (i & 4 ? half : 0), box.G + (i & 2 ? half : 0), box.B + (i & 1 ? half : 0), half);
        }
        if (!FFound) return std::nullopt;
        const TRGBValue color = UnpackRGB(FBest);
        return TPassingColor{color, ContrastRatio(RelativeLuminance(color), FOther), std::sqrt(FBestSquared)};
    }

private:
    bool Passes(double luminance) const { return ContrastRatio(luminance, FOther) >= FRequired; }

    // A single colour is compared exactly; a larger cube is kept for later
    // when it may hold a passing colour as near as the best so far.
    void Consider(int r, int g, int b, int edge) {
        if (edge == 1) {
            const TRGBValue color{r, g, b};
            if (!Passes(RelativeLuminance(color))) return;
            const double squared = OKLabDistanceSquared(OKLabOfRGB(color), FTarget);
            const std::uint32_t code = PackRGB(color);
            if (!FFound || squared < FBestSquared || (squared == FBestSquared && code < FBest)) {
                FFound = true;
                FBestSquared = squared;
                FBest = code;
            }
            return;
        }
        // Luminance grows with each component, and a ratio reaches the level
        // on a range of luminances below the other colour's and one above
        // it: a cube holds a passing colour exactly when a corner passes.
        const TRGBValue low{r, g, b};
        const TRGBValue high{r + edge - 1, g + edge - 1, b + edge - 1};
        if (!Passes(RelativeLuminance(low)) && !Passes(RelativeLuminance(high))) return;
        const double bound = LeastDistanceSquared(low, high);
        if (bound > FBestSquared + kBoundAllowance) return;
        FOpen.push(TBox{bound, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                        static_cast<std::uint16_t>(edge)});
    }

    // The cone roots grow with each component, so over the cube each lies
    // between its values at the two corners; L, a and b are each sums of the
    // three with fixed signs, so each lies between the sums of the ends
    // those signs choose. The target's distance from that box of OKLab.
    double LeastDistanceSquared(const TRGBValue& low, const TRGBValue& high) const {
        const TConeRoots lo = ConeRootsOfLinear(LinearLight(low.R), LinearLight(low.G), LinearLight(low.B));
        const TConeRoots hi = ConeRootsOfLinear(LinearLight(high.R), LinearLight(high.G), LinearLight(high.B));
        // L and b: +l' +m' -s'; a: +l' -m' +s'.
        const TOKLab leastLB = OKLabOfConeRoots({lo.L, lo.M, hi.S});
        const TOKLab mostLB = OKLabOfConeRoots({hi.L, hi.M, lo.S});
        const double leastA = OKLabOfConeRoots({lo.L, hi.M, lo.S}).A;
        const double mostA = OKLabOfConeRoots({hi.L, lo.M, hi.S}).A;
        const double dL = Gap(leastLB.L, mostLB.L, FTarget.L);
        const double dA = Gap(leastA, mostA, FTarget.A);
        const double dB = Gap(leastLB.B, mostLB.B, FTarget.B);
        return dL * dL + dA * dA + dB * dB;
    }

    static double Gap(double least, double most, double target) {
        if (target < least) return least - target;
        if (target > most) return most - target;
        return 0.0;
    }

    TOKLab FTarget;
    double FOther;
    double FRequired;
    bool FFound = false;
    double FBestSquared = std::numeric_limits<double>::infinity();
    std::uint32_t FBest = 0;
    std::priority_queue<TBox, std::vector<TBox>, TFartherFirst> FOpen;
};

}  // namespace

std::optional<TPassingColor> NearestPassingColor(const TRGBValue& color, const TRGBValue& other, TContrastLevel level) {
    const TRGBValue clamped{ClampByte(color.R), ClampByte(color.G), ClampByte(color.B)};
    return NearestPassingColorTo(OKLabOfRGB(clamped), other, level);
}

std::optional<TPassingColor> NearestPassingColorTo(const TOKLab& target, const TRGBValue& other, TContrastLevel level) {
    return TSearch(target, other, level).Run();
}
