#pragma once
// The magnified view that follows the pointer while picking: a popup above
// every window that never takes the focus or the activation, showing the
// pixels read around the pointer, each as a square of device pixels, the
// area a pick takes framed in black and white, and the code of its colour in
// a strip below. It only shows what it is given: the picker moves it first
// and reads the screen after, so it never reads itself.

#include "form/PickerRules.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class TWin32Magnifier {
public:
    // How the pixels are drawn, in device pixels of the view's monitor.
    struct TLook {
        int Pixel = 1;        // the side of one magnified pixel
        int SampleStart = 0;  // the frame's first magnified pixel on each axis
        int SampleSize = 1;   // magnified pixels the frame holds on each axis
        int CodeHeight = 0;   // the strip below the pixels
        int Line = 1;         // the width of the frames' lines
    };

    TWin32Magnifier();
    ~TWin32Magnifier();
    TWin32Magnifier(const TWin32Magnifier&) = delete;
    TWin32Magnifier& operator=(const TWin32Magnifier&) = delete;

    HWND Handle() const { return FWindow; }
    // Shows the view at `bounds` (virtual screen), above every window, with
    // what it showed before until Draw.
    void MoveTo(const RECT& bounds);
    // The pixels read, drawn now (none drawn grey).
    void Draw(const TPickerArea& area, const TLook& look, const std::wstring& code);
    void Hide();

    LRESULT Handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Paint(HDC dc) const;
    HWND FWindow = nullptr;
    std::vector<std::uint32_t> FPixels;  // 0x00RRGGBB, row by row, top down
    int FSide = 0;                       // pixels read on each axis
    TLook FLook;
    std::wstring FCode;
};
