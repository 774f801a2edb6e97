#include <stdexcept>
#include <string>

#include "WidgetsTestSupport.h"
#include "platform/qt/widgets/Buttons.h"
#include "platform/qt/widgets/Events.h"
#include "platform/qt/widgets/Form.h"
#include "platform/qt/widgets/Sliders.h"

namespace {

// Installs a recording error handler for one test and restores the default.
class ErrorCatcher {
public:
    ErrorCatcher() {
        SetEventErrorHandler([this](const std::exception& e) { messages.push_back(e.what()); });
    }
    ~ErrorCatcher() { SetEventErrorHandler(nullptr); }
    std::vector<std::string> messages;
};

TEST(RaiseEvent, RunsTheHandler) {
    ErrorCatcher errors;
    int calls = 0;
    EXPECT_TRUE(RaiseEvent([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(errors.messages.empty());
}

TEST(RaiseEvent, PassesAnExceptionToTheErrorHandler) {
    ErrorCatcher errors;
    EXPECT_FALSE(RaiseEvent([] { throw std::runtime_error("Cannot write"); }));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], "Cannot write");
}

TEST(RaiseEvent, CatchesWhatIsNoStandardException) {
    ErrorCatcher errors;
    EXPECT_FALSE(RaiseEvent([] { throw 42; }));
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST(RaiseEvent, AnErrorInTheErrorHandlerDoesNotEscape) {
    SetEventErrorHandler([](const std::exception&) { throw std::logic_error("box failed"); });
    EXPECT_NO_THROW(RaiseEvent([] { throw std::runtime_error("first"); }));
    SetEventErrorHandler(nullptr);
}

TEST(RaiseEvent, AnEmptyEventIsNotCalledAndReportsNothing) {
    ErrorCatcher errors;
    const TNotifyEvent empty;
    EXPECT_TRUE(RaiseEvent(empty));
    EXPECT_TRUE(errors.messages.empty());
}

// Every control raises its events whether a handler is set or not: one
// without a handler goes on as if it had an empty one.
TEST(RaiseEvent, AControlWithoutHandlersRaisesNoError) {
    ErrorCatcher errors;
    TButton button;
    button.resize(80, 24);
    ShowActive(&button);
    QTest::mouseClick(&button, Qt::LeftButton);
    TScrollBar bar;
    bar.setMaximum(10);
    bar.setValue(5);
    TForm form;
    form.DoCreate();
    form.Show();
    EXPECT_TRUE(form.CloseQuery());
    EXPECT_TRUE(errors.messages.empty());
}

// A handler that throws from inside Qt's event delivery: the error reaches
// the error handler and the program goes on with the next event.
TEST(RaiseEvent, AControlsHandlerErrorStopsAtTheControl) {
    ErrorCatcher errors;
    TButton button;
    button.SetCaption(QStringLiteral("Go"));
    button.resize(80, 24);
    int clicks = 0;
    button.OnClick = [&] {
        ++clicks;
        throw std::runtime_error("handler failed");
    };
    ShowActive(&button);
    EXPECT_NO_THROW(QTest::mouseClick(&button, Qt::LeftButton));
    EXPECT_NO_THROW(QTest::mouseClick(&button, Qt::LeftButton));
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(errors.messages[1], "handler failed");
}

TEST(RaiseEvent, ScrollBarHandlerErrorDoesNotEscapeAProgramWrite) {
    ErrorCatcher errors;
    TScrollBar bar;
    bar.setMaximum(10);
    bar.OnChange = [] { throw std::runtime_error("bad"); };
    EXPECT_NO_THROW(bar.setValue(5));
    EXPECT_EQ(bar.value(), 5);
    EXPECT_EQ(errors.messages.size(), 1u);
}

}  // namespace
