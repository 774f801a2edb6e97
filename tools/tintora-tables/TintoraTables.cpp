// tintora-tables rgb2hsv | hsv2rgb
//
// Writes the complete table of one conversion to standard output, computed by
// the model's own conversions:
//   rgb2hsv  R 0..255 (outermost), G, B 0..255 (innermost): H, S, V
//   hsv2rgb  H 0..360 (outermost), S 0..200, V 0..200 (innermost): R, G, B
// each result component as a little-endian signed 16-bit integer, 6 bytes
// per input.

#include "model/ColorConvert.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void Put16(std::vector<unsigned char>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    out.push_back(static_cast<unsigned char>(bits & 0xFF));
    out.push_back(static_cast<unsigned char>(bits >> 8));
}

// One block per outermost value keeps the output buffer small.
bool Flush(std::vector<unsigned char>& block) {
    const bool ok = std::fwrite(block.data(), 1, block.size(), stdout) == block.size();
    block.clear();
    return ok;
}

bool WriteRGBToHSV() {
    std::vector<unsigned char> block;
    for (std::int32_t r = 0; r <= 255; ++r) {
        for (std::int32_t g = 0; g <= 255; ++g) {
            for (std::int32_t b = 0; b <= 255; ++b) {
                THSVValue hsv;
                RGBToHSV(TRGBValue{r, g, b}, hsv);
                Put16(block, hsv.H);
                Put16(block, hsv.S);
                Put16(block, hsv.V);
            }
        }
        if (!Flush(block)) return false;
    }
    return true;
}

bool WriteHSVToRGB() {
    std::vector<unsigned char> block;
    for (std::int32_t h = 0; h <= 360; ++h) {
        for (std::int32_t s = 0; s <= 200; ++s) {
            for (std::int32_t v = 0; v <= 200; ++v) {
                TRGBValue rgb;
                HSVToRGB(THSVValue{h, s, v}, rgb);
                Put16(block, rgb.R);
                Put16(block, rgb.G);
                Put16(block, rgb.B);
            }
        }
        if (!Flush(block)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = false;
    if (argc == 2 && std::strcmp(argv[1], "rgb2hsv") == 0) {
        ok = WriteRGBToHSV();
    } else if (argc == 2 && std::strcmp(argv[1], "hsv2rgb") == 0) {
        ok = WriteHSVToRGB();
    } else {
        std::fprintf(stderr, "usage: tintora-tables rgb2hsv|hsv2rgb\n");
        return 2;
    }
    if (std::fflush(stdout) != 0 || !ok) {
        std::fprintf(stderr, "tintora-tables: cannot write the table\n");
        return 1;
    }
    return 0;
}
