/*
 * Copies the square of device pixels around the pointer into an ARGB image, leaving transparent
 * what lies off the screen. ReadScreenAround first tries the X11 root window, where the server
 * gives the pointer's position and the raw pixels, which are decoded by the root visual's masks.
 * If there is no X11 or that read fails, it cuts the square from Qt's grab of the whole screen.
 * Both ways give a side of 2 * radius + 1 with the pointer's pixel in the middle.
 */
#include "platform/qt/desktop/ScreenPixels.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

// xcb hands out replies allocated with malloc, to be released with free by the caller; this does
// so on the early returns too.
template <class T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

// How the server stores one pixel of the root window.
struct TPixelFormat {
    // Stays zero when no pixmap format has the root's depth, and RootFormat then refuses the
    // format.
    int BitsPerPixel = 0;
    bool BigEndian = false;
    std::uint32_t RedMask = 0, GreenMask = 0, BlueMask = 0;
};

// Bits per pixel are looked up by depth because the two may differ: a depth of 24 is often stored
// in 32 bits. Visuals other than true and direct colour are refused, as their pixels are not split
// into channels by masks.
bool RootFormat(const xcb_setup_t* setup, const xcb_screen_t* screen, TPixelFormat& format) {
    format.BigEndian = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == screen->root_depth) format.BitsPerPixel = f.data->bits_per_pixel;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen->root_visual) continue;
            if (v.data->_class != XCB_VISUAL_CLASS_TRUE_COLOR && v.data->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)
                return false;
            format.RedMask = v.data->red_mask;
            format.GreenMask = v.data->green_mask;
            format.BlueMask = v.data->blue_mask;
        }
    }
    // Channel needs masks that are not zero, or its search for the lowest bit would find none;
    // PixelAt needs whole bytes.
    return format.RedMask && format.GreenMask && format.BlueMask &&
           (format.BitsPerPixel == 16 || format.BitsPerPixel == 24 || format.BitsPerPixel == 32);
}

// A colour channel scaled from its mask to 0..255.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
    // With the mask 0xF800 the shift is 11 and max is 31, so a field of 16 gives (16 * 255 + 15) /
    // 31 = 132. Adding half of max rounds to the nearest value.
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const std::uint32_t max = mask >> shift;
    return static_cast<int>((((pixel & mask) >> shift) * 255 + max / 2) / max);
}

std::uint32_t PixelAt(const std::uint8_t* p, const TPixelFormat& format) {
    const int bytes = format.BitsPerPixel / 8;
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // The bytes are put together in the server's order, whatever this machine's own: 0x12 0x34
        // is 0x1234 from a big-endian server and 0x3412 from a little-endian one.
        const int shift = format.BigEndian ? (bytes - 1 - i) * 8 : i * 8;
        value |= static_cast<std::uint32_t>(p[i]) << shift;
    }
    return value;
}

// The X11 root window that holds the pointer: the whole desktop in device
// pixels. With several X screens (and no Xinerama) that may be another
// screen than the program's own; the pointer's position is given on its root.
QImage ReadX11RootAround(xcb_connection_t* connection, int radius, bool& ok) {
    ok = false;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* first = xcb_setup_roots_iterator(setup).data;
    if (!first) return {};
    // Any root will do for the question: the reply names the root the pointer is really on, and
    // root_x and root_y count from that one.
    TReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, first->root), nullptr), &std::free);
    if (!pointer) return {};
    const xcb_screen_t* screen = nullptr;
    for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it))
        if (it.data->root == pointer->root) screen = it.data;
    TPixelFormat format;
    if (!screen || !RootFormat(setup, screen, format)) return {};

    const int size = 2 * radius + 1;
    QImage area(size, size, QImage::Format_ARGB32);
    area.fill(Qt::transparent);
    // Only the part inside the root window can be read.
    const int left = std::max(0, pointer->root_x - radius);
    const int top = std::max(0, pointer->root_y - radius);
    // The right and bottom ends are exclusive. With radius 5 and the pointer at x = 2, left is 0
    // and right is 8, so eight of the eleven columns are read.
    const int right = std::min<int>(screen->width_in_pixels, pointer->root_x + radius + 1);
    const int bottom = std::min<int>(screen->height_in_pixels, pointer->root_y + radius + 1);
    // A square wholly outside the root is a valid, transparent answer and not a failure.
    ok = true;
    if (left >= right || top >= bottom) return area;

    TReply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<std::int16_t>(left),
                          static_cast<std::int16_t>(top), right - left, bottom - top, ~0u),
            nullptr),
        &std::free);
    // The server answers a refused request with an error instead of an image, and the reply is
    // then null; clearing ok lets the caller try Qt.
    if (!image) {
        ok = false;
        return {};
    }
    const std::uint8_t* data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    const int width = right - left, height = bottom - top;
    // Scan lines are padded to the server's scan-line unit.
    const int stride = height ? length / height : 0;
    // Shorter rows than the pixels need would make the loop read past the data.
    if (stride < width * format.BitsPerPixel / 8) {
        ok = false;
        return {};
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel =
                PixelAt(data + std::ptrdiff_t{y} * stride + x * format.BitsPerPixel / 8, format);
            // Shifts the part read to its place in the square: with left 0, root_x 2 and radius 5
            // it starts at column 3, and columns 0 to 2 stay transparent.
            area.setPixel(left - (pointer->root_x - radius) + x, top - (pointer->root_y - radius) + y,
                          qRgb(Channel(pixel, format.RedMask), Channel(pixel, format.GreenMask),
                               Channel(pixel, format.BlueMask)));
        }
    }
    return area;
}

// Any other platform that can grab its screens: the screen holding the point,
// in device pixels from the screen's top left corner.
QImage ReadQtScreenAround(const QPointF& global, int radius) {
    QScreen* screen = QGuiApplication::screenAt(global.toPoint());
    if (!screen) return {};
    const QPixmap whole = screen->grabWindow(0);
    if (whole.isNull()) return {};
    const qreal ratio = whole.devicePixelRatio();
    // Scaled before rounding down, to name the pixel the point lies in: 10.5 at a ratio of 1.5 is
    // 15.75, which is in pixel 15.
    const QPointF local = (global - screen->geometry().topLeft()) * ratio;
    const QPoint centre(static_cast<int>(std::floor(local.x())), static_cast<int>(std::floor(local.y())));
    const int size = 2 * radius + 1;
    QImage area(size, size, QImage::Format_ARGB32);
    area.fill(Qt::transparent);
    QPainter painter(&area);
    QImage source = whole.toImage();
    // With its ratio kept, the painter would draw the image shrunk: at a ratio of 2 the square
    // would fill only half of each side.
    source.setDevicePixelRatio(1);
    painter.drawImage(QPoint(0, 0), source, QRect(centre - QPoint(radius, radius), QSize(size, size)));
    return area;
}

}  // namespace

QImage ReadScreenAround(const QPointF& global, int radius) {
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        bool ok = false;
        QImage area = ReadX11RootAround(x11->connection(), radius, ok);
        // Only a failed read goes on to Qt, which looks at `global` and not at the server's
        // pointer.
        if (ok) return area;
    }
    return ReadQtScreenAround(global, radius);
}
