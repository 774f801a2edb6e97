#include "form/win32/Win32Clipboard.h"

#include "form/win32/Win32Text.h"

#include <cstring>

namespace {

// Another program may hold the clipboard open for a moment (a clipboard
// manager taking in what changed, Wine's bridge to X among them): asked
// again for up to half a second before the copy is given up.
bool OpenClipboardSoon(HWND owner) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(10);
    }
    return false;
}

}  // namespace

void PutClipboardText(HWND owner, const std::string& text) {
    if (!OpenClipboardSoon(owner)) return;
    EmptyClipboard();
    const std::wstring wide = Widen(text);
    const auto put = [](UINT format, const void* data, std::size_t bytes) {
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        if (!memory) return;
        std::memcpy(GlobalLock(memory), data, bytes);
        GlobalUnlock(memory);
        if (!SetClipboardData(format, memory)) GlobalFree(memory);
    };
    put(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    put(CF_TEXT, text.c_str(), text.size() + 1);
    CloseClipboard();
}
