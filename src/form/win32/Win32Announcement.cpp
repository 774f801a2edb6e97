#include "form/win32/Win32Announcement.h"

#include "form/win32/Win32Accessibility.h"
#include "form/win32/Win32OleAccess.h"

#include <oleacc.h>

#include <iterator>

namespace {

// uiautomationcore.h's values, which MinGW-w64's headers do not have.
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingAll = 2;  // polite: every sentence, after the current speech
constexpr LONG kLiveSettingPolite = 1;
// LiveSetting_Property_GUID.
constexpr GUID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
// CLSID_AccPropServices and IID_IAccPropServices: MinGW-w64 declares them
// but its libraries do not define them.
constexpr GUID kAccPropServices{0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID kIAccPropServices{0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};

// The provider pointers are IRawElementProviderSimple*, used here only as
// COM objects to pass on and release.
using THostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using TRaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

bool RaiseUiaNotification(HWND window, const std::wstring& text) {
    static const HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!core) return false;
    const auto hostProvider = reinterpret_cast<THostProviderFromHwnd>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
    const auto raise = reinterpret_cast<TRaiseNotificationEvent>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
    if (!hostProvider || !raise) return false;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider(window, &provider)) || !provider) return false;
    constexpr wchar_t kActivity[] = L"Tintora.Announcement";
    BSTR sentence = ole_access::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    BSTR activity = ole_access::SysAllocStringLen(kActivity, static_cast<UINT>(std::size(kActivity) - 1));
    const HRESULT raised =
        raise(provider, kNotificationKindActionCompleted, kNotificationProcessingAll, sentence, activity);
    ole_access::SysFreeString(activity);
    ole_access::SysFreeString(sentence);
    provider->Release();
    return SUCCEEDED(raised);
}

IAccPropServices* PropertyServices() {
    InitializeAccessibilityCom();
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                                reinterpret_cast<void**>(&services))))
        return nullptr;
    return services;
}

void MarkPolite(HWND region) {
    IAccPropServices* services = PropertyServices();
    if (!services) return;
    VARIANT polite{};  // as VariantInit leaves it
    polite.vt = VT_I4;
    polite.lVal = kLiveSettingPolite;
    services->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite);
    services->Release();
}

}  // namespace

std::function<bool(HWND, const std::wstring&)> TWin32Announcement::RaiseNotification = RaiseUiaNotification;

TWin32Announcement::TWin32Announcement(HWND window) : FWindow(window) {
    FRegion = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
}

TWin32Announcement::~TWin32Announcement() {
    if (!FRegion) return;
    // The system keeps an annotation until it is cleared.
    if (IAccPropServices* services = FMarked ? PropertyServices() : nullptr) {
        services->ClearHwndProps(FRegion, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &kLiveSettingProperty, 1);
        services->Release();
    }
    if (IsWindow(FRegion)) DestroyWindow(FRegion);
}

void TWin32Announcement::Announce(const std::wstring& text) {
    if (RaiseNotification && RaiseNotification(FWindow, text)) return;
    if (!FRegion) return;
    // Marked at the first sentence, not at the start: COM and the
    // annotation's object cost nothing until they are needed.
    if (!FMarked) MarkPolite(FRegion);
    FMarked = true;
    SetWindowTextW(FRegion, text.c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, FRegion, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, FRegion, OBJID_CLIENT, CHILDID_SELF);
}
