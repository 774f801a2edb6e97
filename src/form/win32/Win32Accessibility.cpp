/*
 * Puts the texts given for a control in front of what the system's accessible object says of it.
 * SetAccessibleTexts subclasses the control and leaves a heap-held shared pointer to the texts
 * with the subclass and in a window property; later calls find it there and only swap the texts
 * behind it. When a reader sends WM_GETOBJECT, AccessibleControlProc has AnswerObject wrap the
 * system's object in a TAccessibleControl that shares the current texts. The holder goes at
 * WM_NCDESTROY, while objects still held by readers keep their texts and turn to the system's
 * answers.
 */
#include "form/win32/Win32Accessibility.h"

#include "form/win32/Win32OleAccess.h"
#include "form/win32/Win32Text.h"
#include "platform/core/SysUtils.h"
#include "platform/win32/TranslationTable.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <utility>

namespace {

// Identifies the subclass together with the procedure's address: setting and removing must pass
// the same pair.
constexpr UINT_PTR kSubclassId = 0x7A11;
// The window property that finds a control's texts again (MinGW-w64 has no
// import of GetWindowSubclass).
constexpr wchar_t kTextsProperty[] = L"TintoraAccessibleTexts";

using TTextsHolder = std::shared_ptr<TAccessibleTexts>;

// MSAA names the control itself by the number 0 and its parts by others. The type is checked
// first, as lVal means nothing under another vt.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The BSTR handed out is the caller's to free. The length goes along with the text, so a null
// character inside it does not cut it short.
HRESULT Answer(const std::wstring& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = ole_access::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The system's object of a control, with the texts given for it in front.
// Its own interfaces are IUnknown, IDispatch and IAccessible; any other
// (IEnumVARIANT, IOleWindow ...) is the system object's.
class TAccessibleControl final : public IAccessible {
public:
    // Takes a reference of its own to the system's object, so the maker still has to release the
    // one it holds.
    TAccessibleControl(IAccessible* standard, HWND control, TTextsHolder texts)
        : FStandard(standard), FControl(control), FTexts(std::move(texts)) {
        FStandard->AddRef();
    }
    // A copy would release FStandard a second time for a single AddRef.
    TAccessibleControl(const TAccessibleControl&) = delete;
    TAccessibleControl& operator=(const TAccessibleControl&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        // One pointer serves all three, since IAccessible derives from IDispatch and that from
        // IUnknown; COM also needs the same IUnknown pointer at every request. The reference added
        // belongs to the caller.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return FStandard->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&FReferences)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&FReferences);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return FStandard->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return FStandard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        return FStandard->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* wrong) override {
        return FStandard->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
    }

    // IAccessible: what the texts set, for the control itself while it lives.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Only a question about the control itself gets the given name; one about a part of it, or
        // with no name set, goes on to the system's object.
        if (Own(child) && !FTexts->Name.empty()) return Answer(FTexts->Name, name);
        return FStandard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        // The function runs at each reading, so the value is that of the moment. Unlike an empty
        // name, an empty string it returns is still the answer; only a null function leaves the
        // value to the system.
        if (Own(child) && FTexts->Value) return Answer(FTexts->Value(), value);
        return FStandard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (Own(child) && !FTexts->Description.empty()) return Answer(FTexts->Description, description);
        return FStandard->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (Own(child) && FTexts->Role != 0) {
            if (!role) return E_POINTER;
            role->vt = VT_I4;
            role->lVal = FTexts->Role;
            return S_OK;
        }
        return FStandard->get_accRole(child, role);
    }

    // IAccessible: the system's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return FStandard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return FStandard->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return FStandard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return FStandard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return FStandard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return FStandard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return FStandard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return FStandard->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return FStandard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return FStandard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return FStandard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
        return FStandard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return FStandard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return FStandard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return FStandard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return FStandard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return FStandard->put_accValue(child, value);
    }

private:
    // Private, so that the object can end only through Release and never on the stack or by a
    // delete elsewhere.
    ~TAccessibleControl() { FStandard->Release(); }

    // A reader may hold the object past the control: the texts (and the
    // window their value reads) are asked only while the control lives.
    bool Own(const VARIANT& child) const { return IsSelf(child) && IsWindow(FControl); }

    IAccessible* FStandard;
    // Not owned: the window can be destroyed while a reader still holds this object.
    HWND FControl;
    TTextsHolder FTexts;
    // The first reference is the maker's, given back at the end of AnswerObject.
    LONG FReferences = 1;
};

// Makes the wrapped object for one request and turns it into the message's result. Zero means the
// system's object could not be made, and the caller then lets the control answer as it would
// without texts.
LRESULT AnswerObject(HWND control, WPARAM wParam, const TTextsHolder& texts) {
    InitializeAccessibilityCom();
    IAccessible* standard = nullptr;
    if (FAILED(ole_access::CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&standard))))
        return 0;
    auto* object = new TAccessibleControl(standard, control, texts);
    // The wrapper has its own reference by now. The wrapper's first one is dropped likewise after
    // LresultFromObject, which takes what the reader needs; from then on the reader decides how
    // long the object lives.
    standard->Release();
    const LRESULT result = ole_access::LresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return result;
}

LRESULT CALLBACK AccessibleControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR data) {
    auto* texts = reinterpret_cast<TTextsHolder*>(data);
    switch (message) {
        case WM_GETOBJECT:
            // OBJID_CLIENT is negative, and a 64-bit lParam may carry it with or without its sign
            // extended. Cut to 32 bits both are 0xFFFFFFFC.
            if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
                if (const LRESULT result = AnswerObject(control, wParam, *texts)) return result;
            }
            break;
        // The last message a window gets. The subclass and the property go before the holder they
        // point to, and DefSubclassProc below still passes the message to the control's own
        // procedure.
        case WM_NCDESTROY:
            RemoveWindowSubclass(control, AccessibleControlProc, kSubclassId);
            RemovePropW(control, kTextsProperty);
            delete texts;
            break;
        default: break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

// Null for a control that was given no texts; otherwise the holder stays the subclass's to delete.
TTextsHolder* HolderOf(HWND control) { return static_cast<TTextsHolder*>(GetPropW(control, kTextsProperty)); }

// The search goes on behind what was put in, so a replacement containing the mark is not replaced
// again. The mark must not be empty: it would be found without end.
std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

}  // namespace

void InitializeAccessibilityCom() {
    // The initialiser runs once in each thread, at its first call. The result is not acted on: a
    // thread that already has COM, in whichever mode, keeps it.
    thread_local const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)initialised;
}

void SetAccessibleTexts(HWND control, TAccessibleTexts texts) {
    // Each request makes a new object over the texts of that moment; one
    // already handed out keeps its own.
    auto holder = std::make_shared<TAccessibleTexts>(std::move(texts));
    // The outer pointer keeps its address, so the subclass data and the property stay valid and
    // the control is not subclassed twice.
    if (TTextsHolder* held = HolderOf(control)) {
        *held = std::move(holder);
        return;
    }
    // A shared pointer on the heap, since its address has to fit the subclass's one data word and
    // outlast this call. WM_NCDESTROY deletes it.
    auto* owned = new TTextsHolder(std::move(holder));
    if (!SetWindowSubclass(control, AccessibleControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(owned))) {
        delete owned;
        return;
    }
    // Set only once the subclass is in place, so the property never points to a holder deleted
    // above.
    SetPropW(control, kTextsProperty, owned);
}

// A copy, which the caller may change without touching what readers see.
TAccessibleTexts AccessibleTexts(HWND control) {
    const TTextsHolder* held = HolderOf(control);
    return held ? **held : TAccessibleTexts();
}

void SetAccessibleDescription(HWND control, const std::wstring& description) {
    TAccessibleTexts texts = AccessibleTexts(control);
    texts.Description = description;
    SetAccessibleTexts(control, std::move(texts));
    // Raised after the texts are in place, as a reader may ask for the description as soon as it
    // hears of the change.
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void NotifyValueChanged(HWND control) { NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF); }

// HalfPercent counts in halves: position 75 is 75 / 2.0 = 37.5, which with a comma as separator
// becomes "37,5" and then takes the place of %1. The separator is put in before that, so a full
// stop in the translated pattern stays.
std::string AccessibleValueText(TValueUnit unit, int position, const std::string& decimalSeparator) {
    switch (unit) {
        case TValueUnit::Number: break;
        case TValueUnit::Degrees: return TranslateCount("TValueUnit", "%n degrees", position);
        case TValueUnit::HalfPercent:
            return Replaced(Translate("TValueUnit", "%1 %"), "%1",
                            Replaced(FloatToStr(position / 2.0), ".", decimalSeparator));
    }
    return IntToStr(position);
}

std::string UserDecimalSeparator() {
    wchar_t separator[8] = {};
    // The count returned includes the closing null: "," gives 2, an empty separator 1 and a
    // failure 0. The last two fall back to the full stop.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
    return Narrow(separator);
}
