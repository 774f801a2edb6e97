// A pick the command line asks for, made before the window shows, on the
// offscreen platform with a test screen: what the pick reports, the start
// colour and the clipboard it leaves, the magnified view's codes, and a
// picker that cannot be reached.

#include "app/StartPick.h"

#include "FormTestSupport.h"
#include "TestApplication.h"
#include "WaitFor.h"
#include "form/qt/SampleMenu.h"
#include "platform/qt/desktop/Application.h"
#include "platform/qt/desktop/Clipboard.h"
#include "platform/qt/desktop/ColorPicker.h"
#include "platform/qt/desktop/PortalPicker.h"
#include "platform/qt/desktop/ScreenPicker.h"
#include "settings/SettingsFile.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Each test makes the program's own application object, as start-up does.
[[maybe_unused]] const bool kOwnApplication = TTestApplication::MakeOwnApplicationInEachTest();

// Every device pixel of the test screen has the colour 0xRRGG5A with red from
// x and green from y.
QImage TestScreenAround(const QPointF& global, int radius) {
    const QPoint centre(qFloor(global.x()), qFloor(global.y()));
    QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            area.setPixel(dx + radius, dy + radius, qRgb((centre.x() + dx) & 0xFF, (centre.y() + dy) & 0xFF, 0x5A));
    return area;
}

class StartPickTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<TApplication>(TTestApplication::ArgumentCount(), TTestApplication::Arguments());
        Application->SetTitle("Tintora");
        formtest::RemoveSettingsFile();
        picker = std::make_unique<TColorPicker>();
        TScreenPicker* screen = picker->ScreenPicker();
        screen->SetScreenReader(TestScreenAround);
        screen->SetPointerMover([this](int dx, int dy) {
            pointer += QPoint(dx, dy);
            return QPointF(pointer);
        });
    }
    void TearDown() override {
        picker.reset();
        formtest::DestroyForm();
        formtest::RemoveSettingsFile();
        qunsetenv("WAYLAND_DISPLAY");
        app.reset();
    }

    // The window made as start-up makes it, not shown yet.
    void CreateForm(const std::string& settings = {}) {
        formtest::SettingsFile();
        if (!settings.empty()) formtest::WriteSettingsFile(settings);
        auto* form = new THSVWindow();
        HSVWindow = form;
        form->DoCreate();
    }

    // Picks, doing `user` on the screen picker once the pick waits.
    TStartPick PickDoing(const std::function<void(TScreenPicker&)>& user) {
        QTimer::singleShot(0, picker.get(), [this, user] {
            ASSERT_TRUE(picker->ScreenPicker()->Picking());
            user(*picker->ScreenPicker());
        });
        return PickBeforeShowing(*picker, *HSVWindow);
    }

    std::unique_ptr<TApplication> app;
    std::unique_ptr<TColorPicker> picker;
    QPoint pointer{100, 50};
    TClipboard clipboard;  // the system's, as any program reads it
};

void ClickAt(TScreenPicker& screen, QPoint global) {
    QTest::mouseClick(&screen, Qt::LeftButton, {}, screen.mapFromGlobal(global));
}

}  // namespace

TEST_F(StartPickTest, ClickPicksAndTheWindowStartsWithTheColourOnTheClipboard) {
    CreateForm();
    clipboard.SetAsText("before");
    const TStartPick pick = PickDoing([](TScreenPicker& screen) { ClickAt(screen, QPoint(0x33, 0x66)); });
    ASSERT_EQ(pick.Result, TStartPick::TResult::Picked);
    EXPECT_EQ(pick.Color, RGBToColor(0x33, 0x66, 0x5A));
    EXPECT_FALSE(HSVWindow->isVisible());
    TakeStartPick(pick, *HSVWindow);
    EXPECT_EQ(clipboard.AsText(), "#33665A");
    HSVWindow->Show();
    EXPECT_EQ(HSVWindow->MaskRGB->Text(), "33665A");
    EXPECT_EQ(HSVWindow->TextColor->FontColor(), pick.Color);
    EXPECT_EQ(HSVForm->ColorTarget(), THSVForm::kColorTargetText);
}

TEST_F(StartPickTest, KeysPickAndCodesFollowTheLowerCaseOption) {
    CreateForm("[Option]\r\nRGB LowerCase=1\r\n");
    QString shown;
    const TStartPick pick = PickDoing([&](TScreenPicker& screen) {
        QTest::keyClick(&screen, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&screen, Qt::Key_Up);
        shown = screen.ShownCode();
        QTest::keyClick(&screen, Qt::Key_Space);
    });
    ASSERT_EQ(pick.Result, TStartPick::TResult::Picked);
    EXPECT_EQ(pick.Color, RGBToColor(110, 49, 0x5A));
    EXPECT_EQ(shown, "6e315a");
    TakeStartPick(pick, *HSVWindow);
    EXPECT_EQ(clipboard.AsText(), "#6e315a");
}

TEST_F(StartPickTest, CancelKeepsTheStartColourAndTheClipboard) {
    for (const bool byEscape : {true, false}) {
        CreateForm();
        HSVForm->SetStartTextColor(RGBToColor(1, 2, 3));
        clipboard.SetAsText("before");
        const TStartPick pick = PickDoing([byEscape](TScreenPicker& screen) {
            if (byEscape)
                QTest::keyClick(&screen, Qt::Key_Escape);
            else
                QTest::mouseClick(&screen, Qt::RightButton, {}, QPoint(2, 2));
        });
        EXPECT_EQ(pick.Result, TStartPick::TResult::Cancelled) << byEscape;
        TakeStartPick(pick, *HSVWindow);
        EXPECT_EQ(clipboard.AsText(), "before");
        HSVWindow->Show();
        EXPECT_EQ(HSVWindow->MaskRGB->Text(), "010203");
        formtest::DestroyForm();
    }
}

// In a Wayland session without a session bus no portal answers: the pick
// fails at once, and the window says so once it is up.
TEST_F(StartPickTest, UnreachablePortalIsShownOverTheWindow) {
    CreateForm();
    qputenv("WAYLAND_DISPLAY", "wayland-test");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    clipboard.SetAsText("before");
    const TStartPick pick = PickBeforeShowing(*picker, *HSVWindow);
    ASSERT_EQ(pick.Result, TStartPick::TResult::Failed);
    EXPECT_EQ(pick.Message, TPortalPicker::NoPortalMessage());
    TakeStartPick(pick, *HSVWindow);
    HSVWindow->Show();
    ASSERT_TRUE(WaitFor([] { return HSVWindow->SampleMenu()->Message() != nullptr; }));
    EXPECT_EQ(HSVWindow->SampleMenu()->Message()->text(), pick.Message);
    EXPECT_EQ(clipboard.AsText(), "before");
    EXPECT_EQ(HSVWindow->MaskRGB->Text(), "000000");
}

// Another program keeps the pointer or the keyboard (a shortcut daemon whose
// key started the pick): the pick fails with the reason, shown over the
// window, instead of waiting for clicks that never come.
TEST_F(StartPickTest, GrabNeverGivenIsShownOverTheWindow) {
    CreateForm();
    picker->ScreenPicker()->SetGrabber([](QWidget&) { return false; });
    clipboard.SetAsText("before");
    const TStartPick pick = PickBeforeShowing(*picker, *HSVWindow);
    ASSERT_EQ(pick.Result, TStartPick::TResult::Failed);
    EXPECT_EQ(pick.Message, TScreenPicker::NoGrabMessage());
    EXPECT_FALSE(picker->Picking());
    TakeStartPick(pick, *HSVWindow);
    HSVWindow->Show();
    ASSERT_TRUE(WaitFor([] { return HSVWindow->SampleMenu()->Message() != nullptr; }));
    EXPECT_EQ(HSVWindow->SampleMenu()->Message()->text(), pick.Message);
    EXPECT_EQ(clipboard.AsText(), "before");
}
