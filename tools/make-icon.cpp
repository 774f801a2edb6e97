// Draws the application icon, a twelve-colour wheel around a white hub, from
// one description of its geometry:
// - an ICO file with a 32 x 32 and a 16 x 16 image of 16 colours (4 bits per
//   pixel, transparent outside the wheel), the window's icon;
// - the Windows program's ICO (windows/tintora.ico), which Explorer, the Start
//   menu and Apps & features show at every size: those two images as they
//   are, 24 and 48 pixels in 32-bit colour with alpha, and 256 pixels as PNG;
//   each image is the theme's PNG of its size pixel for pixel;
// - PNG files for the desktop's icon theme: the 16 and 32 pixel pictures are
//   the ICO's images pixel for pixel; the other sizes are drawn at their own
//   size with smoothed edges, never scaled from a smaller picture;
// - a scalable SVG file of the same wheel.
//
// Usage: make-icon OUTPUT-FOLDER
// writes tintora.ico, windows/tintora.ico, tintora-SIZE.png for every theme
// size and tintora.svg.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <zlib.h>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// Index 0 is the transparent background (black under the mask), 1 to 12 the
// hues of the wheel in steps of 30 degrees, then the rim and the hub.
constexpr int kTransparent = 0;
constexpr int kRim = 13;
constexpr int kHub = 14;
constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0},
    {255, 0, 0},
    {255, 128, 0},
    {255, 255, 0},
    {128, 255, 0},
    {0, 255, 0},
    {0, 255, 128},
    {0, 255, 255},
    {0, 128, 255},
    {0, 0, 255},
    {128, 0, 255},
    {255, 0, 255},
    {255, 0, 128},
    {64, 64, 64},
    {255, 255, 255},
    {192, 192, 192},
}};

using Picture = std::vector<std::uint8_t>;  // palette indices, row by row, top first

// The sizes of the desktop's icon theme; 16 and 32 are the window icon's.
constexpr std::array<int, 8> kThemeSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The wheel in a square of the given size: centre, outer edge of the dark
// rim, outer edge of the hues, and the hub.
struct Wheel {
    explicit Wheel(double size)
        : centre(size / 2.0), outer(size / 2.0 - 0.5), rim(outer - std::max(1.0, size / 20.0)), hub(size * 0.16) {}
    double centre, outer, rim, hub;

    // The palette index at the point (x, y), y counted downwards.
    std::uint8_t At(double x, double y) const {
        const double dx = x - centre;
        const double dy = centre - y;
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r <= hub) return kHub;
        if (r <= rim) return static_cast<std::uint8_t>(HueIndex(std::atan2(dy, dx) * 180.0 / kPi));
        if (r <= outer) return kRim;
        return kTransparent;
    }

    // The hue of the wedge around an angle in degrees: red at the right, then
    // counter-clockwise in steps of 30 degrees.
    static int HueIndex(double angle) {
        if (angle < 0) angle += 360.0;
        return 1 + static_cast<int>((angle + 15.0) / 30.0) % 12;
    }

    static inline const double kPi = std::acos(-1.0);
};

// The hard-edged picture of the window icon: one sample at each pixel's centre.
Picture Draw(int size) {
    const Wheel wheel(size);
    Picture p(size * size, kTransparent);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) p[y * size + x] = wheel.At(x + 0.5, y + 0.5);
    return p;
}

using Rgba = std::vector<std::uint8_t>;  // four bytes a pixel, row by row, top first

Rgba ToRgba(const Picture& p) {
    Rgba out;
    for (const std::uint8_t i : p) {
        const Rgb& c = kPalette[i];
        out.insert(out.end(), {c.r, c.g, c.b, static_cast<std::uint8_t>(i == kTransparent ? 0 : 255)});
    }
    return out;
}

// The smooth picture: every pixel averages a grid of samples, so edges get
// the share of the pixel they cover.
Rgba DrawSmooth(int size) {
    constexpr int kGrid = 8;
    const Wheel wheel(size);
    Rgba out;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < kGrid; ++sy) {
                for (int sx = 0; sx < kGrid; ++sx) {
                    const std::uint8_t i = wheel.At(x + (sx + 0.5) / kGrid, y + (sy + 0.5) / kGrid);
                    if (i == kTransparent) continue;
                    r += kPalette[i].r;
                    g += kPalette[i].g;
                    b += kPalette[i].b;
                    ++covered;
                }
            }
            // Colour averaged over the covered samples only (no dark fringe),
            // alpha the covered share.
            const auto mean = [covered](int sum) {
                return static_cast<std::uint8_t>(covered ? (sum + covered / 2) / covered : 0);
            };
            out.insert(out.end(), {mean(r), mean(g), mean(b),
                                   static_cast<std::uint8_t>((covered * 255 + kGrid * kGrid / 2) / (kGrid * kGrid))});
        }
    }
    return out;
}

std::string Hex(const Rgb& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// The same wheel as vector shapes on a 256-unit square: the twelve wedges
// (each stroked in its own colour so that no background shows through the
// seams), the rim over their outer edge, and the hub.
std::string Svg() {
    constexpr int kSize = 256;
    const Wheel wheel(kSize);
    const auto point = [&wheel](double radius, double degrees) {
        const double a = degrees * Wheel::kPi / 180.0;
        char text[48];
        std::snprintf(text, sizeof text, "%.3f,%.3f", wheel.centre + radius * std::cos(a),
                      wheel.centre - radius * std::sin(a));
        return std::string(text);
    };
    char number[32];
    const auto fixed = [&number](double v) {
        std::snprintf(number, sizeof number, "%.3f", v);
        return std::string(number);
    };
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n";
    for (int wedge = 0; wedge < 12; ++wedge) {
        const double mid = 30.0 * wedge;
        const std::string colour = Hex(kPalette[Wheel::HueIndex(mid)]);
        // From mid - 15 to mid + 15 degrees: counter-clockwise on screen.
        svg += "  <path d=\"M " + fixed(wheel.centre) + "," + fixed(wheel.centre) + " L " +
               point(wheel.rim, mid - 15.0) + " A " + fixed(wheel.rim) + " " + fixed(wheel.rim) + " 0 0 0 " +
               point(wheel.rim, mid + 15.0) + " Z\" fill=\"" + colour + "\" stroke=\"" + colour +
               "\" stroke-width=\"1\" stroke-linejoin=\"round\"/>\n";
    }
    const double rimMiddle = (wheel.rim + wheel.outer) / 2.0;
    svg += "  <circle cx=\"" + fixed(wheel.centre) + "\" cy=\"" + fixed(wheel.centre) + "\" r=\"" + fixed(rimMiddle) +
           "\" fill=\"none\" stroke=\"" + Hex(kPalette[kRim]) + "\" stroke-width=\"" + fixed(wheel.outer - wheel.rim) +
           "\"/>\n";
    svg += "  <circle cx=\"" + fixed(wheel.centre) + "\" cy=\"" + fixed(wheel.centre) + "\" r=\"" + fixed(wheel.hub) +
           "\" fill=\"" + Hex(kPalette[kHub]) + "\"/>\n";
    svg += "</svg>\n";
    return svg;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void Put32BE(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((v >> shift) & 0xFF);
}

// One icon image: the bitmap header (height counts the colour and the mask
// bitmaps), the palette, the 4-bit colour rows and the 1-bit mask rows, both
// bottom row first and padded to 32 bits.
std::vector<std::uint8_t> IconImage(const Picture& p, int size) {
    std::vector<std::uint8_t> out;
    const int colourStride = ((size * 4 + 31) / 32) * 4;
    const int maskStride = ((size + 31) / 32) * 4;
    Put32(out, 40);
    Put32(out, size);
    Put32(out, size * 2);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);
    Put32(out, (colourStride + maskStride) * size);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 16);
    Put32(out, 0);
    for (const Rgb& c : kPalette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colourStride, 0);
        for (int x = 0; x < size; ++x) row[x / 2] |= p[y * size + x] << (x % 2 ? 0 : 4);
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskStride, 0);
        for (int x = 0; x < size; ++x)
            if (p[y * size + x] == kTransparent) row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// One image of 32-bit colour: the bitmap header, the BGRA rows with their
// alpha and the 1-bit mask rows (for programs that ignore the alpha), both
// bottom row first and padded to 32 bits.
std::vector<std::uint8_t> IconImage32(const Rgba& pixels, int size) {
    std::vector<std::uint8_t> out;
    const int maskStride = ((size + 31) / 32) * 4;
    Put32(out, 40);
    Put32(out, size);
    Put32(out, size * 2);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, (size * 4 + maskStride) * size);
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const std::uint8_t* p = &pixels[4 * (y * size + x)];
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskStride, 0);
        for (int x = 0; x < size; ++x)
            if (pixels[4 * (y * size + x) + 3] == 0) row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// An image of the icon file as its directory entry describes it.
struct IcoImage {
    int size;
    int colours;  // 0 for more than 256
    int bitsPerPixel;
    std::vector<std::uint8_t> data;
};

std::vector<std::uint8_t> Ico(const std::vector<IcoImage>& images) {
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);  // icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const IcoImage& image : images) {
        // 256 pixels are written as 0.
        out.push_back(static_cast<std::uint8_t>(image.size));
        out.push_back(static_cast<std::uint8_t>(image.size));
        out.push_back(static_cast<std::uint8_t>(image.colours));
        out.push_back(0);
        Put16(out, 1);  // planes
        Put16(out, static_cast<std::uint32_t>(image.bitsPerPixel));
        Put32(out, static_cast<std::uint32_t>(image.data.size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(image.data.size());
    }
    for (const IcoImage& image : images) out.insert(out.end(), image.data.begin(), image.data.end());
    return out;
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
    Put32BE(out, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    Put32BE(out, Crc32(typed.data(), typed.size()));
}

// An RGBA PNG, its rows unfiltered and compressed with zlib at its best level.
std::vector<std::uint8_t> Png(const Rgba& pixels, int size) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), pixels.begin() + 4 * y * size, pixels.begin() + 4 * (y + 1) * size);
    }
    uLongf length = compressBound(raw.size());
    std::vector<std::uint8_t> z(length);
    if (compress2(z.data(), &length, raw.data(), raw.size(), Z_BEST_COMPRESSION) != Z_OK) return {};
    z.resize(length);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32BE(header, size);
    Put32BE(header, size);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(path.c_str());
        return false;
    }
    const bool ok = !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const Picture big = Draw(32);
    const Picture small = Draw(16);
    const IcoImage big4{32, 16, 4, IconImage(big, 32)};
    const IcoImage small4{16, 16, 4, IconImage(small, 16)};
    bool ok = Write(folder + "tintora.ico", Ico({big4, small4}));
    std::vector<IcoImage> windows{small4, big4};
    for (const int size : kThemeSizes) {
        const Rgba pixels = size == 32 ? ToRgba(big) : size == 16 ? ToRgba(small) : DrawSmooth(size);
        const std::vector<std::uint8_t> png = Png(pixels, size);
        ok = Write(folder + "tintora-" + std::to_string(size) + ".png", png) && ok;
        if (size == 24 || size == 48) windows.push_back({size, 0, 32, IconImage32(pixels, size)});
        if (size == 256) windows.push_back({size, 0, 32, png});
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [](const IcoImage& a, const IcoImage& b) { return a.size < b.size; });
    std::error_code error;
    std::filesystem::create_directories(folder + "windows", error);
    ok = Write(folder + "windows/tintora.ico", Ico(windows)) && ok;
    const std::string svg = Svg();
    ok = Write(folder + "tintora.svg", std::vector<std::uint8_t>(svg.begin(), svg.end())) && ok;
    return ok ? 0 : 1;
}
