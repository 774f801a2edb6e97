// Start-up: the command line first (help, version and errors need no
// display), then the application object, its title, the one window, the
// message loop. Whatever escapes start-up is shown in the error box; a run
// returns 0, a bad command line 2.

#include "app/CommandLine.h"
#include "form/HSVForm.h"
#include "platform/desktop/Application.h"

#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void Write(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv) {
    const TCommandLine commandLine = ParseCommandLine(Arguments(argc, argv));
    if (commandLine.Action != TCommandLine::TAction::Run) {
        Write(commandLine.Action == TCommandLine::TAction::Error ? stderr : stdout, commandLine.Message);
        return commandLine.ExitStatus();
    }

    TApplication app(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle(QStringLiteral("Tintora"));
        Application->CreateForm(HSVForm);
        if (commandLine.StartColor) HSVForm->SetStartTextColor(*commandLine.StartColor);
        Application->Run();
        // Only a close the user chose prints: the settings are written and
        // the window is gone by now.
        if (commandLine.Print != TPrintFormat::None && Application->ClosedByUser())
            Write(stdout, PrintedColor(commandLine.Print, HSVForm->MaskRGB->Text(), ColorModel.R(), ColorModel.G(),
                                       ColorModel.B()) + u'\n');
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
