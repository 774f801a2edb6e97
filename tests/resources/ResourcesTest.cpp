// The pictures the program carries: the hue strip and the icon, as files and
// as Qt reads them from the compiled-in resources; and the icon's pictures for
// the desktop's icon theme.

#include "HueStripColumns.h"

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& d, std::size_t at) {
    return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::vector<Rgb> StripColumns() {
    const auto d = ReadFile(TINTORA_RESOURCES_DIR "/hue_strip.bmp");
    std::vector<Rgb> columns;
    if (d.size() < 54) return columns;
    const std::uint32_t offset = U32(d, 10);
    for (std::size_t x = 0; x < 200 && offset + 3 * x + 2 < d.size(); ++x)
        columns.push_back({d[offset + 3 * x + 2], d[offset + 3 * x + 1], d[offset + 3 * x]});
    return columns;
}

Rgb ColourOf(const THueStripColumn& fixed) { return {fixed.Red, fixed.Green, fixed.Blue}; }

int Step(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace

TEST(HueStrip, IsA200By1BitmapOf24Bits) {
    const auto d = ReadFile(TINTORA_RESOURCES_DIR "/hue_strip.bmp");
    ASSERT_GE(d.size(), 54u);
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    EXPECT_EQ(U32(d, 2), d.size());
    EXPECT_EQ(U32(d, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(static_cast<std::int32_t>(U32(d, 18)), 200);
    EXPECT_EQ(static_cast<std::int32_t>(U32(d, 22)), 1);
    EXPECT_EQ(U16(d, 28), 24);
    EXPECT_EQ(U32(d, 30), 0u);               // no compression
    EXPECT_EQ(d.size(), U32(d, 10) + 600u);  // one row of 600 bytes, no padding needed
}

TEST(HueStrip, FixedColumns) {
    const auto columns = StripColumns();
    ASSERT_EQ(columns.size(), 200u);
    for (const THueStripColumn& f : kHueStripFixedColumns)
        EXPECT_EQ(columns[f.Column], ColourOf(f)) << "column " << f.Column;
}

TEST(HueStrip, EveryColumnFullySaturatedAtFullValue) {
    const auto columns = StripColumns();
    ASSERT_EQ(columns.size(), 200u);
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const Rgb& c = columns[x];
        EXPECT_EQ(std::max({c.r, c.g, c.b}), 255) << "column " << x;
        EXPECT_EQ(std::min({c.r, c.g, c.b}), 0) << "column " << x;
    }
}

TEST(HueStrip, OneComponentRunsMonotonicallyBetweenFixedColumns) {
    const auto columns = StripColumns();
    ASSERT_EQ(columns.size(), 200u);
    for (std::size_t s = 0; s + 1 < kHueStripFixedColumns.size(); ++s) {
        const Rgb from = ColourOf(kHueStripFixedColumns[s]);
        const Rgb to = ColourOf(kHueStripFixedColumns[s + 1]);
        for (int x = kHueStripFixedColumns[s].Column; x < kHueStripFixedColumns[s + 1].Column; ++x) {
            const Rgb& a = columns[x];
            const Rgb& b = columns[x + 1];
            // the two components that do not change between the fixed colours
            if (from.r == to.r) {
                EXPECT_EQ(a.r, from.r) << x;
            }
            if (from.g == to.g) {
                EXPECT_EQ(a.g, from.g) << x;
            }
            if (from.b == to.b) {
                EXPECT_EQ(a.b, from.b) << x;
            }
            // the one that does moves towards its end, never back
            EXPECT_EQ((to.r - from.r) * (b.r - a.r) >= 0, true) << x;
            EXPECT_EQ((to.g - from.g) * (b.g - a.g) >= 0, true) << x;
            EXPECT_EQ((to.b - from.b) * (b.b - a.b) >= 0, true) << x;
            EXPECT_GT(Step(a, b), 0) << x;
        }
    }
}

TEST(HueStrip, StepsSmallNearFixedColumnsLargerMidRun) {
    const auto columns = StripColumns();
    ASSERT_EQ(columns.size(), 200u);
    for (std::size_t s = 0; s + 1 < kHueStripFixedColumns.size(); ++s) {
        const int a = kHueStripFixedColumns[s].Column;
        const int b = kHueStripFixedColumns[s + 1].Column;
        for (int x : {a, b - 1}) {
            const int step = Step(columns[x], columns[x + 1]);
            EXPECT_GE(step, 4) << "next to fixed column, at " << x;
            EXPECT_LE(step, 6) << "next to fixed column, at " << x;
        }
        const int mid = (a + b) / 2;
        const int step = Step(columns[mid], columns[mid + 1]);
        EXPECT_GE(step, 8) << "mid-run at " << mid;
        EXPECT_LE(step, 10) << "mid-run at " << mid;
        for (int x = a; x < b; ++x) EXPECT_LE(Step(columns[x], columns[x + 1]), 10) << x;
    }
}

TEST(HueStrip, ColumnHueWithin8DegreesOf1Point8TimesColumn) {
    const auto columns = StripColumns();
    ASSERT_EQ(columns.size(), 200u);
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const QColor c(columns[x].r, columns[x].g, columns[x].b);
        double hue = c.hueF() * 360.0;
        if (x > 100 && hue < 90) hue += 360.0;  // the run past magenta ends just short of red
        EXPECT_LE(std::abs(hue - 1.8 * x), 8.0) << "column " << x << " hue " << hue;
    }
}

TEST(HueStrip, QtReadsTheResourceAsTheFileHolds) {
    const QImage image(QStringLiteral(":/hue_strip.bmp"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(200, 1));
    const auto columns = StripColumns();
    ASSERT_EQ(columns.size(), 200u);
    for (int x = 0; x < 200; ++x) {
        const QColor c = image.pixelColor(x, 0);
        EXPECT_EQ((Rgb{c.red(), c.green(), c.blue()}), columns[x]) << x;
    }
}

TEST(Icon, HoldsA32And16ImageOf16Colours) {
    const auto d = ReadFile(TINTORA_RESOURCES_DIR "/tintora.ico");
    ASSERT_GE(d.size(), 6u + 32u);
    EXPECT_EQ(U16(d, 0), 0);
    EXPECT_EQ(U16(d, 2), 1);  // icon
    ASSERT_EQ(U16(d, 4), 2);
    std::vector<int> sizes;
    for (int i = 0; i < 2; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int width = d[entry];
        EXPECT_EQ(d[entry + 1], width);
        EXPECT_EQ(d[entry + 2], 16);      // colours
        EXPECT_EQ(U16(d, entry + 6), 4);  // bits per pixel
        const std::uint32_t size = U32(d, entry + 8);
        const std::uint32_t offset = U32(d, entry + 12);
        ASSERT_LE(offset + size, d.size());
        EXPECT_EQ(U32(d, offset), 40u);
        EXPECT_EQ(static_cast<int>(U32(d, offset + 4)), width);
        EXPECT_EQ(static_cast<int>(U32(d, offset + 8)), 2 * width);  // colour and mask
        EXPECT_EQ(U16(d, offset + 14), 4);
        const int stride = ((width * 4 + 31) / 32) * 4;
        const int maskStride = ((width + 31) / 32) * 4;
        EXPECT_EQ(size, 40u + 16 * 4 + static_cast<std::uint32_t>((stride + maskStride) * width));
        sizes.push_back(width);
    }
    EXPECT_EQ(sizes, (std::vector<int>{32, 16}));
}

TEST(Icon, QtReadsBothImagesFromTheResource) {
    QImageReader reader(QStringLiteral(":/tintora.ico"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.imageCount(), 2);
    std::vector<QSize> sizes;
    do {
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        sizes.push_back(image.size());
        // A wheel: opaque in the middle, transparent in the corners.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    } while (reader.jumpToNextImage());
    EXPECT_EQ(sizes, (std::vector<QSize>{QSize(32, 32), QSize(16, 16)}));
}

namespace {

// The icon theme's pictures, one per size. 16 and 32 are the window icon's
// images; the others are drawn at their own size with smoothed edges.
constexpr std::array<int, 8> kThemeSizes{16, 22, 24, 32, 48, 64, 128, 256};

QImage ThemeIcon(int size) {
    return QImage(
        QString::fromStdString(std::string(TINTORA_RESOURCES_DIR "/tintora-") + std::to_string(size) + ".png"));
}

// The colour at a radius (as a share of the picture's half size) and an angle
// in degrees, counter-clockwise from the right.
QColor At(const QImage& image, double radius, double degrees) {
    const double half = image.width() / 2.0;
    const double a = degrees * std::numbers::pi / 180.0;
    const int x = static_cast<int>(half + radius * half * std::cos(a));
    const int y = static_cast<int>(half - radius * half * std::sin(a));
    return image.pixelColor(x, y);
}

}  // namespace

TEST(ThemeIcon, EverySizeShowsTheSameWheel) {
    struct Hue {
        double degrees;
        QColor colour;
    };
    const std::array<Hue, 4> hues{
        {{0, QColor(255, 0, 0)}, {90, QColor(128, 255, 0)}, {180, QColor(0, 255, 255)}, {270, QColor(128, 0, 255)}}};
    for (const int size : kThemeSizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        const QImage image = ThemeIcon(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        EXPECT_EQ(image.pixelColor(size / 2, size / 2), QColor(255, 255, 255)) << "hub";
        // Hues at 60 % of the radius, between the hub and the rim.
        for (const Hue& hue : hues) EXPECT_EQ(At(image, 0.6, hue.degrees + 5), hue.colour) << hue.degrees;
    }
}

TEST(ThemeIcon, SmallPicturesAreTheWindowIconsImages) {
    QImageReader reader(QStringLiteral(":/tintora.ico"));
    do {
        const QImage fromIco = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(fromIco.isNull());
        const QImage png = ThemeIcon(fromIco.width()).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(png.size(), fromIco.size());
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                const QRgb a = png.pixel(x, y), b = fromIco.pixel(x, y);
                // Where both are transparent the colour does not matter.
                if (qAlpha(a) == 0 && qAlpha(b) == 0) continue;
                EXPECT_EQ(a, b) << fromIco.width() << " at " << x << "," << y;
            }
    } while (reader.jumpToNextImage());
}

// Drawn at their own size, not scaled up: only the pixels the outline passes
// through are partly covered. A circle of radius r crosses at most 8 r pixels
// (every step into a new column or row enters a new pixel); a scaled-up
// picture blurs its outline over a band several pixels wide.
TEST(ThemeIcon, LargePicturesHaveSharpEdges) {
    for (const int size : {48, 64, 128, 256}) {
        const QImage image = ThemeIcon(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        int partial = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                if (alpha != 0 && alpha != 255) ++partial;
            }
        EXPECT_GT(partial, 0) << size << ": the edge is not smoothed";
        EXPECT_LE(partial, 8 * size / 2) << size;
        // Inside a wedge the colour is the palette's, not a blend.
        EXPECT_EQ(At(image, 0.6, 0), QColor(255, 0, 0)) << size;
        EXPECT_EQ(At(image, 0.92, 90), QColor(64, 64, 64)) << size << ": rim";
    }
}
