// The settings' location on POSIX systems: the XDG folders, the shared
// program folders, and the executable's path from /proc.

#include "settings/SettingsLocation.h"

#include "settings/SettingsLocationSystem.h"

#include <cstdlib>

#include <pwd.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// $XDG_CONFIG_HOME when it is an absolute path (others are to be ignored),
// else ~/.config; "" when there is none.
std::string ConfigFolder(const TSettingsEnvironment& environment) {
    if (IsAbsolute(environment.ConfigHome)) return environment.ConfigHome;
    if (IsAbsolute(environment.Home)) return environment.Home + "/.config";
    return "";
}

// The folder of the user's files that are no settings, the recent colours:
// $XDG_STATE_HOME when it is an absolute path, else ~/.local/state; "" when
// there is none.
std::string StateFolder(const TSettingsEnvironment& environment) {
    if (IsAbsolute(environment.StateHome)) return environment.StateHome;
    if (IsAbsolute(environment.Home)) return environment.Home + "/.local/state";
    return "";
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

namespace settings_system {

const char kSeparator = '/';
const char* const kSeparators = "/";

std::string UserSettingsFolder(const TSettingsEnvironment& environment) {
    const std::string folder = ConfigFolder(environment);
    return folder.empty() ? "" : folder + "/tintora";
}

std::string UserStateFolder(const TSettingsEnvironment& environment) {
    const std::string folder = StateFolder(environment);
    return folder.empty() ? "" : folder + "/tintora";
}

// A folder of many programs, or one that others may write in.
bool IsSharedExecutableFolder(const std::string& folder, const TSettingsEnvironment&) {
    return IsSharedProgramFolder(folder) || IsFolderOpenToOthers(folder);
}

// By the rule of the settings file itself: a folder without any write bit
// counts as read-only even for root.
bool IsWritableFolder(const std::string& folder) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(folder.c_str(), W_OK) == 0;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace settings_system

bool IsSharedProgramFolder(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const std::string name = path.substr(path.rfind('/') + 1);
    if (name == "bin" || name == "sbin" || name == "games") return true;
    return path.rfind("/usr/", 0) == 0 && path != "/usr/local" && path.rfind("/usr/local/", 0) != 0;
}

bool IsFolderOpenToOthers(const std::string& folder) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && (st.st_mode & (S_ISVTX | S_IWOTH)) != 0;
}

namespace {

// The executable's full path as the system reports it; none when it cannot
// be worked out.
std::optional<std::string> ExecutablePath() {
    // The link's length is not known beforehand: grow until it fits.
    for (std::size_t size = 256;; size *= 2) {
        std::string exe(size, '\0');
        const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
        if (n <= 0) break;
        if (static_cast<std::size_t>(n) < exe.size()) {
            exe.resize(static_cast<std::size_t>(n));
            if (IsAbsolute(exe)) return exe;
            break;
        }
    }
    // The system cannot spell a path longer than a page there; the path the
    // program was started by serves when it still leads to the same file.
    // getauxval gives every entry as an integer, this one an address.
    const char* started = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));  // NOLINT(performance-no-int-to-ptr)
    struct stat running {};
    struct stat named {};
    if (started == nullptr || ::stat("/proc/self/exe", &running) != 0 || ::stat(started, &named) != 0 ||
        running.st_dev != named.st_dev || running.st_ino != named.st_ino)
        return std::nullopt;
    return std::string(started);
}

}  // namespace

TSettingsEnvironment CurrentSettingsEnvironment() {
    TSettingsEnvironment environment;
    if (const std::optional<std::string> exe = ExecutablePath()) {
        // Cut after the last separator, which stays.
        const auto slash = exe->rfind('/');
        environment.ExecutableFolder = slash == std::string::npos ? "./" : exe->substr(0, slash + 1);
    }
    environment.ConfigHome = Variable("XDG_CONFIG_HOME");
    environment.Home = Variable("HOME");
    environment.StateHome = Variable("XDG_STATE_HOME");
    if (!IsAbsolute(environment.Home)) {
        if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
            environment.Home = user->pw_dir;
    }
    return environment;
}
