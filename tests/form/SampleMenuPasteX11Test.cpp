// Pasting another program's text under X11 (a virtual display), where the
// holder may be slow, silent or hostile: the menu opens without waiting for
// it and asks it once, repeated pastes ask once, and a text too long for a
// colour is refused without being transferred, each refusal with its note.

#include "ClipboardOwnerProcess.h"
#include "FormTestSupport.h"
#include "WaitFor.h"

#include "form/qt/SampleMenu.h"
#include "platform/qt/desktop/Clipboard.h"
#include "platform/qt/widgets/Note.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>

#include <gtest/gtest.h>

using namespace formtest;

namespace {

class SampleMenuPasteX11Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallErrorRecorder(); }

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        RemoveSettingsFile();
        form = CreateShownForm();
        menu = form->SampleMenu();
        code = form->MaskRGB->Text();
    }

    void TearDown() override {
        EXPECT_TRUE(WaitFor([this] { return !form->Clipboard().Reading(); }));
        EXPECT_TRUE(TakeErrors().empty());
        DestroyForm();
        RemoveSettingsFile();
    }

    QString NoteShown() const { return menu->Note() && menu->Note()->isVisible() ? menu->Note()->text() : QString(); }

    THSVWindow* form = nullptr;
    TSampleMenu* menu = nullptr;
    QString code;  // before the paste
};

TEST_F(SampleMenuPasteX11Test, OpeningTheMenuAsksTheHolderOnceAndWaitsForNothing) {
    TClipboardOwnerProcess owner;
    ASSERT_TRUE(owner.Start(QStringLiteral("hold"), QStringLiteral("hello")));
    // Made, then opened: both ask for the items' state.
    menu->Menu()->popup(form->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(menu->Menu()->isVisible());
    EXPECT_TRUE(menu->PasteAction()->isEnabled());  // someone holds the clipboard
    owner.Release();
    // The text, once it has come, names no colour: the item is greyed.
    ASSERT_TRUE(WaitFor([&] { return !menu->PasteAction()->isEnabled(); }));
    EXPECT_EQ(owner.Count(QStringLiteral("request")), 1);
    menu->Menu()->hide();
}

TEST_F(SampleMenuPasteX11Test, PastesMeanwhileAskOnceAndTheTextComesLate) {
    TClipboardOwnerProcess owner;
    ASSERT_TRUE(owner.Start(QStringLiteral("hold"), QStringLiteral("#3366CC")));
    for (int press = 0; press < 3; ++press) EXPECT_FALSE(menu->PasteColor());
    EXPECT_TRUE(menu->Pasting());
    owner.Release();
    ASSERT_TRUE(WaitFor([&] { return form->MaskRGB->Text() == QStringLiteral("3366CC"); }));
    EXPECT_EQ(owner.Count(QStringLiteral("request")), 1);
    EXPECT_EQ(menu->RecentColors().Items().size(), 1u);
    EXPECT_FALSE(menu->Pasting());
}

struct RefusalRow {
    const char* name;
    const char* mode;
    const char* argument;
    const char* note;
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class PasteRefusedFromAHolder : public SampleMenuPasteX11Test, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(PasteRefusedFromAHolder, WithItsNoteAndNothingTransferred) {
    TClipboardOwnerProcess owner;
    ASSERT_TRUE(owner.Start(QString::fromLatin1(GetParam().mode), QString::fromLatin1(GetParam().argument)));
    menu->PasteColor();
    ASSERT_TRUE(WaitFor([&] { return !NoteShown().isEmpty(); }));
    EXPECT_EQ(NoteShown(), QString::fromLatin1(GetParam().note));
    EXPECT_EQ(form->MaskRGB->Text(), code);
    EXPECT_TRUE(menu->RecentColors().Empty());
    EXPECT_EQ(owner.Count(QStringLiteral("data")), 0);  // never asked for the chunks
    EXPECT_FALSE(menu->Pasting());
}

INSTANTIATE_TEST_SUITE_P(Holders, PasteRefusedFromAHolder,
                         ::testing::Values(RefusalRow{"INCR_of_64_MiB", "incr", "67108864",
                                                      "The clipboard's text is too long to be a colour."},
                                           RefusalRow{"one_property_of_1_MiB", "size", "1048576",
                                                      "The clipboard's text is too long to be a colour."},
                                           RefusalRow{"silent", "silent", "",
                                                      "The program holding the clipboard did not answer."},
                                           RefusalRow{"refusing", "refuse", "", "The clipboard holds no colour."}),
                         [](const ::testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

}  // namespace
