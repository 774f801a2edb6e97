#pragma once
// The few functions of oleacc and oleaut32 that the accessible objects and
// the announcements use, with the system's names and signatures, each
// library loaded from the system folder at its first use: a window no
// screen reader asks anything of never loads them (on Wine loading them is
// a part of the start-up the first frame waits for). A library that cannot
// be loaded makes its functions fail as they fail for want of memory.

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

namespace ole_access {

HRESULT CreateStdAccessibleObject(HWND window, LONG objectId, REFIID id, void** object);  // E_FAIL without oleacc
LRESULT LresultFromObject(REFIID id, WPARAM wParam, IUnknown* object);                    // 0 without oleacc
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);                                 // null without oleaut32
void SysFreeString(BSTR text);

}  // namespace ole_access
