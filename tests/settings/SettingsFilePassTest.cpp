// A pass is one read or one write of "tintora.ini": the read pass opens the
// file once, the write pass reads it once under the lock and renames one new
// text over it, with every entry in it; a pass that changes nothing renames
// nothing. Seen by the kernel's own account of the folder (inotify).

#include "DefaultSettingsFile.h"
#include "TestFiles.h"

#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::kDefaultSettingsFile;
using testsupport::ReadBytes;
using testsupport::TempFolderTest;
using testsupport::WriteBytes;

// What happened to the names of a folder: opened, renamed to, created.
class TFolderEvents {
public:
    explicit TFolderEvents(const std::string& folder) : FFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Closes watched too: the kernel merges an event into an identical
        // one just before it, so that opens in a row would count once.
        if (FFd >= 0) ::inotify_add_watch(FFd, folder.c_str(), IN_OPEN | IN_CLOSE | IN_MOVED_TO | IN_CREATE);
    }
    ~TFolderEvents() {
        if (FFd >= 0) ::close(FFd);
    }
    TFolderEvents(const TFolderEvents&) = delete;
    TFolderEvents& operator=(const TFolderEvents&) = delete;

    bool Valid() const { return FFd >= 0; }

    // How often `mask` happened to `name` since the last call; every event
    // is queued before the pass returns.
    std::map<std::string, int> Take(std::uint32_t mask) {
        std::map<std::string, int> counts;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = ::read(FFd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & mask) != 0 && event->len > 0) ++counts[event->name];
                at += sizeof(inotify_event) + event->len;
            }
        }
        return counts;
    }

private:
    int FFd;
};

class SettingsPassTest : public TempFolderTest {};

TEST_F(SettingsPassTest, TheReadPassOpensTheFileOnce) {
    WriteBytes(IniPath(), kDefaultSettingsFile);
    TFolderEvents events(FFolder);
    ASSERT_TRUE(events.Valid());
    ReadSettings(IniPath());
    EXPECT_EQ(events.Take(IN_OPEN)["tintora.ini"], 1);
}

TEST_F(SettingsPassTest, TheWritePassReplacesTheFileOnce) {
    TWindowSettings s;
    s.Left = 20;
    s.Top = 30;
    s.StayOnTop = false;
    s.RGBLowerCase = true;
    const struct {
        const char* name;
        const char* before;  // nullptr: no file
        bool savePosition;
        std::string after;
    } cases[] = {
        {"new file", nullptr, true,
         "[Window Position]\r\nLeft=20\r\nTop=30\r\n[Option]\r\nStay on Top=0\r\nRGB Hex=1\r\nRGB LowerCase=1\r\n"
         "Window Position=1\r\n"},
        {"new file without the position", nullptr, false,
         "[Option]\r\nStay on Top=0\r\nRGB Hex=1\r\nRGB LowerCase=1\r\nWindow Position=0\r\n"},
        {"every entry changed", kDefaultSettingsFile.c_str(), true,
         "[Window Position]\r\nLeft=20\r\nTop=30\r\n[Option]\r\nStay on Top=0\r\nRGB Hex=1\r\nRGB LowerCase=1\r\n"
         "Window Position=1\r\n"},
        {"the position added after the options", "[Option]\r\nWindow Position=0\r\n", true,
         "[Option]\r\nWindow Position=1\r\nStay on Top=0\r\nRGB Hex=1\r\nRGB LowerCase=1\r\n"
         "[Window Position]\r\nLeft=20\r\nTop=30\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.before) WriteBytes(IniPath(), c.before);
        TFolderEvents events(FFolder);
        ASSERT_TRUE(events.Valid());
        s.SaveWindowPos = c.savePosition;
        WriteSettings(IniPath(), s);
        EXPECT_EQ(ReadBytes(IniPath()), c.after);
        std::map<std::string, int> renamed = events.Take(IN_MOVED_TO | IN_CREATE);
        EXPECT_EQ(renamed["tintora.ini"], 1) << "one rename";
        EXPECT_EQ(renamed[".tintora.ini.lock"], 1) << "one lock";
        EXPECT_EQ(renamed.size(), 3u) << "and one temporary file";
    }
}

// Nothing changes: the file stays the same file, and no lock is taken
// beyond the one to read it.
TEST_F(SettingsPassTest, APassThatChangesNothingWritesNothing) {
    WriteSettings(IniPath(), TWindowSettings{});
    struct stat before {};
    ASSERT_EQ(::stat(IniPath().c_str(), &before), 0);
    TFolderEvents events(FFolder);
    ASSERT_TRUE(events.Valid());
    WriteSettings(IniPath(), ReadSettings(IniPath()));
    struct stat after {};
    ASSERT_EQ(::stat(IniPath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(events.Take(IN_MOVED_TO)["tintora.ini"], 0);
    EXPECT_EQ(ReadBytes(IniPath()), kDefaultSettingsFile);
}

}  // namespace
