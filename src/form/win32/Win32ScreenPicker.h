#pragma once
// Picking a colour from the screen on Win32. While it picks, a small window
// of its own, off the screen, holds the mouse capture and the keyboard
// focus, and a magnified view (TWin32Magnifier) follows the pointer with
// the code of the colour a pick would take. The rules are those of every
// picker (PickerRules.h): a left click, Return or Space take the colour
// under the pointer; the arrow keys move the pointer one device pixel (ten
// with Shift, fifty with Ctrl); + (or =), - and the wheel zoom the view; ]
// and [ make the area sampled larger and smaller, its mean taken; zoom and
// area stay for the next pick. Escape, a right click or the focus going
// elsewhere cancel. Coordinates are the virtual screen's device pixels, the
// view's sizes scaled to the dpi of the monitor under the pointer.

#include "form/PickerRules.h"
#include "form/win32/Win32Magnifier.h"
#include "platform/core/Color.h"

#include <windows.h>

#include <functional>
#include <string>

class TWin32ScreenPicker {
public:
    TWin32ScreenPicker();
    ~TWin32ScreenPicker();
    TWin32ScreenPicker(const TWin32ScreenPicker&) = delete;
    TWin32ScreenPicker& operator=(const TWin32ScreenPicker&) = delete;

    std::function<void(TColor color)> OnPicked;
    // Escape, a right click, the focus or the mouse taken by another window,
    // or a pick where no monitor is.
    std::function<void()> OnCancelled;
    // The code the magnified view shows for a colour, as the owner writes
    // codes; no code is shown without it.
    std::function<std::string(TColor color)> CodeText;
    // The effective dpi of the monitor under the pointer, which scales the
    // view (GetDpiForMonitor, 96 where it cannot say); tests give their own.
    std::function<int(HMONITOR monitor)> MonitorDpi;

    void Start();
    bool Picking() const { return FPicking; }
    // The window that takes the keys and the clicks while it picks.
    HWND Handle() const { return FWindow; }
    // The magnified view's window.
    HWND MagnifierHandle() const { return FMagnifier.Handle(); }

    int Zoom() const { return FView.Zoom(); }
    int SampleSize() const { return FView.SampleSize(); }
    // Device pixels on each side of the pointer's that the view shows.
    int ViewRadius() const { return FView.Radius(); }
    // The pointer's pixel when the screen was last read for the view: the
    // square ViewRadius around it was read.
    POINT ReadCentre() const { return FReadCentre; }
    // The code the view shows now: of the colour a pick would take.
    const std::string& ShownCode() const { return FShownCode; }

    // The picker's messages, reached from its window procedure.
    LRESULT Handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND FWindow = nullptr;
    HWND FFocusBefore = nullptr;
    bool FPicking = false;
    TMagnifiedView FView;
    TWin32Magnifier FMagnifier;
    POINT FReadCentre{};
    std::string FShownCode;

    // Moves the view beside the pointer, then reads the screen for it.
    void Follow();
    void MovePointer(int dx, int dy);
    void Apply(const TPickerAction& action);
    void Pick();
    void Stop();
    void Cancel();
};
