// The Windows program's start: the command line first (help, version and
// errors are written to the console it was started from and show no window),
// the language, the common controls, the one window, the message loop.
// Whatever escapes start-up is shown in the error box. A run returns 0, a bad
// command line 2, standard output that cannot be written 1.

#include "app/win32/Win32CommandLine.h"
#include "form/win32/Win32MainWindow.h"
#include "form/win32/Win32Text.h"
#include "platform/win32/TranslationTable.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Arguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

// A standard handle of the program, or the console it was started from: a
// program of the GUI subsystem has none of its own.
HANDLE StandardHandle(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    if (handle && handle != INVALID_HANDLE_VALUE) return handle;
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return nullptr;
    handle = GetStdHandle(which);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// False when the text could not be written. A console takes UTF-16, a file
// or a pipe the UTF-8 bytes.
bool Write(DWORD which, const std::string& text) {
    HANDLE handle = StandardHandle(which);
    if (!handle) return false;
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = Widen(text);
        return WriteConsoleW(handle, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
               written == wide.size();
    }
    return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

// Standard output that could not be written: said on standard error, status 1.
int OutputFailed() {
    const DWORD code = GetLastError();
    std::string text = Translate("main", "tintora: cannot write to standard output: %1\n");
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, "error " + std::to_string(code));
    Write(STD_ERROR_HANDLE, text);
    return 1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    SetTranslationLanguage(UserInterfaceLanguage());
    const TWin32CommandLine commandLine = ParseWin32CommandLine(Arguments());
    if (commandLine.Action == TWin32CommandLine::TAction::Error) {
        Write(STD_ERROR_HANDLE, commandLine.Message);
        return commandLine.ExitStatus();
    }
    if (commandLine.Action != TWin32CommandLine::TAction::Run)
        return Write(STD_OUTPUT_HANDLE, commandLine.Message) ? 0 : OutputFailed();

    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        TWin32MainWindow window;
        window.Create();
        if (commandLine.StartColor) HSVForm->SetStartTextColor(*commandLine.StartColor);
        window.Show();
        window.Run();
        // Only a close the user chose prints: the settings are written and
        // the window is gone by now.
        if (commandLine.Print != TPrintFormat::None && window.ClosedByUser()) {
            const TRGBValue edited{ColorModel.R(), ColorModel.G(), ColorModel.B()};
            if (!Write(STD_OUTPUT_HANDLE, PrintedColorText(commandLine.Print, edited, HSVForm->RGBLowerCase()) + "\n"))
                return OutputFailed();
        }
    } catch (const std::exception& error) {
        THSVWin32Window::ShowErrorBox(nullptr, THSVWin32Window::ErrorText(error));
    }
    return 0;
}
