// The window in the user's language, as the desktop's environment gives it:
// each row runs this program again as a child with only that language set,
// the child builds the window the way start-up does (the translations for
// UserLocale(), then the layout and the menu) and writes what it shows;
// the row compares it. Names and codes stay as they are in every language.

#include "FormTestSupport.h"

#include "form/qt/SampleMenu.h"
#include "platform/core/Exception.h"
#include "platform/qt/desktop/Application.h"
#include "platform/qt/desktop/Translations.h"

#include <QAction>
#include <QProcess>
#include <QTabBar>
#include <QTest>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace formtest;

namespace {

// The child is this program running only its disabled test below, which
// writes the captions to the file this variable names.
const char* const kCaptionsFileVariable = "TINTORA_CAPTIONS_FILE";

// What the child prints, one text a line, in this order.
const QStringList kShownTexts = {
    "settings tab", "info tab",  "stay on top",        "hexadecimal",   "lower case",     "window position",
    "apply",        "menu item", "screen-reader name", "refused write", "file too large",
};

// The names and codes that no translation touches, as the child prints them
// after the translated texts.
const QStringList kUntouched = {"Tintora", "HSV", "RGB",         "COPY(&C)",
                                "C",       "RGB", "H S V R G B", "Version " TINTORA_VERSION};

QString TabCaption(const THSVWindow* form, TTabSheet* sheet) {
    return form->MainPage->findChild<QTabBar*>()->tabText(form->MainPage->indexOf(sheet));
}

QStringList ShownCaptions() {
    const TTranslations translations(UserLocale());
    THSVWindow* form = CreateShownForm();
    const QStringList lines = {
        TabCaption(form, form->OptionTab),
        TabCaption(form, form->InfoTab),
        form->CheckStayOnTop->text(),
        form->CheckRGBHex->text(),
        form->CheckLowerCase->text(),
        form->CheckWinPos->text(),
        form->ButtonUpdate->text(),
        (form->SampleMenu()->Menu(), form->SampleMenu()->CopyHexAction()->text()),
        form->Scroll_S->accessibleName(),
        ErrorBoxText(ExceptionText(EIniFileException("/x/tintora.ini"))),
        ErrorBoxText(ExceptionText(EIniFileException("/x/tintora.ini", TWriteRefusal::TooLarge))),
        form->windowTitle(),
        TabCaption(form, form->HSVTab),
        TabCaption(form, form->RGBTab),
        form->ButtonCopy->text(),
        QString(form->ButtonCopy->Accelerator()),
        form->LabelRGB->text(),
        QStringList{form->LabelH->text(), form->LabelS->text(), form->LabelV->text(), form->LabelR->text(),
                    form->LabelG->text(), form->LabelB->text()}
            .join(u' '),
        form->Label_Version->text(),
    };
    DestroyForm();
    return lines;
}

// The window as designed: Japanese captions, English additions.
const QStringList kAsDesigned = {
    "設定",
    "情報",
    "常に上に表示",
    "RGBの各成分を16進数で表示",
    "RGBを小文字で表示",
    "ｳｨﾝﾄﾞｳの位置を保存",
    "更新",
    "&Copy #000000\tCtrl+Shift+C",
    "Saturation",
    "/x/tintora.ini に書き込めません.",
    "Cannot write /x/tintora.ini: the file is too large, over 1 MiB.",
};
const QStringList kEnglish = {
    "Settings",
    "Info",
    "Stay on top",
    "RGB in hexadecimal",
    "Lower-case code",
    "Remember position",
    "Apply",
    "&Copy #000000\tCtrl+Shift+C",
    "Saturation",
    "Cannot write /x/tintora.ini.",
    "Cannot write /x/tintora.ini: the file is too large, over 1 MiB.",
};
const QStringList kJapanese = {
    "設定",
    "情報",
    "常に上に表示",
    "RGBの各成分を16進数で表示",
    "RGBを小文字で表示",
    "ｳｨﾝﾄﾞｳの位置を保存",
    "更新",
    "#000000 をコピー(&C)\tCtrl+Shift+C",
    "彩度",
    "/x/tintora.ini に書き込めません.",
    "/x/tintora.ini に書き込めません: ファイルが大きすぎます (1 MiB 超)",
};
const QStringList kGerman = {
    "Extras",
    "Info",
    "Immer oben",
    "RGB hexadezimal",
    "Code in Kleinschrift",
    "Position merken",
    "Übernehmen",
    "#000000 &kopieren\tStrg+Umschalt+C",
    "Sättigung",
    "/x/tintora.ini kann nicht geschrieben werden.",
    "/x/tintora.ini kann nicht geschrieben werden: die Datei ist zu groß, über 1 MiB.",
};

// Run only in the child, in the language of its environment.
TEST(FormLanguageChild, DISABLED_PrintCaptions) {
    QFile out(qEnvironmentVariable(kCaptionsFileVariable));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << "no file for the captions";
    out.write(ShownCaptions().join(u'\n').toUtf8());
}

struct LanguageRow {
    const char* name;
    QStringList environment;
    QStringList expected;
};

void PrintTo(const LanguageRow& row, std::ostream* os) { *os << row.name; }

class FormLanguageTest : public ::testing::TestWithParam<LanguageRow> {};

TEST_P(FormLanguageTest, LanguageEnvironment) {
    const LanguageRow& row = GetParam();
    // Nothing of this process's own language reaches the child.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_")) env.remove(name);
    for (const QString& setting : row.environment) env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString captions = folder.filePath(QStringLiteral("captions"));
    env.insert(QString::fromLatin1(kCaptionsFileVariable), captions);

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=FormLanguageChild.DISABLED_PrintCaptions")});
    ASSERT_TRUE(child.waitForFinished(60000)) << "the child did not end";
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    QFile file(captions);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList shown = QString::fromUtf8(file.readAll()).split(u'\n');
    ASSERT_EQ(shown.size(), kShownTexts.size() + kUntouched.size());
    for (qsizetype i = 0; i < kShownTexts.size(); ++i)
        ASSERT_TRUE(shown[i] == row.expected[i])
            << qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(kShownTexts[i], shown[i], row.expected[i]));
    ASSERT_EQ(shown.mid(kShownTexts.size()), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, FormLanguageTest,
    ::testing::Values(
        LanguageRow{"LANG_en_US", {"LANG=en_US.UTF-8"}, kEnglish},
        LanguageRow{"LANGUAGE_ja_LANG_de_DE", {"LANGUAGE=ja", "LANG=de_DE.UTF-8"}, kJapanese},
        LanguageRow{"LC_ALL_de_DE", {"LC_ALL=de_DE.UTF-8"}, kGerman}, LanguageRow{"LANG_C", {"LANG=C"}, kAsDesigned},
        LanguageRow{"unset", {}, kAsDesigned}, LanguageRow{"LANG_fr_FR", {"LANG=fr_FR.UTF-8"}, kEnglish},
        LanguageRow{"LANG_POSIX", {"LANG=POSIX"}, kAsDesigned},
        LanguageRow{"LC_ALL_C_UTF_8", {"LC_ALL=C.UTF-8"}, kAsDesigned},
        LanguageRow{"LANG_de_AT", {"LANG=de_AT.UTF-8"}, kGerman},
        LanguageRow{"LC_MESSAGES_ja_JP_LANG_en_US", {"LC_MESSAGES=ja_JP.UTF-8", "LANG=en_US.UTF-8"}, kJapanese},
        LanguageRow{"LANGUAGE_fr_de_LANG_fr_FR", {"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"}, kGerman},
        LanguageRow{"LC_ALL_de_DE_LANG_ja_JP", {"LC_ALL=de_DE.UTF-8", "LANG=ja_JP.UTF-8"}, kGerman},
        // LANGUAGE counts only where the locale (LC_ALL, else
        // LC_MESSAGES, else LANG; unset is C) is not C or POSIX,
        // as gettext reads it: C.UTF-8 is another locale.
        LanguageRow{"LC_ALL_C_LANGUAGE_de", {"LC_ALL=C", "LANGUAGE=de"}, kAsDesigned},
        LanguageRow{
            "LC_ALL_POSIX_LANGUAGE_de_LANG_de_DE", {"LC_ALL=POSIX", "LANGUAGE=de", "LANG=de_DE.UTF-8"}, kAsDesigned},
        LanguageRow{
            "LC_MESSAGES_C_LANGUAGE_de_LANG_de_DE", {"LC_MESSAGES=C", "LANGUAGE=de", "LANG=de_DE.UTF-8"}, kAsDesigned},
        LanguageRow{"LANG_C_LANGUAGE_ja", {"LANG=C", "LANGUAGE=ja"}, kAsDesigned},
        LanguageRow{"LANGUAGE_ja_without_locale", {"LANGUAGE=ja"}, kAsDesigned},
        LanguageRow{"LC_ALL_empty_LANG_C_LANGUAGE_de", {"LC_ALL=", "LANG=C", "LANGUAGE=de"}, kAsDesigned},
        LanguageRow{"LC_ALL_de_DE_LC_MESSAGES_C_LANGUAGE_ja",
                    {"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=C", "LANGUAGE=ja"},
                    kJapanese},
        LanguageRow{"LC_ALL_C_UTF_8_LANGUAGE_de", {"LC_ALL=C.UTF-8", "LANGUAGE=de"}, kGerman}),
    [](const ::testing::TestParamInfo<LanguageRow>& info) { return std::string(info.param.name); });

}  // namespace
