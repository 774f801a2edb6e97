#pragma once
// The program's window on Win32 as a whole: THSVWin32Window (the controls
// and their event rules) joined to the window's behaviour THSVForm and to the
// sample's menu, as the Qt window joins them. Making it builds the window and
// the behaviour and sets HSVForm; Create runs FormCreate (the read pass,
// placing, options), Show runs FormShow and shows the window (the sample's
// tooltip is made once it has painted the first time). Every close
// (the close box, Alt+F4, the system menu) and the session's end question run
// FormCloseQuery, whose refused write keeps the window and shows the error
// box; the session's end itself ends the program at once.

#include "form/HSVForm.h"
#include "form/win32/HSVWin32Window.h"
#include "form/win32/Win32SampleMenu.h"

#include <functional>
#include <memory>

class TWin32MainWindow {
public:
    TWin32MainWindow();
    ~TWin32MainWindow();
    TWin32MainWindow(const TWin32MainWindow&) = delete;
    TWin32MainWindow& operator=(const TWin32MainWindow&) = delete;

    THSVWin32Window& Window() { return FWindow; }
    TWin32SampleMenu& SampleMenu() { return *FSampleMenu; }
    THSVForm& Form() { return *FForm; }

    void Create();                    // FormCreate
    void Show(bool activate = true);  // FormShow, then the window comes up
    // The message loop until the window is gone.
    int Run() { return FWindow.Run(); }
    // The window was closed by the user (its settings written), not ended
    // with the session.
    bool ClosedByUser() const { return FClosedByUser; }

    // The session ends: the program ends at once (the settings were written
    // when the session asked). Tests put a recorder in its place.
    static std::function<void()> EndSession;

private:
    THSVWin32Window FWindow;
    std::unique_ptr<TWin32SampleMenu> FSampleMenu;
    std::unique_ptr<THSVForm> FForm;
    bool FClosedByUser = false;

    TSampleCalls SampleCalls();
    void ChooseSample(bool background);
    void BindEvents();
};
