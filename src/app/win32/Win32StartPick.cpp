/*
 * Pumps the thread's messages while the picker is active, so that its callback can fill a local
 * result, which stays empty when the loop ends without a pick.
 */
#include "app/win32/Win32StartPick.h"

#include "form/win32/Win32ScreenPicker.h"

#include <windows.h>

std::optional<TColor> PickBeforeShowing(TWin32ScreenPicker& picker) {
    std::optional<TColor> picked;
    picker.OnPicked = [&picked](TColor color) { picked = color; };
    picker.Start();
    MSG message;
    while (picker.Picking()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // On -1 the call failed and `message` holds nothing to dispatch.
        if (got == -1) break;
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The callback refers to the local `picked`, which ends with this call.
    picker.OnPicked = nullptr;
    return picked;
}
