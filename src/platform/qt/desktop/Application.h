#pragma once
// The application object: owns Qt's application, the title, the forms it
// created and the main form, runs the event loop and shows the error box.

#include <QString>

#include <string>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QEventLoop;
class QMessageBox;
class QObject;
class TForm;
class TSessionGuard;
class TTranslations;

// The text the error box shows for an error message: the message, with a full
// stop added when it is not empty and its last character sorts after ".".
QString ErrorBoxText(const QString& message);

// The message of an error in the user's language: a refused write of a
// settings file in the installed translation (untranslated it is the
// exception's own message), any other error as its message says.
QString ExceptionText(const std::exception& error);

class TApplication {
public:
    // Makes Qt's application (Fusion style, font substitutes, the icon, the
    // system colours) and routes errors that leave event handlers to
    // ShowException. One per program; sets the global Application. The font
    // configuration is loaded on this thread when the first font is made. A
    // second thread for it, beside Qt's start, would read the environment and
    // the locale while Qt's start changes them (the startup notification's
    // variable, setlocale); on two cores it saved some 3 ms of the first
    // frame when idle, lost time under load, and added memory.
    TApplication(int& argc, char** argv);
    // Destroys the forms it created, newest first, then Qt's application.
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The taskbar text and the caption of every error box.
    void SetTitle(const QString& title);
    QString Title() const;

    // Creates a form of class T. `reference` is null while the constructor
    // runs, stays null when it fails (the error is passed on) and holds the
    // new object from then on, before OnCreate runs. OnCreate runs after the
    // constructor; an error there is shown and creation goes on. The first
    // form becomes the main form.
    template <class T>
    void CreateForm(T*& reference);

    // Runs `loop` before the main form is shown, for work the command line
    // asks for first (a pick from the screen). A request to end quits it as
    // well; once the loop of the program was ended it returns at once.
    void ExecBeforeShow(QEventLoop& loop);

    // Shows the main form (OnShow first, then the window comes up at the
    // place already set) and runs the event loop until the main form closes.
    void Run();

    // The standard error box: application-modal, error icon, one OK button,
    // captioned with the title.
    void ShowException(const std::exception& error);
    // When set, answers each error box in the user's place: it is handed the
    // box, ready to show, instead of the box's own loop. Lets a test answer a
    // box without looking for it on the screen.
    static inline std::function<void(QMessageBox&)> BoxAnswerer;

    TForm* MainForm() const { return FMainForm; }

    // The session manager's question before log-off or shut-down: the main
    // form's close question (the settings are written). Returns false when it
    // failed; its error is then shown, after askInteraction has asked the
    // session manager for the right to interact with the user.
    bool CommitSession(const std::function<bool()>& askInteraction = {});
    // A request to end from outside (SIGTERM, SIGHUP, SIGINT), which nobody
    // can be asked about: once the main form has been shown, its close
    // question (the write pass) runs once, with any error written to stderr
    // instead of a box; then the program ends, also from an open error box.
    // Further requests change nothing.
    void RequestEnd();

    // Ends the event loop as when the main form closes (also before Run:
    // Run then returns at once after showing nothing).
    void Terminate();
    // True once the main form was closed by the user or the window manager
    // and its close question granted it; false when the loop ended otherwise
    // (a signal, Terminate).
    bool ClosedByUser() const { return FClosedByUser; }

private:
    void AddForm(TForm* form);
    void RunCreate(TForm* form);
    void HandleEventError(const std::exception& error);
    // The main form's close question with its errors collected into
    // `errors`, not shown. True when the close was granted without error.
    bool CloseQuestionHoldingErrors(std::vector<std::string>& errors);
    // The program ends unasked while the loop runs (the display went away and
    // Qt calls exit): the write pass runs, its errors go to stderr.
    static void WriteOnUnexpectedExit();

    std::unique_ptr<QApplication> FQtApp;
    std::unique_ptr<TTranslations> FTranslations;  // the user's language, from start-up on
    std::vector<TForm*> FForms;                    // owned, in order of creation
    TForm* FMainForm = nullptr;
    std::unique_ptr<TSessionGuard> FSessionGuard;
    std::unique_ptr<QObject> FEvents;
    QString FTitle;
    bool FTerminated = false;
    bool FRunning = false;
    bool FShown = false;       // the main form has been shown by Run
    bool FEnding = false;      // ending unasked: nothing is shown any more
    int FOpenBoxes = 0;        // error boxes open now (each runs a loop of its own)
    int FLoopsBeforeShow = 0;  // loops of ExecBeforeShow running now
    bool FClosedByUser = false;
    // While the session manager's question runs, errors are held here.
    std::vector<std::string>* FHeldErrors = nullptr;
};

extern TApplication* Application;

template <class T>
void TApplication::CreateForm(T*& reference) {
    // A form reaches itself through `this` while it is built; the reference
    // never designates half an object.
    reference = nullptr;
    auto form = std::make_unique<T>();
    reference = form.get();
    AddForm(form.release());
    RunCreate(reference);
}
