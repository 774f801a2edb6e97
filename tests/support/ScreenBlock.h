// Windows only: a window filled with a brush (repeated from its top left
// corner), shown at a place of the screen without taking the focus and drawn
// before anything reads it: what the pickers' tests pick from. It owns the
// brush and the bitmap a pattern brush is made of.
#pragma once

#include <windows.h>

class TScreenBlock {
public:
    TScreenBlock(HBRUSH brush, RECT at, HBITMAP pattern = nullptr) : FBrush(brush), FPattern(pattern) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = FBrush;
        windowClass.lpszClassName = L"TintoraTestBlock";
        // Each block its own brush: the class is made again for it.
        UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
        RegisterClassExW(&windowClass);
        FWindow = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"", WS_POPUP, at.left,
                                  at.top, at.right - at.left, at.bottom - at.top, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        ShowWindow(FWindow, SW_SHOWNOACTIVATE);
        UpdateWindow(FWindow);
        Pump();
    }
    ~TScreenBlock() {
        DestroyWindow(FWindow);
        DeleteObject(FBrush);
        if (FPattern) DeleteObject(FPattern);
        Pump();
    }
    TScreenBlock(const TScreenBlock&) = delete;
    TScreenBlock& operator=(const TScreenBlock&) = delete;

private:
    static void Pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        GdiFlush();
    }

    HBRUSH FBrush;
    HBITMAP FPattern;
    HWND FWindow = nullptr;
};
