// Draws the application icon, a twelve-colour wheel around a white hub, and
// writes it as an ICO file with a 32 x 32 and a 16 x 16 image of 16 colours
// (4 bits per pixel, transparent outside the wheel), and as PNG files of both
// sizes for the desktop's icon theme.
//
// Usage: make-icon OUTPUT.ico OUTPUT-32.png OUTPUT-16.png

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {128, 255, 0},
    {0, 255, 0}, {0, 255, 128}, {0, 255, 255}, {0, 128, 255},
    {0, 0, 255}, {128, 0, 255}, {255, 0, 255}, {255, 0, 128},
    {64, 64, 64},
    {255, 255, 255},
    {192, 192, 192},
}};

using Picture = std::vector<std::uint8_t>;  // palette indices, row by row, top first

Picture Draw(int size) {
    Picture p(size * size, kTransparent);
    const double c = size / 2.0;
    const double outer = size / 2.0 - 0.5;
    const double rim = outer - (size >= 32 ? 1.6 : 1.0);
    const double hub = size * 0.16;
    const double pi = std::acos(-1.0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - c;
            const double dy = c - (y + 0.5);
            const double r = std::sqrt(dx * dx + dy * dy);
            std::uint8_t index = kTransparent;
            if (r <= hub) {
                index = kHub;
            } else if (r <= rim) {
                double angle = std::atan2(dy, dx) * 180.0 / pi;  // red at the right
                if (angle < 0) angle += 360.0;
                index = static_cast<std::uint8_t>(1 + static_cast<int>((angle + 15.0) / 30.0) % 12);
            } else if (r <= outer) {
                index = kRim;
            }
            p[y * size + x] = index;
        }
    }
    return p;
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
        for (int x = 0; x < size; ++x)
            row[x / 2] |= p[y * size + x] << (x % 2 ? 0 : 4);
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

std::vector<std::uint8_t> Ico(const std::vector<std::pair<int, Picture>>& images) {
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);  // icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    std::vector<std::vector<std::uint8_t>> data;
    for (const auto& [size, p] : images) data.push_back(IconImage(p, size));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.push_back(static_cast<std::uint8_t>(images[i].first));
        out.push_back(static_cast<std::uint8_t>(images[i].first));
        out.push_back(16);  // colours
        out.push_back(0);
        Put16(out, 1);  // planes
        Put16(out, 4);  // bits per pixel
        Put32(out, static_cast<std::uint32_t>(data[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(data[i].size());
    }
    for (const auto& d : data) out.insert(out.end(), d.begin(), d.end());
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

// An RGBA PNG whose pixel data is stored in uncompressed deflate blocks: the
// icon is tiny and this keeps the tool free of a compression library.
std::vector<std::uint8_t> Png(const Picture& p, int size) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < size; ++x) {
            const std::uint8_t i = p[y * size + x];
            const Rgb& c = kPalette[i];
            raw.insert(raw.end(), {c.r, c.g, c.b, static_cast<std::uint8_t>(i == kTransparent ? 0 : 255)});
        }
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
        const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        Put16(z, static_cast<std::uint32_t>(n));
        Put16(z, static_cast<std::uint32_t>(~n & 0xFFFF));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
        if (last) break;
    }
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    Put32BE(z, (b << 16) | a);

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

bool Write(const char* path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::perror(path);
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico OUTPUT-32.png OUTPUT-16.png\n", argv[0]);
        return 2;
    }
    const Picture big = Draw(32);
    const Picture small = Draw(16);
    const bool ok = Write(argv[1], Ico({{32, big}, {16, small}})) && Write(argv[2], Png(big, 32)) &&
                    Write(argv[3], Png(small, 16));
    return ok ? 0 : 1;
}
