// The window in the user's language, as the desktop's environment gives it:
// each row runs this program again as a child with only that language set,
// the child builds the window the way start-up does (the translations for
// QLocale::system(), then the layout and the menu) and prints what it shows;
// the row compares it. Names and codes stay as they are in every language.

#include "FormTestSupport.h"
#include "TestApplication.h"

#include "form/SampleMenu.h"
#include "platform/core/Exception.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/Translations.h"

#include <QAction>
#include <QProcess>
#include <QTabBar>
#include <QTest>

#include <cstdio>

using namespace formtest;

namespace {

// PrintCaptions runs only when this is the sole argument. With any other arguments main goes on to
// qExec, so the options of Qt Test keep working.
const char* const kChildArgument = "--print-captions";

// What the child prints, one text a line, in this order.
const QStringList kShownTexts = {
    "settings tab", "info tab", "stay on top", "hexadecimal", "lower case", "window position", "apply",
    "menu item",    "screen-reader name", "refused write",
};

// The names and codes that no translation touches, as the child prints them
// after the translated texts.
const QStringList kUntouched = {"Tintora", "HSV", "RGB", "COPY(&C)", "C", "RGB", "H S V R G B",
                                "Version " TINTORA_VERSION};

// Goes from the sheet to its index and from there to the caption, so the order of the tabs does
// not matter. An index of -1, for a sheet that is not in MainPage, gives an empty text.
QString TabCaption(const THSVForm* form, TTabSheet* sheet) {
    return form->MainPage->findChild<QTabBar*>()->tabText(form->MainPage->indexOf(sheet));
}

// The ten texts of kShownTexts come first and the eight of kUntouched after them. The parent
// compares by position alone, so a text added here needs its place in those lists too.
int PrintCaptions(int argc, char** argv) {
    TTestApplication app(argc, argv);
    // Stays alive to the end of the function, because the error text below is made only after the
    // window is built.
    const TTranslations translations(QLocale::system());
    THSVForm* form = CreateShownForm();
    // The comma expression asks for the menu first, drops that result and then reads the action's
    // text.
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
    // There is no newline after the last text: the parent splits at newlines, and one more would
    // give it an empty nineteenth entry and fail its count.
    std::fputs(lines.join(u'\n').toUtf8().constData(), stdout);
    return 0;
}

// The window as designed: Japanese captions, English additions.
const QStringList kAsDesigned = {
    "設定", "情報", "常に上に表示", "RGBの各成分を16進数で表示", "RGBを小文字で表示", "ｳｨﾝﾄﾞｳの位置を保存", "更新",
    "Copy #000000", "Saturation", "/x/tintora.ini に書き込めません.",
};
// Entry i belongs to entry i of kShownTexts, here and in the other three lists. The row reads
// expected[i] without checking the list's length, so a new text must be added to all four.
const QStringList kEnglish = {
    "Settings", "Info", "Stay on top", "RGB in hexadecimal", "Lower-case code", "Remember position", "Apply",
    "Copy #000000", "Saturation", "Cannot write /x/tintora.ini.",
};
// Differs from kAsDesigned only in the menu item and the screen-reader name, so these two entries
// alone tell a Japanese desktop from one without a language.
const QStringList kJapanese = {
    "設定", "情報", "常に上に表示", "RGBの各成分を16進数で表示", "RGBを小文字で表示", "ｳｨﾝﾄﾞｳの位置を保存", "更新",
    "#000000 をコピー", "彩度", "/x/tintora.ini に書き込めません.",
};
const QStringList kGerman = {
    "Extras", "Info", "Immer oben", "RGB hexadezimal", "Code in Kleinschrift", "Position merken",
    "Übernehmen", "#000000 kopieren", "Sättigung", "/x/tintora.ini kann nicht geschrieben werden.",
};

}  // namespace

class FormLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void languageEnvironment_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << kEnglish;
        QTest::newRow("LANGUAGE=ja") << QStringList{"LANGUAGE=ja"} << kJapanese;
        QTest::newRow("LC_ALL=de_DE.UTF-8") << QStringList{"LC_ALL=de_DE.UTF-8"} << kGerman;
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << kAsDesigned;
        // With an empty list the child gets no language variable at all, since the row first
        // removes those it would inherit.
        QTest::newRow("unset") << QStringList{} << kAsDesigned;
        // A language without texts of its own shows English, not the captions as designed.
        QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << kEnglish;
        QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << kAsDesigned;
        QTest::newRow("LC_ALL=C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << kAsDesigned;
        QTest::newRow("LANG=de_AT.UTF-8") << QStringList{"LANG=de_AT.UTF-8"} << kGerman;
        // Two variables that disagree: LC_MESSAGES has to win over LANG.
        QTest::newRow("LC_MESSAGES=ja_JP.UTF-8 LANG=en_US.UTF-8")
            << QStringList{"LC_MESSAGES=ja_JP.UTF-8", "LANG=en_US.UTF-8"} << kJapanese;
        // LANGUAGE is a list in order of preference. French has no texts here, so German is taken
        // and not the English that LANG=fr_FR.UTF-8 gives alone.
        QTest::newRow("LANGUAGE=fr:de LANG=fr_FR.UTF-8")
            << QStringList{"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"} << kGerman;
        QTest::newRow("LC_ALL=de_DE.UTF-8 LANG=ja_JP.UTF-8")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=ja_JP.UTF-8"} << kGerman;
    }

    void languageEnvironment() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, expected);
        // Nothing of this process's own language reaches the child.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // keys() returns a list of its own, so removing entries inside the loop does not disturb
        // it. An inherited LC_ALL left in place would override the rows that set only LANG.
        for (const QString& name : env.keys())
            if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_")) env.remove(name);
        // Splits at the first equals sign: LANG=de_AT.UTF-8 becomes the name LANG and the value
        // de_AT.UTF-8.
        for (const QString& setting : environment) env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));

        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArgument)});
        // The limit is 60000 ms. The call also returns false when the child could not be started.
        QVERIFY2(child.waitForFinished(60000), "the child did not end");
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QStringList shown = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        // 10 + 8 = 18 lines. The loop below indexes shown without a check of its own and relies on
        // this one.
        QCOMPARE(shown.size(), kShownTexts.size() + kUntouched.size());
        for (qsizetype i = 0; i < kShownTexts.size(); ++i)
            QVERIFY2(shown[i] == expected[i],
                     qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(kShownTexts[i], shown[i], expected[i])));
        QCOMPARE(shown.mid(kShownTexts.size()), kUntouched);
    }
};

int main(int argc, char** argv) {
    // Decided before an application object exists: PrintCaptions makes its own, and a process may
    // hold only one at a time.
    if (argc == 2 && qstrcmp(argv[1], kChildArgument) == 0) return PrintCaptions(argc, argv);
    TTestApplication app(argc, argv);
    FormLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormLanguageTest.moc"
