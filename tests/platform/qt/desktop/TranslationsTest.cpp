// Which translations are installed for a locale, and what a text then shows:
// nothing under C and POSIX, English under every other language, the first
// of the user's languages with a file above it. This program carries one
// more language than the program, tintora_eo (one text translated, one left
// unfinished), to show that a language is a file and that a text its file
// lacks falls back to English.

#include "platform/qt/desktop/Translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

int argc = 1;
char arg0[] = "tintora_desktop_tests";
char* argv[] = {arg0, nullptr};

class TranslationsTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<QCoreApplication>(argc, argv); }
    void TearDown() override { app.reset(); }
    std::unique_ptr<QCoreApplication> app;
};

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

struct TCase {
    const char* Locale;
    QStringList Installed;
    const char* Settings;  // what the settings tab's caption shows
    const char* Info;      // and the information tab's, which tintora_eo leaves unfinished
};

const TCase kCases[] = {
    {"C", {}, "設定", "情報"},
    {"en_US", {"en"}, "Settings", "Info"},
    {"en_GB", {"en"}, "Settings", "Info"},
    {"fr_FR", {"en"}, "Settings", "Info"},
    {"ja_JP", {"en", "ja"}, "設定", "情報"},
    {"de_DE", {"en", "de"}, "Extras", "Info"},
    {"de_AT", {"en", "de"}, "Extras", "Info"},
    {"eo", {"en", "eo"}, "Agordoj", "Info"},
};

}  // namespace

TEST_F(TranslationsTest, InstalledFilesAndWhatTheyShow) {
    for (const TCase& c : kCases) {
        const TTranslations translations{QLocale(QString::fromLatin1(c.Locale))};
        EXPECT_EQ(translations.Languages(), c.Installed) << c.Locale;
        EXPECT_EQ(Tr("THSVForm", "設定"), QString::fromUtf8(c.Settings)) << c.Locale;
        EXPECT_EQ(Tr("THSVForm", "情報"), QString::fromUtf8(c.Info)) << c.Locale;
        // A text written in English that a language leaves alone stays English.
        EXPECT_EQ(Tr("THSVForm", "Text Color"), c.Installed.value(1) == "de" ? "Textfarbe" : "Text Color") << c.Locale;
    }
}

TEST_F(TranslationsTest, RemovedWhenDestroyed) {
    {
        const TTranslations translations{QLocale(QStringLiteral("de_DE"))};
        EXPECT_EQ(Tr("THSVForm", "更新"), QString::fromUtf8("Übernehmen"));
    }
    EXPECT_EQ(Tr("THSVForm", "更新"), QString::fromUtf8("更新"));
}

// Qt's own texts (here a standard button's) come from Qt's translations,
// which scripts/install-deps installs as the package recommends them.
TEST_F(TranslationsTest, QtsOwnTextsFollowTheLanguage) {
    EXPECT_EQ(Tr("QPlatformTheme", "Cancel"), "Cancel");
    const TTranslations translations{QLocale(QStringLiteral("de_DE"))};
    EXPECT_EQ(Tr("QPlatformTheme", "Cancel"), "Abbrechen");
}
