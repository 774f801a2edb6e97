// The desktop portal's colour picker against a fake portal on a private
// session bus (the test runs under dbus-run-session): a picked colour, a
// cancel, a failure, and no portal at all.

#include "platform/qt/desktop/PortalPicker.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QProcess>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "WaitFor.h"

namespace {

struct TOutcome {
    std::optional<TColor> picked;
    bool cancelled = false;
    std::optional<QString> failure;
    bool Done() const { return picked || cancelled || failure; }
};

// Runs one pick to its end, or for at most ten seconds.
TOutcome Pick() {
    TPortalPicker picker;
    TOutcome outcome;
    picker.OnPicked = [&](TColor c) { outcome.picked = c; };
    picker.OnCancelled = [&] { outcome.cancelled = true; };
    picker.OnFailed = [&](const QString& m) { outcome.failure = m; };
    picker.Start();
    EXPECT_TRUE(WaitFor([&] { return outcome.Done(); }, 10000)) << "the pick did not end";
    return outcome;
}

class PortalPickerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus: run under dbus-run-session";
    }

    void TearDown() override {
        if (portal.state() != QProcess::NotRunning) {
            portal.kill();
            portal.waitForFinished(10000);
        }
    }

    // Starts the fake portal with the given arguments and waits for its name.
    bool StartPortal(const QStringList& arguments) {
        portal.setProgram(QStringLiteral(TINTORA_FAKE_PORTAL));
        portal.setArguments(arguments);
        portal.start();
        return portal.waitForReadyRead(10000) && portal.readLine().trimmed() == "ready";
    }

    QProcess portal;
};

struct PickedCase {
    const char* name;
    QStringList components;
    TColor expected;
};

void PrintTo(const PickedCase& c, std::ostream* os) { *os << c.name; }

class PickedColourIsTaken : public PortalPickerTest, public ::testing::WithParamInterface<PickedCase> {};

TEST_P(PickedColourIsTaken, TwiceAlike) {
    ASSERT_TRUE(StartPortal(QStringList{"color"} + GetParam().components));
    const TOutcome outcome = Pick();
    ASSERT_TRUE(outcome.picked.has_value());
    EXPECT_EQ(*outcome.picked, GetParam().expected);
    // A second pick runs as the first.
    EXPECT_EQ(Pick().picked, outcome.picked);
}

INSTANTIATE_TEST_SUITE_P(Components, PickedColourIsTaken,
                         ::testing::Values(PickedCase{"3366cc", {"0.2", "0.4", "0.8"}, RGBToColor(0x33, 0x66, 0xCC)},
                                           PickedCase{"ends", {"0", "1", "0.5"}, RGBToColor(0, 255, 128)},
                                           PickedCase{
                                               "outside_the_range", {"-0.5", "2", "0.5"}, RGBToColor(0, 255, 128)}),
                         [](const ::testing::TestParamInfo<PickedCase>& info) { return std::string(info.param.name); });

// A component that is not a number, or infinite, makes the answer malformed:
// refused as the pick the portal could not make, never taken as black.
struct MalformedCase {
    const char* name;
    QStringList components;
};

void PrintTo(const MalformedCase& row, std::ostream* os) { *os << row.name; }

class MalformedAnswerIsRefused : public PortalPickerTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedAnswerIsRefused, AsAFailedPick) {
    ASSERT_TRUE(StartPortal(QStringList{"color"} + GetParam().components));
    const TOutcome outcome = Pick();
    EXPECT_FALSE(outcome.picked.has_value());
    ASSERT_TRUE(outcome.failure.has_value());
    EXPECT_NE(*outcome.failure, TPortalPicker::NoPortalMessage());
}

INSTANTIATE_TEST_SUITE_P(Components, MalformedAnswerIsRefused,
                         ::testing::Values(MalformedCase{"red_not_a_number", {"nan", "0", "0"}},
                                           MalformedCase{"green_infinite", {"0", "inf", "0"}},
                                           MalformedCase{"blue_minus_infinite", {"0", "0", "-inf"}},
                                           MalformedCase{"all_not_a_number", {"nan", "nan", "nan"}}),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                             return std::string(info.param.name);
                         });

// Only the portal's own answer counts: another program on the bus that
// answers first on the request object is not heard.
TEST_F(PortalPickerTest, AnswerOfAnotherSenderIsIgnored) {
    ASSERT_TRUE(StartPortal({"impostor", "0.2", "0.4", "0.8"}));
    const TOutcome outcome = Pick();
    ASSERT_TRUE(outcome.picked.has_value());
    EXPECT_EQ(*outcome.picked, RGBToColor(0x33, 0x66, 0xCC));
}

TEST_F(PortalPickerTest, CancelReportsNothingPicked) {
    ASSERT_TRUE(StartPortal({"cancel"}));
    const TOutcome outcome = Pick();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_TRUE(!outcome.picked && !outcome.failure);
}

TEST_F(PortalPickerTest, PortalErrorIsReported) {
    ASSERT_TRUE(StartPortal({"error"}));
    const TOutcome outcome = Pick();
    ASSERT_TRUE(outcome.failure.has_value());
    EXPECT_FALSE(outcome.picked);
    EXPECT_NE(*outcome.failure, TPortalPicker::NoPortalMessage());
}

TEST_F(PortalPickerTest, NoPortalSaysSo) {
    const TOutcome outcome = Pick();
    EXPECT_EQ(outcome.failure, std::optional<QString>(TPortalPicker::NoPortalMessage()));
    EXPECT_TRUE(!outcome.picked && !outcome.cancelled);
}

}  // namespace
