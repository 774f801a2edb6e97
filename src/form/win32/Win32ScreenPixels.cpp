/*
 * Copies a square of the screen into a 32-bit memory bitmap with one BitBlt, then turns its rows,
 * top first, into the optional colours of a TPickerArea. Pixels is filled only after the copy has
 * succeeded, so a GDI failure on the way returns it empty, and what was created by then is still
 * released.
 */
#include "form/win32/Win32ScreenPixels.h"

#include <cstddef>
#include <cstdint>

TPickerArea ReadScreenAround(POINT centre, int radius) {
    TPickerArea area{.Radius = radius, .Pixels = {}};
    const int side = 2 * radius + 1;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = side;
    info.bmiHeader.biHeight = -side;  // top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    if (!screen) return area;
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = memory ? CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    bool read = false;
    if (bitmap) {
        HGDIOBJ before = SelectObject(memory, bitmap);
        // The screen's DC has the primary monitor's corner at 0, 0, as the
        // virtual screen has.
        read = BitBlt(memory, 0, 0, side, side, screen, centre.x - radius, centre.y - radius, SRCCOPY) != 0;
        // GDI may batch its calls, so the copy is flushed before the code reads the bitmap's
        // memory directly.
        GdiFlush();
        // A bitmap cannot be deleted while it is selected into a DC.
        SelectObject(memory, before);
    }
    if (read) {
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        area.Pixels.reserve(static_cast<std::size_t>(side) * side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const POINT at{centre.x - radius + x, centre.y - radius + y};
                if (!MonitorFromPoint(at, MONITOR_DEFAULTTONULL)) {
                    area.Pixels.emplace_back(std::nullopt);
                    continue;
                }
                // Each 32-bit pixel is 0x00RRGGBB and such rows need no padding, so a row starts
                // every `side` values.
                const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * side + x];
                area.Pixels.emplace_back(TRGBValue{static_cast<std::int32_t>((pixel >> 16) & 0xFF),
                                                   static_cast<std::int32_t>((pixel >> 8) & 0xFF),
                                                   static_cast<std::int32_t>(pixel & 0xFF)});
            }
    }
    if (bitmap) DeleteObject(bitmap);
    if (memory) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return area;
}
