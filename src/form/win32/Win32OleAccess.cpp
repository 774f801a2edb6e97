#include "form/win32/Win32OleAccess.h"

namespace {

// A function of a system library, the library loaded at the first call for
// any of its functions and kept; null when either is missing.
template <typename TFunction>
TFunction SystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) return nullptr;
    // Through the generic function type, which converts to any without a
    // warning of mismatched signatures.
    return reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

namespace ole_access {

HRESULT CreateStdAccessibleObject(HWND window, LONG objectId, REFIID id, void** object) {
    using TFunction = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    static const auto function = SystemFunction<TFunction>(L"oleacc.dll", "CreateStdAccessibleObject");
    return function ? function(window, objectId, id, object) : E_FAIL;
}

LRESULT LresultFromObject(REFIID id, WPARAM wParam, IUnknown* object) {
    using TFunction = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    static const auto function = SystemFunction<TFunction>(L"oleacc.dll", "LresultFromObject");
    return function ? function(id, wParam, object) : 0;
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    using TFunction = BSTR(WINAPI*)(const OLECHAR*, UINT);
    static const auto function = SystemFunction<TFunction>(L"oleaut32.dll", "SysAllocStringLen");
    return function ? function(text, length) : nullptr;
}

void SysFreeString(BSTR text) {
    using TFunction = void(WINAPI*)(BSTR);
    static const auto function = SystemFunction<TFunction>(L"oleaut32.dll", "SysFreeString");
    if (function && text) function(text);
}

}  // namespace ole_access
