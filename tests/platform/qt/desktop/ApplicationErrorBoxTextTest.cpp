// The error box's text rule: a full stop is added when the message is not
// empty and its last character sorts after ".".

#include "platform/core/Exception.h"
#include "platform/qt/desktop/Application.h"

#include <gtest/gtest.h>

TEST(ErrorBoxText, EmptyStaysEmpty) { EXPECT_EQ(ErrorBoxText(QString()), QString()); }

TEST(ErrorBoxText, LetterGetsFullStop) { EXPECT_EQ(ErrorBoxText("Access denied"), "Access denied."); }

TEST(ErrorBoxText, FullStopIsNotDoubled) { EXPECT_EQ(ErrorBoxText("Done."), "Done."); }

TEST(ErrorBoxText, CharactersBeforeFullStopAddNothing) {
    for (const char* text : {"What!", "a,", "a-", "a ", "(x)", "50%", "'q'", "#"}) {
        EXPECT_EQ(ErrorBoxText(text), QString(text)) << text;
    }
}

TEST(ErrorBoxText, CharactersAfterFullStopGetOne) {
    for (const char* text : {"a/", "line 1", "x:", "ok?", "z~", "A"}) {
        EXPECT_EQ(ErrorBoxText(text), QString(text) + ".") << text;
    }
}

TEST(ErrorBoxText, JapaneseMessageGetsFullStop) {
    const QString message = QString::fromUtf8("/tmp/tintora.ini に書き込めません");
    EXPECT_EQ(ErrorBoxText(message), message + ".");
}

TEST(ErrorBoxText, OnlyTheLastCharacterCounts) {
    EXPECT_EQ(ErrorBoxText("..a"), "..a.");
    EXPECT_EQ(ErrorBoxText("a.b."), "a.b.");
}

// Without a translation the refused write is worded as the exception says.
TEST(ExceptionText, UntranslatedRefusedWriteIsTheExceptionsMessage) {
    const EIniFileException refused("/tmp/tintora.ini");
    EXPECT_EQ(ExceptionText(refused), QString::fromUtf8(refused.what()));
    EXPECT_EQ(ExceptionText(refused), QString::fromUtf8("/tmp/tintora.ini に書き込めません"));
}

// A file refused for its size says so (HSVFormLanguageTest: in each language).
TEST(ExceptionText, UntranslatedFileTooLargeSaysSo) {
    const EIniFileException refused("/tmp/tintora.ini", TWriteRefusal::TooLarge);
    EXPECT_EQ(ExceptionText(refused), QString::fromUtf8(refused.what()));
    EXPECT_EQ(ExceptionText(refused),
              QString::fromUtf8("Cannot write /tmp/tintora.ini: the file is too large, over 1 MiB"));
}

TEST(ExceptionText, OtherErrorsAreTheirMessage) {
    EXPECT_EQ(ExceptionText(std::runtime_error("Bad thing")), "Bad thing");
}
