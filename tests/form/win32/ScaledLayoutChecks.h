#pragma once
// What the Win32 window must show at a dpi: every control where its row,
// scaled by the layout's rule, puts it, the client area and the tabs' width
// scaled alike, each font at its scaled height, and every label's line of
// text as high as the label holds.

#include "form/LayoutScale.h"
#include "form/win32/HSVWin32Window.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace scaledlayout {

inline RECT InParent(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

inline std::wstring TextOf(HWND control) {
    std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
    text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
    return text;
}

inline void ExpectControlsAt(const THSVWin32Window& window, int dpi) {
    for (const TControlRow& row : HSVFormControls()) {
        if (row.Kind == TControlKind::TabSheet) continue;
        SCOPED_TRACE(std::string(row.Name) + " at " + std::to_string(dpi) + " dpi");
        HWND control = window.Control(row.Name);
        ASSERT_NE(control, nullptr);
        const TBounds expected = ScaledBounds(row.Bounds, dpi);
        const RECT r = InParent(control);
        EXPECT_EQ(r.left, expected.Left);
        EXPECT_EQ(r.top, expected.Top);
        if (row.Bounds.Width > 0) {
            EXPECT_EQ(r.right - r.left, expected.Width);
            EXPECT_EQ(r.bottom - r.top, expected.Height);
        }
    }
}

inline void ExpectClientAreaAt(const THSVWin32Window& window, int dpi) {
    RECT client;
    GetClientRect(window.Handle(), &client);
    EXPECT_EQ(client.right, ScaledLength(HSVFormWindow().ClientWidth, dpi)) << dpi << " dpi";
    EXPECT_EQ(client.bottom, ScaledLength(HSVFormWindow().ClientHeight, dpi)) << dpi << " dpi";
}

// The font of each control that shows text (its row's, else the window's)
// at the scaled height.
inline void ExpectFontsAt(const THSVWin32Window& window, int dpi) {
    using enum TControlKind;
    for (const TControlRow& row : HSVFormControls()) {
        const bool text = row.Kind == Label || row.Kind == PageControl || row.Kind == MaskEdit ||
                          row.Kind == InfoEdit || row.Kind == Button || row.Kind == CheckBox;
        if (!text) continue;
        SCOPED_TRACE(std::string(row.Name) + " at " + std::to_string(dpi) + " dpi");
        const TFontSpec& spec = row.Font ? *row.Font : *HSVFormWindow().Font;
        const auto font = reinterpret_cast<HFONT>(SendMessageW(window.Control(row.Name), WM_GETFONT, 0, 0));
        LOGFONTW log{};
        ASSERT_NE(GetObjectW(font, sizeof(log), &log), 0);
        EXPECT_EQ(log.lfHeight, ScaledFontHeight(spec.Height, dpi));
    }
}

// The tabs of the fixed width, scaled; the pages fill the display area.
inline void ExpectTabsAt(const THSVWin32Window& window, int dpi) {
    HWND tabs = window.Control("MainPage");
    RECT item;
    ASSERT_TRUE(TabCtrl_GetItemRect(tabs, 0, &item));
    EXPECT_EQ(item.right - item.left, ScaledLength(HSVFormControl("MainPage")->TabWidth, dpi)) << dpi << " dpi";
    RECT area;
    GetClientRect(tabs, &area);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    for (const char* name : {"HSVTab", "RGBTab", "OptionTab", "InfoTab"}) {
        RECT page;
        GetWindowRect(window.Control(name), &page);
        MapWindowPoints(nullptr, tabs, reinterpret_cast<POINT*>(&page), 2);
        EXPECT_TRUE(EqualRect(&page, &area)) << name << " at " << dpi << " dpi";
    }
}

// A label's caption is drawn on one line: that line, in the label's font, is
// no higher than the label; a label sized to its caption is as wide as it.
inline void ExpectLabelsHoldOneLine(const THSVWin32Window& window, int dpi) {
    for (const TControlRow& row : HSVFormControls()) {
        if (row.Kind != TControlKind::Label) continue;
        SCOPED_TRACE(std::string(row.Name) + " at " + std::to_string(dpi) + " dpi");
        HWND label = window.Control(row.Name);
        const std::wstring text = TextOf(label);
        HDC dc = GetDC(label);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        SIZE line{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &line);
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        RECT area;
        GetClientRect(label, &area);
        EXPECT_LE(line.cy, area.bottom) << "a line of " << line.cy << " pixels in a label of " << area.bottom;
        if (row.Bounds.Width == 0) {
            EXPECT_EQ(line.cx, area.right);
        }
    }
}

inline void ExpectLaidOutAt(const THSVWin32Window& window, int dpi) {
    ExpectControlsAt(window, dpi);
    ExpectClientAreaAt(window, dpi);
    ExpectFontsAt(window, dpi);
    ExpectTabsAt(window, dpi);
    ExpectLabelsHoldOneLine(window, dpi);
}

// The message the system sends when the window comes onto a screen of
// another dpi, with the rectangle it suggests.
inline void SendDpiChanged(const THSVWin32Window& window, int dpi, RECT suggested) {
    SendMessageW(window.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

}  // namespace scaledlayout
