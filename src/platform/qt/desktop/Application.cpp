#include "platform/qt/desktop/Application.h"

#include "platform/core/Exception.h"
#include "platform/qt/desktop/DesktopTheme.h"
#include "platform/qt/desktop/SessionGuard.h"
#include "platform/qt/desktop/Translations.h"
#include "platform/qt/widgets/Events.h"
#include "platform/qt/widgets/Fonts.h"
#include "platform/qt/widgets/Form.h"
#include "platform/qt/widgets/Palette.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

TApplication* Application = nullptr;

QString ErrorBoxText(const QString& message) {
    if (NeedsFullStop(message.toStdString())) return message + QLatin1Char('.');
    return message;
}

QString ExceptionText(const std::exception& error) {
    if (const auto* refused = dynamic_cast<const EIniFileException*>(&error))
        return QString::fromStdString(
            RefusedWriteText(refused->FileName(),
                             QCoreApplication::translate("TApplication", RefusalWords(refused->Why())).toStdString()));
    return QString::fromUtf8(error.what());
}

namespace {

// Watches Qt's application and the main form: refreshes the system colours
// when the palette changes, and reports the main form closed once it accepted
// a close event and hid itself. A hide of the window system's own, such as
// minimising, ends nothing.
class TApplicationEvents : public QObject {
public:
    explicit TApplicationEvents(std::function<void()> mainFormClosed) : FMainFormClosed(std::move(mainFormClosed)) {}

    // The main form is watched from now on.
    void SetMainForm(QWidget* form) {
        FMainForm = form;
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance()) {
            if (event->type() == QEvent::ApplicationPaletteChange) LoadSystemColors(QApplication::palette());
        } else if (watched == FMainForm) {
            if (event->type() == QEvent::Close) {
                FClosing = true;
                // Granted or not, the close is over once the loop runs again.
                QTimer::singleShot(0, this, [this] { FClosing = false; });
            } else if (event->type() == QEvent::Hide && FClosing && !event->spontaneous()) {
                FClosing = false;
                FMainFormClosed();
            }
        }
        return false;
    }

private:
    std::function<void()> FMainFormClosed;
    QWidget* FMainForm = nullptr;
    bool FClosing = false;
};

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
    ChooseDesktopTheme();
    FQtApp = std::make_unique<QApplication>(argc, argv);
    Application = this;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The dark theme's palette where the desktop asked for one and its
    // plugin gave it; the classic light system colours otherwise.
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(IsDarkPalette(desktop) ? desktop : QApplication::style()->standardPalette());
    // The main form ends the program, not the last window (an error box shown
    // before the main form is up must not end it).
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("tintora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tintora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tintora.ico")));
    // Before the window is built: its captions are translated as they are set.
    FTranslations = std::make_unique<TTranslations>(UserLocale());
    RegisterFontSubstitutes();
    LoadSystemColors(QApplication::palette());

    auto* events = new TApplicationEvents([this] {
        // A signal ends the program by hiding the window, never by this close.
        FClosedByUser = !FEnding;
        Terminate();
    });
    FEvents.reset(events);
    FQtApp->installEventFilter(events);

    SetEventErrorHandler([this](const std::exception& error) { HandleEventError(error); });
    // Signals end the program from the start; the session manager's question
    // reaches the main form once there is one.
    FSessionGuard = std::make_unique<TSessionGuard>(
        [this] { RequestEnd(); },
        [this](const std::function<bool()>& askInteraction) { return CommitSession(askInteraction); });
}

TApplication::~TApplication() {
    SetEventErrorHandler({});
    FSessionGuard.reset();
    // The forms go first, newest first, while Qt's application still lives.
    for (auto it = FForms.rbegin(); it != FForms.rend(); ++it) delete *it;
    FForms.clear();
    FMainForm = nullptr;
    FEvents.reset();
    FTranslations.reset();
    FQtApp.reset();
    if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(const QString& title) {
    FTitle = title;
    // The name the desktop shows for the program (taskbar, window lists).
    QGuiApplication::setApplicationDisplayName(title);
}

QString TApplication::Title() const { return FTitle; }

void TApplication::AddForm(TForm* form) {
    FForms.push_back(form);
    if (!FMainForm) {
        FMainForm = form;
        static_cast<TApplicationEvents*>(FEvents.get())->SetMainForm(form);
    }
}

void TApplication::RunCreate(TForm* form) {
    // DoCreate reports an error of OnCreate itself; anything else that gets
    // out is shown here. Either way creation goes on.
    try {
        form->DoCreate();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TApplication::Run() {
    if (!FMainForm || FTerminated) return;
    FShown = true;
    FMainForm->Show();
    if (FTerminated) return;
    // Registered once the window is up, so that it runs before the exit
    // processing of everything Qt set up until then.
    static const bool exitHookRegistered = std::atexit(WriteOnUnexpectedExit) == 0;
    (void)exitHookRegistered;
    FRunning = true;
    QApplication::exec();
    FRunning = false;
}

void TApplication::ExecBeforeShow(QEventLoop& loop) {
    if (FTerminated) return;
    ++FLoopsBeforeShow;
    loop.exec();
    --FLoopsBeforeShow;
}

void TApplication::Terminate() {
    FTerminated = true;
    // Ends the main loop and the loops of open error boxes alike.
    if (FRunning || FOpenBoxes > 0 || FLoopsBeforeShow > 0) QCoreApplication::exit(0);
}

namespace {

void PrintError(const std::string& message) {
    const QByteArray text = ErrorBoxText(QString::fromUtf8(message.c_str())).toUtf8();
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), text.constData());
    std::fflush(stderr);
}

}  // namespace

void TApplication::RequestEnd() {
    if (FEnding) return;
    FEnding = true;
    // Before the window is up the user has changed nothing: nothing to write.
    std::vector<std::string> errors;
    if (FShown) CloseQuestionHoldingErrors(errors);
    for (const std::string& message : errors) PrintError(message);
    if (FMainForm) FMainForm->hide();
    Terminate();
}

void TApplication::WriteOnUnexpectedExit() {
    TApplication* app = Application;
    if (!app || !app->FRunning || app->FEnding) return;
    app->FEnding = true;
    std::vector<std::string> errors;
    app->CloseQuestionHoldingErrors(errors);
    for (const std::string& message : errors) PrintError(message);
}

bool TApplication::CloseQuestionHoldingErrors(std::vector<std::string>& errors) {
    if (!FMainForm) return true;
    std::vector<std::string>* outer = FHeldErrors;
    FHeldErrors = &errors;
    bool ok = false;
    try {
        ok = FMainForm->CloseQuery();
    } catch (const std::exception& error) {
        errors.emplace_back(ExceptionText(error).toStdString());
    }
    FHeldErrors = outer;
    return ok && errors.empty();
}

bool TApplication::CommitSession(const std::function<bool()>& askInteraction) {
    if (!FMainForm) return true;
    std::vector<std::string> errors;
    const bool ok = CloseQuestionHoldingErrors(errors);
    if (!errors.empty()) {
        if (askInteraction) askInteraction();
        for (const std::string& message : errors) ShowException(std::runtime_error(message));
    }
    return ok;
}

void TApplication::HandleEventError(const std::exception& error) {
    if (FHeldErrors) {
        FHeldErrors->emplace_back(ExceptionText(error).toStdString());
        return;
    }
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error) {
    // Ending unasked, nobody answers a box.
    if (FEnding) {
        PrintError(ExceptionText(error).toStdString());
        return;
    }
    // Over the main window, when it is up: the window manager keeps a box
    // that belongs to a window above that window (also above a window kept
    // on top of the others) and does not let it sink behind other programs.
    QWidget* owner = FMainForm && FMainForm->isVisible() ? FMainForm : nullptr;
    QMessageBox box(QMessageBox::Critical, FTitle, ErrorBoxText(ExceptionText(error)), QMessageBox::Ok, owner);
    // Owned by the application: every window of the program waits for it.
    box.setWindowModality(Qt::ApplicationModal);
    ++FOpenBoxes;
    if (BoxAnswerer) {
        BoxAnswerer(box);
    } else {
        box.exec();
    }
    --FOpenBoxes;
}
