#pragma once
// What a screen reader is told of a control, beyond what the system's own
// accessible object says of it: Windows reads a standard control through the
// object CreateStdAccessibleObject makes (MSAA, and UI Automation through its
// MSAA proxy), which names an edit by the static just before it and reads a
// slider's position as a bare number. A control given texts here answers
// WM_GETOBJECT for its client area with that object wrapped: the name, the
// value, the description and the role set here, everything else the
// system's. (IAccPropServices' annotations would do the same on Windows, but
// Wine 8 implements none of them.)

#include "platform/core/ControlProperties.h"

#include <windows.h>

#include <functional>
#include <string>

struct TAccessibleTexts {
    std::wstring Name;                    // empty: the system's
    std::function<std::wstring()> Value;  // null: the system's
    std::wstring Description;             // empty: the system's
    LONG Role = 0;                        // 0: the system's
};

// Gives the control these texts, for as long as it lives.
void SetAccessibleTexts(HWND control, TAccessibleTexts texts);
// The texts the control was given (none given: all empty).
TAccessibleTexts AccessibleTexts(HWND control);
// Tells a listening screen reader that a control's value changed (the
// system says so for some controls and not for others, and Wine for none of
// a position set by the program).
void NotifyValueChanged(HWND control);
// Replaces the description of a control (keeping the other texts it was
// given), and tells a listening screen reader that it changed.
void SetAccessibleDescription(HWND control, const std::wstring& description);

// COM in the calling thread (apartment-threaded), from the first call on:
// the objects handed to screen readers are marshalled by it.
void InitializeAccessibilityCom();

// A slider's position as a screen reader reads it, in the user's language:
// "220 degrees", "37.5 %" with the decimal separator given, the bare number.
std::string AccessibleValueText(TValueUnit unit, int position, const std::string& decimalSeparator);
// The user's decimal separator (the regional format's, as Windows keeps it).
std::string UserDecimalSeparator();
