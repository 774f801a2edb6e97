#pragma once
// Picking a colour from the screen on Win32: while it picks, a small window
// of its own, off the screen, holds the mouse capture and the keyboard
// focus, so it never stands over what it reads. A left click, Return or
// Space take the pixel under the pointer (GetPixel on the screen); the arrow
// keys move the pointer one pixel, with Shift ten; Escape, a right click or
// the focus going elsewhere cancel.

#include "platform/core/Color.h"

#include <windows.h>

#include <functional>

class TWin32ScreenPicker {
public:
    TWin32ScreenPicker();
    ~TWin32ScreenPicker();
    TWin32ScreenPicker(const TWin32ScreenPicker&) = delete;
    TWin32ScreenPicker& operator=(const TWin32ScreenPicker&) = delete;

    std::function<void(TColor color)> OnPicked;

    void Start();
    bool Picking() const { return FPicking; }
    // The window that takes the keys and the clicks while it picks.
    HWND Handle() const { return FWindow; }

    // The picker's messages, reached from its window procedure.
    LRESULT Handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND FWindow = nullptr;
    HWND FFocusBefore = nullptr;
    bool FPicking = false;

    void Pick();
    void Stop();
};
