// Start-up: the command line first (help, version and errors need no
// display), then the application object, its title, the one window, a pick
// from the screen when asked for, the message loop. Whatever escapes start-up
// is shown in the error box; a run returns 0, a bad command line 2, a display
// that cannot be opened 1, as does a pick to print that picked nothing.

#include "app/CommandLine.h"
#include "app/StartPick.h"
#include "form/qt/HSVWindow.h"
#include "platform/core/StandardDescriptors.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/ColorPicker.h"
#include "platform/desktop/DisplayChoice.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <unistd.h>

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

// Whether a descriptor was open; asked before the closed ones are opened on
// /dev/null.
bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

// Standard output as the program found it. A closed one was opened on
// /dev/null, where a text would vanish as if written: printing there fails
// as on a descriptor that is closed.
struct TOutput {
    bool Open = true;
    bool Print(const QString& text) const {
        if (Open) return Write(stdout, text);
        errno = EBADF;
        return false;
    }
};

// Standard output that could not be written: said on stderr, status 1.
int OutputFailed() {
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    Write(stderr, QCoreApplication::translate("main", "tintora: cannot write to standard output: %1\n").arg(reason));
    return 1;
}

// --pick with --print: the picked colour as the code field would show it, or
// status 1 when nothing was picked (a failure says why on standard error).
int PrintPick(const TStartPick& pick, const TCommandLine& commandLine, const TOutput& output) {
    if (pick.Result == TStartPick::TResult::Failed) Write(stderr, QStringLiteral("tintora: ") + pick.Message + u'\n');
    if (pick.Result != TStartPick::TResult::Picked) return 1;
    ColorModel.SetColor(pick.Color);
    std::signal(SIGPIPE, SIG_IGN);
    const TRGBValue rgb = ColorToPrint(commandLine, {ColorModel.R(), ColorModel.G(), ColorModel.B()});
    if (!output.Print(PrintedColor(commandLine.Print, rgb, HSVForm->RGBLowerCase()) + u'\n')) return OutputFailed();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything opens a file that could take their numbers.
    const TOutput output{IsOpen(STDOUT_FILENO)};
    if (!OpenClosedStandardDescriptors()) return 1;
    const TCommandLine commandLine = ParseCommandLine(Arguments(argc, argv));
    if (commandLine.Action != TCommandLine::TAction::Run) {
        if (commandLine.Action == TCommandLine::TAction::Error) {
            Write(stderr, commandLine.Message);
        } else if (!output.Print(commandLine.Message)) {
            return OutputFailed();
        }
        return commandLine.ExitStatus();
    }

    if (!PrepareDisplay(argv[0], commandLine.QtPlatform.toStdString(), commandLine.QtDisplay.toStdString())) return 1;
    TApplication app(argc, argv);
    try {
        Application->SetTitle(QStringLiteral("Tintora"));
        Application->CreateForm(HSVWindow);
        if (commandLine.StartColor) HSVForm->SetStartTextColor(*commandLine.StartColor);
        if (commandLine.Pick) {
            TColorPicker picker;
            const TStartPick pick = PickBeforeShowing(picker, *HSVWindow);
            if (commandLine.Print != TPrintFormat::None) return PrintPick(pick, commandLine, output);
            TakeStartPick(pick, *HSVWindow);
        }
        Application->Run();
        // Only a close the user chose prints: the settings are written and
        // the window is gone by now.
        if (commandLine.Print != TPrintFormat::None && Application->ClosedByUser()) {
            // A reader that has gone away is a failed print, not a signal.
            std::signal(SIGPIPE, SIG_IGN);
            const TRGBValue rgb = ColorToPrint(commandLine, {ColorModel.R(), ColorModel.G(), ColorModel.B()});
            if (!output.Print(PrintedColor(commandLine.Print, rgb, HSVForm->RGBLowerCase()) + u'\n'))
                return OutputFailed();
        }
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
