// Start-up: the application object, its title, the one window, the message
// loop. Whatever escapes start-up is shown in the error box; the program
// returns 0, except when no display can be opened at all.

#include "form/HSVForm.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/DisplayChoice.h"

#include <exception>

int main(int argc, char** argv) {
    if (!PrepareDisplay(argv[0])) return 1;
    TApplication app(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle(QStringLiteral("Tintora"));
        Application->CreateForm(HSVForm);
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
