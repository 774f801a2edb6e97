// Writes the hue strip picture: 200 x 1 pixels, 24 bits per pixel, BMP.
//
// Seven columns are fixed (HueStripColumns.h: red, yellow, green, cyan, blue,
// magenta, and a last column just short of red). Between two of them one component runs from one
// fixed value to the other with an eased profile: small steps next to the
// fixed columns, larger ones in the middle, so the corners of the colour
// circle are not crossed in one jump.
//
// Usage: make-hue-strip OUTPUT.bmp

#include "HueStripColumns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct TRgb {
    int R, G, B;
};

TRgb ColourOf(const THueStripColumn& fixed) { return {fixed.Red, fixed.Green, fixed.Blue}; }

double Smooth(double u) {
    u = std::clamp(u, 0.0, 1.0);
    return u * u * (3.0 - 2.0 * u);
}

// Step i of n (0-based) between two fixed columns: `low` at either end,
// rising over `ramp` columns to the middle size that makes the steps sum to
// `total`. Returns the step sizes.
std::vector<double> Steps(int n, double total, double low, int ramp) {
    std::vector<double> weight(n);
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const double fromEdge = std::min(i + 0.5, n - i - 0.5);
        weight[i] = Smooth(fromEdge / ramp);
        sum += weight[i];
    }
    const double high = low + (total - n * low) / sum;
    std::vector<double> step(n);
    for (int i = 0; i < n; ++i) step[i] = low + (high - low) * weight[i];
    return step;
}

// Chooses the end step and the ramp length that bring the middle step
// closest to 9 for a run of n columns.
std::vector<double> Profile(int n, double total) {
    std::vector<double> best;
    double bestScore = 1e9;
    for (double low = 4.0; low <= 6.0; low += 0.5) {
        for (int ramp = 2; ramp <= n / 2; ++ramp) {
            auto step = Steps(n, total, low, ramp);
            const double high = *std::max_element(step.begin(), step.end());
            const double score = std::abs(high - 9.0) + 0.25 * std::abs(low - 5.0);
            if (high >= low && score < bestScore) {
                bestScore = score;
                best = step;
            }
        }
    }
    return best;
}

int& Component(TRgb& c, int index) { return index == 0 ? c.R : index == 1 ? c.G : c.B; }

bool WriteBmp(const char* path, const std::vector<TRgb>& row) {
    const std::uint32_t width = static_cast<std::uint32_t>(row.size());
    const std::uint32_t stride = (width * 3 + 3) & ~3u;
    const std::uint32_t dataOffset = 14 + 40;
    const std::uint32_t fileSize = dataOffset + stride;
    std::vector<unsigned char> out;
    auto u16 = [&](std::uint32_t v) {
        out.push_back(v & 0xFF);
        out.push_back((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    u32(fileSize);
    u32(0);
    u32(dataOffset);
    u32(40);      // header size
    u32(width);   // width
    u32(1);       // height, one row
    u16(1);       // planes
    u16(24);      // bits per pixel
    u32(0);       // no compression
    u32(stride);  // image size
    u32(3780);    // 96 pixels per inch, as pixels per metre
    u32(3780);
    u32(0);
    u32(0);
    for (const TRgb& c : row) {
        out.push_back(static_cast<unsigned char>(c.B));
        out.push_back(static_cast<unsigned char>(c.G));
        out.push_back(static_cast<unsigned char>(c.R));
    }
    while (out.size() < fileSize) out.push_back(0);
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
        return 2;
    }
    std::vector<TRgb> row(kHueStripWidth);
    for (std::size_t s = 0; s + 1 < kHueStripFixedColumns.size(); ++s) {
        const THueStripColumn& a = kHueStripFixedColumns[s];
        const THueStripColumn& b = kHueStripFixedColumns[s + 1];
        int changing = 0;
        TRgb from = ColourOf(a);
        TRgb to = ColourOf(b);
        for (int i = 0; i < 3; ++i)
            if (Component(from, i) != Component(to, i)) changing = i;
        const int n = b.Column - a.Column;
        const int delta = Component(to, changing) - Component(from, changing);
        const auto step = Profile(n, std::abs(delta));
        double run = 0;
        row[a.Column] = from;
        for (int i = 0; i < n; ++i) {
            run += step[i];
            TRgb c = from;
            const int moved = static_cast<int>(std::lround(run));
            Component(c, changing) = Component(from, changing) + (delta > 0 ? moved : -moved);
            row[a.Column + i + 1] = c;
        }
        row[b.Column] = to;  // exact, whatever the rounding of the run
    }
    if (!WriteBmp(argv[1], row)) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
