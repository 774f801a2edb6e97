#pragma once
// A sentence for screen readers alone, read out politely after what they are
// saying; nothing is drawn. Where the system has it (Windows 10 1709 on),
// UI Automation's notification event (UiaRaiseNotificationEvent, looked up
// at run time); otherwise a live region: a static of no size in the window,
// marked polite (IAccPropServices' LiveSetting), takes the sentence as its
// text and raises EVENT_OBJECT_LIVEREGIONCHANGED and EVENT_OBJECT_NAMECHANGE,
// which readers of MSAA and of UI Automation's MSAA proxy follow. Wine 8 has
// neither the notification nor the annotation: there the events alone go.

#include <windows.h>

#include <functional>
#include <string>

class TWin32Announcement {
public:
    explicit TWin32Announcement(HWND window);
    ~TWin32Announcement();
    TWin32Announcement(const TWin32Announcement&) = delete;
    TWin32Announcement& operator=(const TWin32Announcement&) = delete;

    void Announce(const std::wstring& text);
    // The live region: its text is the last sentence the fallback announced.
    HWND LiveRegion() const { return FRegion; }

    // Raises UI Automation's notification with the sentence on the window;
    // false where the system has none or refuses it. Tests put a recorder in
    // its place.
    static std::function<bool(HWND window, const std::wstring& text)> RaiseNotification;

private:
    HWND FWindow;
    HWND FRegion = nullptr;
    bool FMarked = false;  // the live region is marked polite
};
