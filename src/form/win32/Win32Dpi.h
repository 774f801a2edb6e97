#pragma once
// The dpi a window is shown at and the frame around a client area at it,
// through the calls of Windows 10 1607 and later where the system has them
// (loaded at run time), else through the screen's dpi, which is then every
// window's.

#include <windows.h>

// GetDpiForWindow, else the screen's LOGPIXELSY.
int WindowDpi(HWND window);
// The outer size of the window with a client area of `width` by `height`, its
// frame as wide as the window's style and dpi make it (AdjustWindowRectExForDpi,
// else AdjustWindowRectEx).
SIZE FrameSize(HWND window, int width, int height);
