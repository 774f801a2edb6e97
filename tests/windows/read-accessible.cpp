// What a screen reader in another process is told of the running program's
// window, through MSAA as Windows' readers ask: waits (bounded) for the
// window, then prints one line per control, in the window's order:
//   role|name|value|description
// (the role in a word of its own: slider, text, client, or its number; the
// system's GetRoleText would word it in the user's language). With "announcement", it instead hooks
// the program's live-region events out of context, prints "ready" once
// hooked, and prints the name of the first object whose live region changes.
// Usage: read-accessible.exe SECONDS [announcement]
// Exit status 1 when nothing came in time.

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::wstring gAnnounced;

std::wstring Take(BSTR text) {
    std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return taken;
}

void Print(const std::wstring& line) {
    // UTF-8, whatever the console's code page.
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    std::fputs(bytes.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::wstring RoleWord(LONG role) {
    switch (role) {
        case ROLE_SYSTEM_SLIDER: return L"slider";
        case ROLE_SYSTEM_TEXT: return L"text";
        case ROLE_SYSTEM_STATICTEXT: return L"label";
        case ROLE_SYSTEM_CLIENT: return L"client";
        case ROLE_SYSTEM_PUSHBUTTON: return L"push button";
        case ROLE_SYSTEM_CHECKBUTTON: return L"check box";
        default: return std::to_wstring(role);
    }
}

std::wstring Line(IAccessible* object, const VARIANT& child) {
    BSTR name = nullptr, value = nullptr, description = nullptr;
    object->get_accName(child, &name);
    object->get_accValue(child, &value);
    object->get_accDescription(child, &description);
    VARIANT role;
    VariantInit(&role);
    std::wstring roleWord;
    if (object->get_accRole(child, &role) == S_OK && role.vt == VT_I4) roleWord = RoleWord(role.lVal);
    VariantClear(&role);
    return roleWord + L"|" + Take(name) + L"|" + Take(value) + L"|" + Take(description);
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return TRUE;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Print(Line(object, self));
    object->Release();
    return TRUE;
}

void CALLBACK Changed(HWINEVENTHOOK, DWORD, HWND window, LONG objectId, LONG childId, DWORD, DWORD) {
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(objectId), static_cast<DWORD>(childId), &object,
                                         &child)))
        return;
    BSTR name = nullptr;
    if (object->get_accName(child, &name) == S_OK) gAnnounced = Take(name);
    object->Release();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(_wtof(argv[1]) * 1000);
    const bool announcement = argc > 2 && std::wcscmp(argv[2], L"announcement") == 0;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWND window = nullptr;
    while (!(window = FindWindowW(L"TintoraWindow", nullptr)) || !IsWindowVisible(window)) {
        if (GetTickCount64() > deadline) return 1;
        Sleep(100);
    }
    if (!announcement) {
        EnumChildWindows(window, PrintControl, 0);
        return 0;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                         Changed, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) return 1;
    Print(L"ready");
    // Out-of-context events come as messages to this thread.
    while (gAnnounced.empty() && GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    if (gAnnounced.empty()) return 1;
    Print(gAnnounced);
    return 0;
}
