// The Windows program's start: the command line first (CommandLineRules.h:
// help, version and errors are written to the console it was started from
// and show no window; --no-window prints there and ends), the language, the
// common controls, the one window, a pick from the screen when asked for,
// the message loop. Whatever escapes start-up is shown in the error box. A
// run returns 0, a bad command line 2, standard output that cannot be
// written 1, as does a pick to print that picked nothing or a --fix-contrast
// that found no colour.

#include "app/CommandLineRules.h"
#include "app/win32/Win32StartPick.h"
#include "form/win32/Win32MainWindow.h"
#include "form/win32/Win32ScreenPicker.h"
#include "form/win32/Win32Text.h"
#include "platform/win32/TranslationTable.h"
#include "settings/SettingsFile.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <optional>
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
    Write(STD_ERROR_HANDLE, CannotWriteOutput("error " + std::to_string(code), Translate));
    return 1;
}

// What a print ends in (CommandLineRules.h), written out.
int Finish(const TPrintOutcome& outcome) {
    if (!outcome.Error.empty()) Write(STD_ERROR_HANDLE, outcome.Error);
    if (outcome.Output.empty()) return outcome.Status;
    return Write(STD_OUTPUT_HANDLE, outcome.Output) ? outcome.Status : OutputFailed();
}

TRGBValue EditedColor() { return {ColorModel.R(), ColorModel.G(), ColorModel.B()}; }

// --no-window: the start colour (black without --color) printed at once in
// the letter case the settings choose.
int PrintWithoutWindow(const TCommandLineRequest& request) {
    ColorModel.SetColor(request.StartColor.value_or(clBlack));
    return Finish(PrintOutcome(request, EditedColor(), ReadSettings(SettingsLocation()).RGBLowerCase, Translate));
}

// The pick of --pick before the window shows: the picked colour, nothing for
// a cancel; `failure` says why no picker could be made.
std::optional<TColor> StartPick(std::string& failure) {
    try {
        TWin32ScreenPicker picker;
        return PickBeforeShowing(picker);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    return std::nullopt;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    SetTranslationLanguage(UserInterfaceLanguage());
    const TParsedCommandLine commandLine = ParseCommandLineArguments(Arguments(), TCommandLineProgram::Win32);
    if (commandLine.Action == TCommandLineRequest::TAction::Error) {
        Write(STD_ERROR_HANDLE, commandLine.Message);
        return commandLine.ExitStatus();
    }
    if (commandLine.Action != TCommandLineRequest::TAction::Run)
        return Write(STD_OUTPUT_HANDLE, commandLine.Message) ? 0 : OutputFailed();
    if (commandLine.NoWindow) return PrintWithoutWindow(commandLine);

    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        TWin32MainWindow window;
        window.Create();
        if (commandLine.StartColor) HSVForm->SetStartTextColor(*commandLine.StartColor);
        if (commandLine.StartBackground) HSVForm->SetStartBackgroundColor(*commandLine.StartBackground);
        std::string pickFailure;
        if (commandLine.Pick) {
            const std::optional<TColor> picked = StartPick(pickFailure);
            if (commandLine.Print != TPrintFormat::None) {
                std::optional<TRGBValue> printed;
                if (picked) {
                    ColorModel.SetColor(*picked);
                    printed = EditedColor();
                }
                return Finish(PickOutcome(commandLine, printed, HSVForm->RGBLowerCase(), pickFailure, Translate));
            }
            // As --color gives it, and on the clipboard as a pick in the
            // window puts it there.
            if (picked) {
                HSVForm->SetStartTextColor(*picked);
                window.SampleMenu().Behaviour().CopyPickedColor(*picked);
            }
        }
        window.Show();
        if (!pickFailure.empty()) TWin32SampleMenu::ShowMessage(window.Window().Handle(), pickFailure);
        window.Run();
        // Only a close the user chose prints: the settings are written and
        // the window is gone by now.
        if (commandLine.Print != TPrintFormat::None && window.ClosedByUser())
            return Finish(PrintOutcome(commandLine, EditedColor(), HSVForm->RGBLowerCase(), Translate));
    } catch (const std::exception& error) {
        THSVWin32Window::ShowErrorBox(nullptr, THSVWin32Window::ErrorText(error));
    }
    return 0;
}
