// Start-up: the command line first (help, version and errors need no
// display; --no-window prints and ends there, with Qt Core alone), then the
// application object, its title, the one window, a pick from the screen when
// asked for, the message loop. Whatever escapes start-up is shown in the
// error box; a run returns 0, a bad command line 2, a display that cannot be
// opened 1, as does a pick to print that picked nothing or a --fix-contrast
// that found no colour.

#include "app/CommandLine.h"
#include "app/StartPick.h"
#include "form/qt/HSVWindow.h"
#include "platform/core/StandardDescriptors.h"
#include "platform/qt/desktop/Application.h"
#include "platform/qt/desktop/ColorPicker.h"
#include "platform/qt/desktop/DisplayChoice.h"
#include "platform/qt/desktop/Translations.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QLocale>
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

// The edited colour printed as the command line asks (ColorToPrint), or
// status 1 when --fix-contrast finds no colour, said on stderr.
int PrintColor(const TCommandLine& commandLine, const TRGBValue& edited, bool lowerCase, const TOutput& output) {
    const std::optional<TRGBValue> printed = ColorToPrint(commandLine, edited);
    if (!printed) {
        Write(stderr, QCoreApplication::translate("main", "tintora: no colour reaches %1 (%2:1) against %3\n")
                          .arg(ContrastLevelName(*commandLine.FixContrast),
                               QString::number(RequiredRatio(*commandLine.FixContrast)),
                               PrintedColor(TPrintFormat::Hash, ContrastBackground(commandLine), lowerCase)));
        return 1;
    }
    // A reader that has gone away is a failed print, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    if (!output.Print(PrintedColor(commandLine.Print, *printed, lowerCase) + u'\n')) return OutputFailed();
    return 0;
}

TRGBValue EditedColor() { return {ColorModel.R(), ColorModel.G(), ColorModel.B()}; }

// --pick with --print: the picked colour as the code field would show it, or
// status 1 when nothing was picked (a failure says why on standard error).
int PrintPick(const TStartPick& pick, const TCommandLine& commandLine, const TOutput& output) {
    if (pick.Result == TStartPick::TResult::Failed) Write(stderr, QStringLiteral("tintora: ") + pick.Message + u'\n');
    if (pick.Result != TStartPick::TResult::Picked) return 1;
    ColorModel.SetColor(pick.Color);
    return PrintColor(commandLine, EditedColor(), HSVForm->RGBLowerCase(), output);
}

// --no-window: the start colour (black without --color) printed at once in
// the letter case the settings choose, with the user's language for a
// message, and nothing that needs a display.
int PrintWithoutWindow(int argc, char** argv, const TCommandLine& commandLine, const TOutput& output) {
    QCoreApplication core(argc, argv);
    const TTranslations translations(UserLocale());
    ColorModel.SetColor(commandLine.StartColor.value_or(clBlack));
    return PrintColor(commandLine, EditedColor(), ReadSettings(SettingsLocation()).RGBLowerCase, output);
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

    if (commandLine.NoWindow) return PrintWithoutWindow(argc, argv, commandLine, output);
    if (!PrepareDisplay(argv[0], commandLine.QtPlatform.toStdString(), commandLine.QtDisplay.toStdString())) return 1;
    TApplication app(argc, argv);
    try {
        Application->SetTitle(QStringLiteral("Tintora"));
        Application->CreateForm(HSVWindow);
        if (commandLine.StartColor) HSVForm->SetStartTextColor(*commandLine.StartColor);
        if (commandLine.StartBackground) HSVForm->SetStartBackgroundColor(*commandLine.StartBackground);
        if (commandLine.Pick) {
            TColorPicker picker;
            const TStartPick pick = PickBeforeShowing(picker, *HSVWindow);
            if (commandLine.Print != TPrintFormat::None) return PrintPick(pick, commandLine, output);
            TakeStartPick(pick, *HSVWindow);
        }
        Application->Run();
        // Only a close the user chose prints: the settings are written and
        // the window is gone by now.
        if (commandLine.Print != TPrintFormat::None && Application->ClosedByUser())
            return PrintColor(commandLine, EditedColor(), HSVForm->RGBLowerCase(), output);
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
