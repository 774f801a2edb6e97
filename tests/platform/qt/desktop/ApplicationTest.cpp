// The application object on the offscreen platform: form creation order, the
// error box, the event loop ended by the main form's close, signals and the
// session manager's question as close requests, the title, the icon, the
// system colours, the top layer and the clipboard.

#include "platform/qt/desktop/Application.h"
#include "platform/core/Exception.h"
#include "platform/qt/desktop/Clipboard.h"
#include "platform/qt/desktop/TopLayer.h"
#include "platform/qt/desktop/Translations.h"
#include "platform/qt/widgets/Form.h"
#include "platform/qt/widgets/Palette.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "StderrCapture.h"
#include "TestApplication.h"
#include "WaitFor.h"

#include <csignal>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each test makes the program's own application object: the one it tests.
[[maybe_unused]] const bool kOwnApplication = TTestApplication::MakeOwnApplicationInEachTest();

// What one error box showed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
    Qt::WindowModality modality;
};

// Answers every error box in the user's place and remembers what it showed;
// OnBox, when set, is handed the box first.
class BoxAnswers {
public:
    BoxAnswers() {
        TApplication::BoxAnswerer = [this](QMessageBox& box) {
            Seen.push_back({box.windowTitle(), box.text(), box.icon(), static_cast<int>(box.buttons().size()),
                            box.windowModality()});
            if (OnBox) OnBox(box);
        };
    }
    ~BoxAnswers() { TApplication::BoxAnswerer = nullptr; }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;

    std::vector<SeenBox> Seen;
    std::function<void(QMessageBox&)> OnBox;
};

int Occurrences(const std::string& text, const std::string& line) {
    int n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

// A form that records what happened to it.
class ProbeForm : public TForm {
public:
    static inline ProbeForm** Reference = nullptr;
    static inline bool ReferenceNullInConstructor = false;
    static inline bool ReferenceSetInCreate = false;
    static inline bool FailConstructor = false;

    ProbeForm() {
        ReferenceNullInConstructor = Reference && *Reference == nullptr;
        if (FailConstructor) throw std::runtime_error("the layout cannot be loaded");
        OnCreate = [this] {
            ReferenceSetInCreate = Reference && *Reference == this;
            Events.push_back("create");
            if (FailCreate) throw Exception("create failed");
            Events.push_back("create finished");
        };
        OnShow = [this] { Events.push_back(isVisible() ? "show (visible)" : "show"); };
        OnCloseQuery = [this](bool&) {
            ++CloseQueries;
            if (FailClose) throw EIniFileException("/x/tintora.ini");
        };
    }

    static inline bool FailCreate = false;
    bool FailClose = false;
    int CloseQueries = 0;
    std::vector<std::string> Events;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProbeForm::Reference = nullptr;
        ProbeForm::ReferenceNullInConstructor = false;
        ProbeForm::ReferenceSetInCreate = false;
        ProbeForm::FailConstructor = false;
        ProbeForm::FailCreate = false;
        app = std::make_unique<TApplication>(TTestApplication::ArgumentCount(), TTestApplication::Arguments());
        Application->SetTitle("Tintora");
    }
    void TearDown() override {
        if (app) app.reset();
    }

    // Runs the event loop with a time limit; true when it ended by itself.
    bool RunBounded(int ms = 5000) {
        bool timedOut = false;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&] {
            timedOut = true;
            Application->Terminate();
        });
        limit.start(ms);
        Application->Run();
        return !timedOut;
    }

    std::unique_ptr<TApplication> app;
};

}  // namespace

TEST_F(ApplicationTest, SetsTheGlobalAndTheTitle) {
    EXPECT_EQ(Application, app.get());
    EXPECT_EQ(Application->Title(), "Tintora");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Tintora");
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
}

TEST_F(ApplicationTest, WindowIconComesFromTheResources) {
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

TEST_F(ApplicationTest, SystemColoursFollowThePalette) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
    EXPECT_EQ(ColorToRGB(clBtnFace), RGBToColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::Button, QColor(0x65, 0x43, 0x21));
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
    EXPECT_EQ(ColorToRGB(clBtnFace), RGBToColor(0x65, 0x43, 0x21));
}

TEST_F(ApplicationTest, ReferenceHoldsTheWholeFormWhenOnCreateRuns) {
    // Left over from an earlier form: cleared before the new one is built.
    ProbeForm* form = reinterpret_cast<ProbeForm*>(alignof(ProbeForm));
    ProbeForm::Reference = &form;
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(ProbeForm::ReferenceNullInConstructor);
    EXPECT_TRUE(ProbeForm::ReferenceSetInCreate);
    EXPECT_EQ(Application->MainForm(), form);
    EXPECT_EQ(form->Events, (std::vector<std::string>{"create", "create finished"}));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ApplicationTest, FirstFormCreatedIsTheMainForm) {
    ProbeForm* first = nullptr;
    ProbeForm* second = nullptr;
    Application->CreateForm(first);
    Application->CreateForm(second);
    EXPECT_EQ(Application->MainForm(), first);
    EXPECT_NE(first, second);
}

TEST_F(ApplicationTest, FailingConstructorLeavesTheReferenceNull) {
    ProbeForm* form = nullptr;
    ProbeForm::Reference = &form;
    ProbeForm::FailConstructor = true;
    EXPECT_THROW(Application->CreateForm(form), std::runtime_error);
    EXPECT_TRUE(ProbeForm::ReferenceNullInConstructor);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    // Run has nothing to show and returns at once.
    Application->Run();
}

TEST_F(ApplicationTest, ErrorInOnCreateIsShownBeforeTheWindowAndCreationGoesOn) {
    BoxAnswers boxes;
    bool visibleDuringBox = true;
    ProbeForm* form = nullptr;
    boxes.OnBox = [&](QMessageBox&) { visibleDuringBox = form && form->isVisible(); };
    ProbeForm::FailCreate = true;
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].text, "create failed.");
    EXPECT_FALSE(visibleDuringBox);
    EXPECT_EQ(form->Events, (std::vector<std::string>{"create"}));
    EXPECT_EQ(Application->MainForm(), form);

    // The window still comes up, with OnShow before it is visible.
    InTheLoop([&] {
        EXPECT_TRUE(form->isVisible());
        form->close();
    });
    EXPECT_TRUE(RunBounded());
    EXPECT_EQ(form->Events, (std::vector<std::string>{"create", "show"}));
}

TEST_F(ApplicationTest, ErrorBoxShowsTheMessageWithTitleIconAndOneButton) {
    BoxAnswers boxes;
    Application->ShowException(std::runtime_error("Something went wrong"));
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].title, "Tintora");
    EXPECT_EQ(boxes.Seen[0].text, "Something went wrong.");
    EXPECT_EQ(boxes.Seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.Seen[0].buttons, 1);
    EXPECT_EQ(boxes.Seen[0].modality, Qt::ApplicationModal);
}

// The refused write in the box in each language the program carries, and
// under C as designed; any other error as its message says.
TEST_F(ApplicationTest, RefusedWriteIsShownInTheUsersLanguage) {
    const struct {
        const char* Locale;
        const char* Text;
    } kCases[] = {
        {"C", "/x/tintora.ini に書き込めません."},
        {"en_US", "Cannot write /x/tintora.ini."},
        {"fr_FR", "Cannot write /x/tintora.ini."},
        {"ja_JP", "/x/tintora.ini に書き込めません."},
        {"de_DE", "/x/tintora.ini kann nicht geschrieben werden."},
    };
    for (const auto& c : kCases) {
        const TTranslations translations{QLocale(QString::fromLatin1(c.Locale))};
        BoxAnswers boxes;
        Application->ShowException(EIniFileException("/x/tintora.ini"));
        Application->ShowException(std::runtime_error("Something went wrong"));
        ASSERT_EQ(boxes.Seen.size(), 2u) << c.Locale;
        EXPECT_EQ(boxes.Seen[0].text, QString::fromUtf8(c.Text)) << c.Locale;
        EXPECT_EQ(boxes.Seen[1].text, "Something went wrong.") << c.Locale;
    }
}

TEST_F(ApplicationTest, WindowComesUpWhereItWasPlaced) {
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    form->move(10, 10);
    QPoint seen;
    InTheLoop([&] {
        seen = form->pos();
        form->close();
    });
    EXPECT_TRUE(RunBounded());
    EXPECT_EQ(seen, QPoint(10, 10));
}

TEST_F(ApplicationTest, ClosingTheMainFormEndsTheLoopAfterOneCloseQuestion) {
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    InTheLoop([&] { form->close(); });
    EXPECT_TRUE(RunBounded());
    EXPECT_EQ(form->CloseQueries, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Application->ClosedByUser());
}

TEST_F(ApplicationTest, LoopEndedWithoutTheMainFormClosingIsNoCloseByTheUser) {
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    InTheLoop([] { Application->Terminate(); });
    EXPECT_TRUE(RunBounded());
    EXPECT_FALSE(Application->ClosedByUser());
}

TEST_F(ApplicationTest, MinimisingOrHidingWithoutCloseDoesNotEndTheLoop) {
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    // The loop is still there turns after the hide and the show: the test
    // ends it itself.
    bool stillRunning = false;
    InTheLoop([&] {
        form->hide();
        InTheLoop([&] {
            form->show();
            InTheLoop([&] {
                InTheLoop([&] {
                    stillRunning = true;
                    Application->Terminate();
                });
            });
        });
    });
    EXPECT_TRUE(RunBounded());
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(form->CloseQueries, 0);
}

TEST_F(ApplicationTest, RefusedCloseShowsTheErrorAndKeepsTheWindow) {
    BoxAnswers boxes;
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    form->FailClose = true;
    InTheLoop([&] {
        form->close();
        InTheLoop([&] {
            EXPECT_TRUE(form->isVisible());
            form->FailClose = false;
            form->close();
        });
    });
    EXPECT_TRUE(RunBounded());
    EXPECT_EQ(form->CloseQueries, 2);
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].text, QString::fromUtf8("/x/tintora.ini に書き込めません."));
    EXPECT_TRUE(Application->ClosedByUser());
}

class SignalTest : public ApplicationTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, SignalIsARequestToEnd) {
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    InTheLoop([] { std::raise(GetParam()); });
    EXPECT_TRUE(RunBounded());
    EXPECT_EQ(form->CloseQueries, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(Application->ClosedByUser());
}

// A signal cannot answer a box: a refused write goes to stderr, and the
// program ends all the same.
TEST_P(SignalTest, RefusedWriteGoesToStderrAndTheProgramEnds) {
    BoxAnswers boxes;
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    form->FailClose = true;
    InTheLoop([] { std::raise(GetParam()); });
    TStderrCapture capture;
    EXPECT_TRUE(RunBounded());
    const std::string err = capture.Take();
    EXPECT_EQ(form->CloseQueries, 1);
    EXPECT_TRUE(boxes.Seen.empty());
    EXPECT_EQ(Occurrences(err, "tintora: /x/tintora.ini に書き込めません.\n"), 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_P(SignalTest, AStormWritesOnce) {
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    InTheLoop([] {
        for (int i = 0; i < 20; ++i) std::raise(GetParam());
        InTheLoop([] { std::raise(GetParam()); });
    });
    EXPECT_TRUE(RunBounded());
    EXPECT_EQ(form->CloseQueries, 1);
}

// The box of a refused close stays until it is answered, over the window; a
// signal while it is open writes once more and ends the program.
TEST_F(ApplicationTest, SignalDuringAnErrorBoxEndsTheProgram) {
    BoxAnswers boxes;
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    form->FailClose = true;
    bool boxStayed = false;
    QWidget* boxOwner = nullptr;
    // Nobody answers: the box runs its own loop until the signal ends it.
    boxes.OnBox = [&](QMessageBox& box) {
        boxOwner = box.parentWidget();
        // Turns of the box's own loop later it is still open.
        InTheLoop([&boxStayed, shown = QPointer<QMessageBox>(&box)] {
            InTheLoop([&boxStayed, shown] {
                boxStayed = shown && shown->isVisible();
                std::raise(SIGTERM);
            });
        });
        box.exec();
    };
    InTheLoop([&] { form->close(); });
    TStderrCapture capture;
    EXPECT_TRUE(RunBounded());
    const std::string err = capture.Take();
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_TRUE(boxStayed) << "the box did not stay";
    EXPECT_EQ(boxOwner, form);
    EXPECT_EQ(form->CloseQueries, 2);
    EXPECT_EQ(Occurrences(err, "tintora: /x/tintora.ini に書き込めません.\n"), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(Application->ClosedByUser());
}

// Before the window is up nothing was changed: the signal ends the program
// without a write and without waiting for a box.
TEST_F(ApplicationTest, SignalBeforeTheWindowIsUpEndsWithoutWriting) {
    ProbeForm* form = nullptr;
    ProbeForm::FailCreate = true;
    InTheLoop([] { std::raise(SIGTERM); });  // runs in the box's loop
    Application->CreateForm(form);
    // Already ended: Run returns at once, without showing the form.
    EXPECT_TRUE(RunBounded());
    EXPECT_EQ(form->Events, std::vector<std::string>{"create"});  // no OnShow
    EXPECT_EQ(form->CloseQueries, 0);
    EXPECT_FALSE(form->isVisible());
}

// A loop run before the window (a pick the command line asks for) ends with
// a signal; the window never shows and nothing is written.
TEST_F(ApplicationTest, SignalEndsTheLoopBeforeShowing) {
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    QEventLoop loop;
    bool ranLoop = false;
    QTimer::singleShot(0, &loop, [&] {
        ranLoop = true;
        std::raise(SIGTERM);
    });
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&limit, &QTimer::timeout, [&] {
        timedOut = true;
        loop.quit();
    });
    limit.start(5000);
    Application->ExecBeforeShow(loop);
    EXPECT_TRUE(ranLoop);
    EXPECT_FALSE(timedOut);
    // Ending unasked: an error goes to stderr, no box waits for an answer.
    BoxAnswers boxes;
    TStderrCapture capture;
    Application->ShowException(std::runtime_error("late"));
    const std::string err = capture.Take();
    EXPECT_TRUE(boxes.Seen.empty());
    EXPECT_EQ(Occurrences(err, "tintora: late.\n"), 1);
    // Ended: later loops and Run return at once.
    Application->ExecBeforeShow(loop);
    EXPECT_TRUE(RunBounded());
    EXPECT_EQ(form->CloseQueries, 0);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ApplicationTest, LoopBeforeShowingEndsWhenQuit) {
    QEventLoop loop;
    bool ran = false;
    QTimer::singleShot(0, &loop, [&] {
        ran = true;
        loop.quit();
    });
    Application->ExecBeforeShow(loop);
    EXPECT_TRUE(ran);
    // Not ending: an error is still shown in a box.
    BoxAnswers boxes;
    Application->ShowException(std::runtime_error("shown"));
    EXPECT_EQ(boxes.Seen.size(), 1u);
}

// Once the application object is gone, a late signal of a storm changes
// nothing: the process goes on (and would end with its own status).
TEST_P(SignalTest, IsAbsorbedAfterTheApplicationIsGone) {
    app.reset();
    std::raise(GetParam());
    SUCCEED();
}

INSTANTIATE_TEST_SUITE_P(TermHupInt, SignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string("SIG") + sigabbrev_np(info.param);
                         });

TEST_F(ApplicationTest, SessionQuestionRunsTheCloseQuestion) {
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    bool asked = false;
    EXPECT_TRUE(Application->CommitSession([&] { return asked = true; }));
    EXPECT_EQ(form->CloseQueries, 1);
    EXPECT_FALSE(asked);  // nothing to show, no interaction needed
}

TEST_F(ApplicationTest, FailedSessionQuestionAsksForInteractionThenShowsTheError) {
    BoxAnswers boxes;
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    form->FailClose = true;
    bool asked = false;
    size_t boxesWhenAsked = 99;
    EXPECT_FALSE(Application->CommitSession([&] {
        asked = true;
        boxesWhenAsked = boxes.Seen.size();
        return true;
    }));
    EXPECT_TRUE(asked);
    EXPECT_EQ(boxesWhenAsked, 0u);
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].text, QString::fromUtf8("/x/tintora.ini に書き込めません."));
    EXPECT_EQ(form->CloseQueries, 1);
}

TEST_F(ApplicationTest, TopLayerBeforeTheFirstShow) {
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    form->winId();  // the native window exists, as when the form needs its handle
    SetWindowTopmost(form, false);
    EXPECT_FALSE(IsWindowTopmost(form));
    EXPECT_FALSE(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form->isVisible());
    SetWindowTopmost(form, true);
    EXPECT_TRUE(IsWindowTopmost(form));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ApplicationTest, TopLayerOnTheLiveWindowNeitherHidesNorMovesNorRecreates) {
    ProbeForm* form = nullptr;
    Application->CreateForm(form);
    form->move(40, 30);
    InTheLoop([&] {
        QWindow* handle = form->windowHandle();
        const WId id = form->winId();
        const QPoint pos = form->pos();
        int hides = 0;
        struct HideCounter : QObject {
            int* count;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Hide) ++*count;
                return false;
            }
        } counter;
        counter.count = &hides;
        form->installEventFilter(&counter);
        for (bool on : {true, false, true, false}) {
            SetWindowTopmost(form, on);
            EXPECT_EQ(IsWindowTopmost(form), on);
            EXPECT_EQ(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(form->windowHandle(), handle);
            EXPECT_EQ(form->winId(), id);
            EXPECT_EQ(form->pos(), pos);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(hides, 0);
        form->removeEventFilter(&counter);
        form->close();
    });
    EXPECT_TRUE(RunBounded());
}

TEST_F(ApplicationTest, ClipboardTakesPlainTextAndReplacesTheContent) {
    QMimeData* before = new QMimeData;
    before->setHtml("<b>old</b>");
    before->setText("old");
    QGuiApplication::clipboard()->setMimeData(before);
    TClipboard clipboard;
    clipboard.SetAsText("ff0000");
    EXPECT_EQ(clipboard.AsText(), "ff0000");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ff0000");
    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->hasHtml());
    EXPECT_EQ(now->text().size(), 6);
    clipboard.SetAsText("00FF80");
    EXPECT_EQ(clipboard.AsText(), "00FF80");
}

TEST(ClipboardWithoutApplication, CopiesNothingAndReportsNothing) {
    TClipboard clipboard;
    clipboard.SetAsText("123456");
    EXPECT_EQ(clipboard.AsText(), QString());
}
