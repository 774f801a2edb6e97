// The window system chosen from the environment, and the display tried before
// Qt's application object exists.

#include "platform/qt/desktop/DisplayChoice.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// An empty string stands for an unset variable, or for no platform in chosen. No field may be
// null, since PrintTo reads the first character of each.
struct PlatformCase {
    const char* display;
    const char* waylandDisplay;
    const char* qtPlatform;
    const char* chosen;
};

// The value of waylandDisplay is left out, so two rows differing only in it would print alike. The
// second row prints "DISPLAY :0 WAYLAND set QT unset gives xcb;wayland".
void PrintTo(const PlatformCase& c, std::ostream* os) {
    *os << "DISPLAY " << (*c.display ? c.display : "unset") << " WAYLAND " << (*c.waylandDisplay ? "set" : "unset")
        << " QT " << (*c.qtPlatform ? c.qtPlatform : "unset") << " gives " << (*c.chosen ? c.chosen : "none");
}

class PlatformChoice : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoice, FollowsTheEnvironment) {
    const PlatformCase& c = GetParam();
    // Filled by hand and not from the process, so the outcome doesn't depend on the session the
    // tests run in.
    TDisplayEnvironment env;
    env.Display = c.display;
    env.WaylandDisplay = c.waylandDisplay;
    env.QtPlatform = c.qtPlatform;
    EXPECT_EQ(ChoosePlatform(env), c.chosen);
}

// A qtPlatform that isn't empty comes back unchanged, even a list with no display set, as in the
// last row. Otherwise DISPLAY adds xcb and WAYLAND_DISPLAY adds wayland, in that order, joined by
// a semicolon.
INSTANTIATE_TEST_SUITE_P(Table, PlatformChoice,
                         ::testing::Values(
                             // DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM -> platform
                             PlatformCase{":0", "", "", "xcb"},
                             PlatformCase{":0", "wayland-0", "", "xcb;wayland"},  // XWayland first
                             PlatformCase{"", "wayland-0", "", "wayland"}, PlatformCase{"", "", "", ""},
                             PlatformCase{":0", "wayland-0", "wayland", "wayland"},  // the user's choice stands
                             PlatformCase{":0", "", "offscreen", "offscreen"},
                             PlatformCase{"", "wayland-0", "xcb", "xcb"},
                             PlatformCase{"", "", "wayland;xcb", "wayland;xcb"}),
                         testsupport::TPrintedCaseName());

TEST(PlatformChoice, AHandedOverWaylandSocketIsAWaylandSession) {
    TDisplayEnvironment env;
    // WaylandDisplay stays empty: the socket alone is enough to choose wayland.
    env.WaylandSocket = "5";
    EXPECT_EQ(ChoosePlatform(env), "wayland");
}

// A private folder with, optionally, a listening socket as a compositor's.
class DisplayTry : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/tintora-display-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        env.RuntimeDir = dir;
    }
    // Closing a Unix socket leaves its file behind, and rmdir removes only an empty folder, so the
    // file goes first. Only the name wayland-test is removed: a test listening under another name
    // would leave the folder behind.
    void TearDown() override {
        if (listener >= 0) close(listener);
        unlink((dir + "/wayland-test").c_str());
        rmdir(dir.c_str());
    }
    // Call it at most once a test, as listener keeps one descriptor. Nobody accepts: the kernel
    // completes a connection as soon as it is queued, so one thread can both listen and connect.
    void Listen(const std::string& name) {
        listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = dir + "/" + name;
        // copy adds no terminator; the zeroed address and the byte held back provide it.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(listener, 1), 0);
    }
    std::string dir;
    // -1 means no socket was opened; 0 would be a valid descriptor.
    int listener = -1;
    TDisplayEnvironment env;
};

// Only RuntimeDir is set, which doesn't count as a display, so the platform passed on is the empty
// string.
TEST_F(DisplayTry, NoDisplayAtAllIsSaidInOneLine) {
    const auto problem = DisplayProblem(ChoosePlatform(env), env);
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

TEST_F(DisplayTry, ADeadX11DisplayIsNamed) {
    // The test relies on no X server running under this number.
    env.Display = ":7391";
    const auto problem = DisplayProblem(ChoosePlatform(env), env);
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, "cannot open the X11 display \":7391\"");
}

TEST_F(DisplayTry, AWaylandDisplayWithoutCompositorIsNamed) {
    // A bare name is looked up in RuntimeDir, hence the full path in the message. Without Listen
    // there is no such socket.
    env.WaylandDisplay = "wayland-test";
    const auto problem = DisplayProblem(ChoosePlatform(env), env);
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, "cannot open the Wayland display \"" + dir + "/wayland-test\"");
    EXPECT_EQ(problem->find('\n'), std::string::npos);
}

TEST_F(DisplayTry, AListeningCompositorOpens) {
    Listen("wayland-test");
    env.WaylandDisplay = "wayland-test";
    EXPECT_FALSE(DisplayProblem(ChoosePlatform(env), env));
    // And it is the fallback when the X11 display is dead.
    env.Display = ":7391";
    // The choice is now "xcb;wayland": xcb fails, wayland opens, and one working entry is enough
    // for no problem to be reported.
    EXPECT_FALSE(DisplayProblem(ChoosePlatform(env), env));
}

TEST_F(DisplayTry, BothDeadNamesBoth) {
    env.Display = ":7391";
    env.WaylandDisplay = "wayland-test";
    const auto problem = DisplayProblem(ChoosePlatform(env), env);
    ASSERT_TRUE(problem);
    // The problems follow the order of the platform list, xcb before wayland.
    EXPECT_EQ(*problem,
              "cannot open the X11 display \":7391\"; cannot open the Wayland display \"" + dir + "/wayland-test\"");
}

TEST_F(DisplayTry, PlatformsWithoutADisplayNeedNone) {
    EXPECT_FALSE(DisplayProblem("offscreen", env));
    EXPECT_FALSE(DisplayProblem("minimal:enable_fonts", env));
}

// A platform Qt has no plugin for is a problem named in one line, with the
// platforms there are, instead of Qt's abort; one Qt has is left to it.
struct KnownPlatformCase {
    const char* platform;
    const char* problem;  // nullptr: none
};

void PrintTo(const KnownPlatformCase& c, std::ostream* os) {
    *os << c.platform << (c.problem ? " refused" : " left to Qt");
}

class KnownPlatform : public ::testing::TestWithParam<KnownPlatformCase> {};

TEST_P(KnownPlatform, OnlyPlatformsQtHasAreTried) {
    const KnownPlatformCase& c = GetParam();
    TDisplayEnvironment env;
    // A fixed list keeps the expected messages the same on every machine; wayland is left out so
    // that its row is refused.
    env.Platforms = {"minimal", "offscreen", "xcb"};
    const auto problem = DisplayProblem(c.platform, env);
    if (c.problem == nullptr) {
        // The message is evaluated only when the check fails, that is, when problem holds a value
        // to read.
        EXPECT_FALSE(problem) << *problem;
    } else {
        ASSERT_TRUE(problem);
        EXPECT_EQ(*problem, c.problem);
    }
}

// One known entry saves a list, as in "nosuch;offscreen". When none is known, each is named
// without its arguments after the colon, and the list of platforms follows once.
INSTANTIATE_TEST_SUITE_P(
    Table, KnownPlatform,
    ::testing::Values(
        KnownPlatformCase{"offscreen", nullptr}, KnownPlatformCase{"OffScreen", nullptr},  // Qt ignores the case
        KnownPlatformCase{"minimal:enable_fonts", nullptr}, KnownPlatformCase{"nosuch;offscreen", nullptr},
        KnownPlatformCase{"nosuch", "no Qt platform \"nosuch\" (the platforms there are: minimal, offscreen, xcb)"},
        KnownPlatformCase{"nosuch:x=1", "no Qt platform \"nosuch\" (the platforms there are: minimal, offscreen, xcb)"},
        KnownPlatformCase{"wayland", "no Qt platform \"wayland\" (the platforms there are: minimal, offscreen, xcb)"},
        KnownPlatformCase{"a;b",
                          "no Qt platform \"a\"; no Qt platform \"b\" (the platforms there are: minimal, "
                          "offscreen, xcb)"}),
    testsupport::TPrintedCaseName());

// The plugins installed with Qt are found, the ones this program runs on
// among them.
TEST(KnownPlatform, InstalledPluginsAreFound) {
    // Reads the real installation, so the machine running this needs both the offscreen and the
    // xcb plugin.
    const std::vector<std::string> platforms = InstalledPlatforms();
    for (const char* name : {"offscreen", "xcb"})
        EXPECT_NE(std::find(platforms.begin(), platforms.end(), name), platforms.end()) << name;
    EXPECT_TRUE(std::is_sorted(platforms.begin(), platforms.end()));
    const auto environment = DisplayEnvironmentFromProcess();
    EXPECT_EQ(environment.Platforms, platforms);
}

// The quick check before the full list: the plugin named after the platform.
TEST(KnownPlatform, ThePluginNamedAfterAPlatformOffersIt) {
    for (const char* name : {"xcb", "offscreen", "OffScreen", "minimal"}) EXPECT_TRUE(NamedPluginOffers(name)) << name;
    // The last two resemble a plugin's file name and path, which must not pass for the platform
    // xcb.
    for (const char* name : {"nosuch", "", "qxcb", "../platforms/libqxcb"})
        EXPECT_FALSE(NamedPluginOffers(name)) << name;
}

}  // namespace
