// Start-up: the command line first (help, version and errors need no
// display), then the application object, its title, the one window, the
// message loop. Whatever escapes start-up is shown in the error box; a run
// returns 0, a bad command line 2, a display that cannot be opened 1.

#include "app/CommandLine.h"
#include "form/HSVForm.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/DisplayChoice.h"

#include <QStringList>

#include <csignal>
#include <cstdio>
#include <exception>

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// False when the text could not be written (a closed pipe, a full disk).
bool Write(std::FILE* stream, const QString& text) {
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    const TCommandLine commandLine = ParseCommandLine(Arguments(argc, argv));
    if (commandLine.Action != TCommandLine::TAction::Run) {
        Write(commandLine.Action == TCommandLine::TAction::Error ? stderr : stdout, commandLine.Message);
        return commandLine.ExitStatus();
    }

    if (!PrepareDisplay(argv[0], commandLine.QtPlatform.toStdString(), commandLine.QtDisplay.toStdString()))
        return 1;
    TApplication app(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle(QStringLiteral("Tintora"));
        Application->CreateForm(HSVForm);
        if (commandLine.StartColor) HSVForm->SetStartTextColor(*commandLine.StartColor);
        Application->Run();
        // Only a close the user chose prints: the settings are written and
        // the window is gone by now.
        if (commandLine.Print != TPrintFormat::None && Application->ClosedByUser()) {
            // A reader that has gone away is a failed print, not a signal.
            std::signal(SIGPIPE, SIG_IGN);
            const TRGBValue rgb{ColorModel.R(), ColorModel.G(), ColorModel.B()};
            if (!Write(stdout, PrintedColor(commandLine.Print, rgb, HSVForm->RGBLowerCase()) + u'\n'))
                return 1;
        }
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
