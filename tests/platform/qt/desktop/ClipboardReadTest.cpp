// The clipboard's text read from another program under X11 (a virtual
// display): a table of holders, well and badly behaved, each with what the
// read must find and whether the holder may be asked for the chunks of an
// INCR transfer; reads that join the one on its way; a read ended with its
// clipboard object; and the program's own text, read at once.

#include "CaseNames.h"
#include "ClipboardOwnerProcess.h"
#include "WaitFor.h"

#include "platform/qt/desktop/Clipboard.h"

#include <QGuiApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

namespace {

// The most a colour text may be, as the sample's menu reads it.
constexpr std::size_t kLimit = 256;

struct TRead {
    std::optional<TClipboardText> Found;
    bool DoneInTheCall = false;
};

// Reads as the menu does, without waiting in the call.
void Read(TClipboard& clipboard, TRead& read, QObject* context, std::size_t limit = kLimit) {
    // Shared with the callback, which may run long after this call returned.
    const auto inTheCall = std::make_shared<bool>(true);
    clipboard.ReadShortText(limit, 0, context, [&read, inTheCall](const TClipboardText& text) {
        read.Found = text;
        read.DoneInTheCall = *inTheCall;
    });
    *inTheCall = false;
}

class ClipboardReadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    void TearDown() override {
        ASSERT_TRUE(WaitFor([this] { return !clipboard.Reading(); }));
    }
    TClipboard clipboard;
    QObject context;
};

struct HolderRow {
    const char* name;
    const char* mode;
    QString argument;
    TClipboardResult result;
    QString text;
    bool transfers;    // the holder is asked for the chunks of its INCR transfer
    int requests = 1;  // the forms asked for: UTF-8, then Latin-1 when refused
};

void PrintTo(const HolderRow& row, std::ostream* os) { *os << row.name; }

class ReadFromAHolder : public ClipboardReadTest, public ::testing::WithParamInterface<HolderRow> {};

TEST_P(ReadFromAHolder, FindsWhatItShould) {
    const HolderRow& row = GetParam();
    TClipboardOwnerProcess owner;
    ASSERT_TRUE(owner.Start(QString::fromLatin1(row.mode), row.argument));
    TRead read;
    Read(clipboard, read, &context);
    ASSERT_FALSE(read.DoneInTheCall);  // another program's text comes through the event loop
    ASSERT_TRUE(WaitFor([&] { return read.Found.has_value(); }));
    EXPECT_EQ(read.Found->Result, row.result);
    EXPECT_EQ(read.Found->Text, row.text);
    // The holder's report of a request may come through its pipe after the
    // answer came through the display.
    EXPECT_TRUE(WaitFor([&] { return owner.Count(QStringLiteral("request")) >= row.requests; }));
    EXPECT_EQ(owner.Count(QStringLiteral("request")), row.requests);
    EXPECT_EQ(owner.Count(QStringLiteral("data")), row.transfers ? 1 : 0);
}

const QString kAtLimit(static_cast<qsizetype>(kLimit), u'a');

INSTANTIATE_TEST_SUITE_P(
    Holders, ReadFromAHolder,
    ::testing::Values(HolderRow{"a colour", "text", "#3366CC", TClipboardResult::Text, "#3366CC", false},
                      HolderRow{"UTF-8", "text", QString::fromUtf8("rgb(1 2 3) \u00e9"), TClipboardResult::Text,
                                QString::fromUtf8("rgb(1 2 3) \u00e9"), false},
                      HolderRow{"at the limit", "text", kAtLimit, TClipboardResult::Text, kAtLimit, false},
                      HolderRow{"a byte over the limit", "size", "257", TClipboardResult::TooLong, {}, false},
                      HolderRow{"a megabyte in one property", "size", "1048576", TClipboardResult::TooLong, {}, false},
                      HolderRow{"in INCR chunks", "incr-text", "rgb(58, 123, 213)", TClipboardResult::Text,
                                "rgb(58, 123, 213)", true},
                      HolderRow{"an INCR transfer of 257 bytes", "incr", "257", TClipboardResult::TooLong, {}, false},
                      HolderRow{"an INCR transfer of 4 MiB", "incr", "4194304", TClipboardResult::TooLong, {}, false},
                      HolderRow{
                          "an INCR transfer of 3 GiB", "incr", "3221225472", TClipboardResult::TooLong, {}, false},
                      HolderRow{"every form refused", "refuse", {}, TClipboardResult::NoText, {}, false, 2},
                      HolderRow{"a holder that never answers", "silent", {}, TClipboardResult::NoAnswer, {}, false}),
    testsupport::TPrintedCaseName());

TEST_F(ClipboardReadTest, NobodyHoldingItGivesNoText) {
    TRead read;
    Read(clipboard, read, &context);
    ASSERT_TRUE(WaitFor([&] { return read.Found.has_value(); }));
    EXPECT_EQ(read.Found->Result, TClipboardResult::NoText);
    EXPECT_FALSE(clipboard.MayHoldText());
}

TEST_F(ClipboardReadTest, AHolderIsNotAskedWhetherItHoldsText) {
    TClipboardOwnerProcess owner;
    ASSERT_TRUE(owner.Start(QStringLiteral("silent")));
    EXPECT_TRUE(clipboard.MayHoldText());
    EXPECT_EQ(owner.Count(QStringLiteral("request")), 0);
}

TEST_F(ClipboardReadTest, ReadsAskedForMeanwhileJoinTheOneOnItsWay) {
    TClipboardOwnerProcess owner;
    ASSERT_TRUE(owner.Start(QStringLiteral("hold"), QStringLiteral("navy")));
    TRead first, second;
    Read(clipboard, first, &context);
    ASSERT_TRUE(WaitFor([&] { return owner.Count(QStringLiteral("request")) == 1; }));
    Read(clipboard, second, &context);
    EXPECT_TRUE(clipboard.Reading());
    owner.Release();
    ASSERT_TRUE(WaitFor([&] { return first.Found && second.Found; }));
    EXPECT_EQ(first.Found->Text, QStringLiteral("navy"));
    EXPECT_EQ(second.Found->Text, QStringLiteral("navy"));
    EXPECT_EQ(owner.Count(QStringLiteral("request")), 1);
}

TEST_F(ClipboardReadTest, AReaderGoneMeanwhileIsNotCalled) {
    TClipboardOwnerProcess owner;
    ASSERT_TRUE(owner.Start(QStringLiteral("hold"), QStringLiteral("navy")));
    TRead read;
    auto* gone = new QObject;
    Read(clipboard, read, gone);
    delete gone;
    owner.Release();
    ASSERT_TRUE(WaitFor([this] { return !clipboard.Reading(); }));
    EXPECT_FALSE(read.Found.has_value());
}

// Each owner has its own clipboard object: one destroyed while its read is
// on its way ends that read and calls nobody, and another reads on.
TEST_F(ClipboardReadTest, AClipboardGoneMeanwhileCallsNobody) {
    TClipboardOwnerProcess owner;
    ASSERT_TRUE(owner.Start(QStringLiteral("hold"), QStringLiteral("navy")));
    TRead ended, after;
    {
        TClipboard gone;
        Read(gone, ended, &context);
        ASSERT_TRUE(WaitFor([&] { return owner.Count(QStringLiteral("request")) == 1; }));
        ASSERT_TRUE(gone.Reading());
    }
    owner.Release();
    Read(clipboard, after, &context);
    ASSERT_TRUE(WaitFor([&] { return after.Found.has_value(); }));
    EXPECT_EQ(after.Found->Text, QStringLiteral("navy"));
    EXPECT_FALSE(ended.Found.has_value());
}

TEST_F(ClipboardReadTest, TheProgramsOwnTextIsReadAtOnce) {
    clipboard.SetAsText(QStringLiteral("#123456"));
    TRead read;
    Read(clipboard, read, &context);
    ASSERT_TRUE(read.DoneInTheCall);
    EXPECT_EQ(read.Found->Text, QStringLiteral("#123456"));
    EXPECT_TRUE(clipboard.MayHoldText());
    // Over the limit it is refused as another program's is.
    clipboard.SetAsText(QString(300, u'a'));
    Read(clipboard, read, &context);
    EXPECT_EQ(read.Found->Result, TClipboardResult::TooLong);
}

}  // namespace
