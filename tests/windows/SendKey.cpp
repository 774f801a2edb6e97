// A key pressed and let go as the keyboard would, for the Windows program's
// tests from outside: once the foreground window is tintora.exe's (waited
// for, at most the seconds given), the key goes to it by SendInput, so it
// reaches a window of the program that X never shows, such as the picker's;
// Alt, Ctrl and Shift are let go first ("release": only that).
// Usage: send-key.exe Return|Escape|space|release SECONDS
// Status: 0 sent, 1 no window of tintora.exe came to the foreground, 2 a
// bad command line.

#include <windows.h>

#include <cwchar>
#include <string>

namespace {

bool ForegroundIsTintora() {
    DWORD process = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &process);
    if (!process) return false;
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (!handle) return false;
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(handle, 0, path, &size);
    CloseHandle(handle);
    const std::wstring image(path, named ? size : 0);
    return image.size() >= 12 && _wcsicmp(image.c_str() + image.size() - 12, L"\\tintora.exe") == 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const std::wstring name = argv[1];
    const bool releaseOnly = name == L"release";
    const WORD key = name == L"Return" ? VK_RETURN : name == L"Escape" ? VK_ESCAPE : name == L"space" ? VK_SPACE : 0;
    const long seconds = std::wcstol(argv[2], nullptr, 10);
    if ((!key && !releaseOnly) || seconds <= 0) return 2;
    for (long waited = 0; !ForegroundIsTintora(); waited += 50) {
        if (waited >= seconds * 1000) return 1;
        Sleep(50);
    }
    // The modifiers let go first: a window closed by Alt+F4 never saw Alt
    // go up, and Wine would still hold it down (Return would come as
    // WM_SYSKEYDOWN).
    INPUT inputs[5] = {};
    const WORD keys[5] = {VK_MENU, VK_CONTROL, VK_SHIFT, key, key};
    for (int i = 0; i < 5; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = keys[i];
        inputs[i].ki.dwFlags = i == 3 ? 0 : KEYEVENTF_KEYUP;
    }
    const UINT count = releaseOnly ? 3 : 5;
    return SendInput(count, inputs, sizeof(INPUT)) == count ? 0 : 1;
}
