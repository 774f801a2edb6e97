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
#include <optional>
#include <string>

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

std::string Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

// Standard output that could not be written: said on stderr, status 1.
int OutputFailed() {
    const std::string reason = QString::fromLocal8Bit(std::strerror(errno)).toStdString();
    Write(stderr, QString::fromStdString(CannotWriteOutput(reason, Translated)));
    return 1;
}

// What a print ends in (CommandLineRules.h), written out.
int Finish(const TPrintOutcome& outcome, const TOutput& output) {
    if (!outcome.Error.empty()) Write(stderr, QString::fromStdString(outcome.Error));
    if (outcome.Output.empty()) return outcome.Status;
    // A reader that has gone away is a failed print, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    if (!output.Print(QString::fromStdString(outcome.Output))) return OutputFailed();
    return outcome.Status;
}

// The edited colour printed as the command line asks (ColorToPrint), or
// status 1 when --fix-contrast finds no colour, said on stderr.
int PrintColor(const TCommandLine& commandLine, const TRGBValue& edited, bool lowerCase, const TOutput& output) {
    return Finish(PrintOutcome(commandLine, edited, lowerCase, Translated), output);
}

TRGBValue EditedColor() { return {ColorModel.R(), ColorModel.G(), ColorModel.B()}; }

// --pick with --print: the picked colour as the code field would show it, or
// status 1 when nothing was picked (a failure says why on standard error).
int PrintPick(const TStartPick& pick, const TCommandLine& commandLine, const TOutput& output) {
    std::optional<TRGBValue> picked;
    if (pick.Result == TStartPick::TResult::Picked) {
        ColorModel.SetColor(pick.Color);
        picked = EditedColor();
    }
    const std::string failure = pick.Result == TStartPick::TResult::Failed ? pick.Message.toStdString() : "";
    return Finish(PickOutcome(commandLine, picked, HSVForm->RGBLowerCase(), failure, Translated), output);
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
