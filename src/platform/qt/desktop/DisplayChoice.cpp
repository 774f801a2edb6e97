/*
 * Picks the Qt platform from options and environment, and tests whether its display opens before
 * Qt tries. PrepareDisplay gathers the variables, lets ChoosePlatform form a list of platforms,
 * and first checks just the head of that list against its own plugin. If that does not succeed, it
 * reads every plugin's description and lets DisplayProblem go through the whole list, whose text
 * becomes the error line. The state travels in a TDisplayEnvironment; the one lasting effect is
 * QT_QPA_PLATFORM, which must be set before the application object is created.
 */
#include "platform/qt/desktop/DisplayChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPluginLoader>
#include <QStringList>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// An unset variable and an empty one look the same to the callers.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Opens a connection just to see whether it works. xcb_connect returns an object on failure as
// well, so it is disconnected in both cases, after the error has been read from it.
std::optional<std::string> X11Problem(const TDisplayEnvironment& env) {
    if (env.Display.empty()) return "no X11 display (DISPLAY is not set)";
    xcb_connection_t* connection = xcb_connect(env.Display.c_str(), nullptr);
    const bool broken = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (broken) return "cannot open the X11 display " + Quoted(env.Display);
    return std::nullopt;
}

// The compositor's socket, found as libwayland-client finds it.
std::optional<std::string> WaylandProblem(const TDisplayEnvironment& env) {
    if (!env.WaylandSocket.empty()) return std::nullopt;  // already connected by whoever started us
    const std::string name = env.WaylandDisplay.empty() ? "wayland-0" : env.WaylandDisplay;
    std::string path = name;
    // An absolute name is used as the path itself; a relative one such as "wayland-0" is looked up
    // in the runtime folder, giving for example "/run/user/1000/wayland-0". The name is never
    // empty here, so front() is valid.
    if (name.front() != '/') {
        if (env.RuntimeDir.empty())
            return "cannot open the Wayland display " + Quoted(name) + " (XDG_RUNTIME_DIR is not set)";
        path = env.RuntimeDir + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero has to fit as well, so a path exactly as long as sun_path is already
    // too long; this also bounds the copy below.
    if (path.size() >= sizeof address.sun_path) return "cannot open the Wayland display " + Quoted(path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Connecting is the whole test: a socket file left behind with nobody listening fails here,
    // though it exists.
    const bool connected = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) close(fd);
    if (!connected) return "cannot open the Wayland display " + Quoted(path);
    return std::nullopt;
}

bool SameName(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// Qt finds a platform by its name without regard to case.
bool IsInstalled(const std::string& name, const std::vector<std::string>& platforms) {
    // An empty list means that nothing is known about the plugins, so no name is rejected on its
    // account.
    return platforms.empty() ||
           std::any_of(platforms.begin(), platforms.end(), [&](const std::string& p) { return SameName(p, name); });
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Where Qt looks for platform plugins: QT_QPA_PLATFORM_PLUGIN_PATH, then the
// "platforms" folder of each library path.
QStringList PlatformPluginFolders() {
    QStringList folders = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
    return folders;
}

// The platforms a plugin file offers, from its own description, read
// without loading it.
std::vector<std::string> OfferedPlatforms(const QString& file) {
    std::vector<std::string> names;
    // A file that is not a Qt plugin has no such data, which ends in an empty list, not an error.
    const QJsonObject data = QPluginLoader(file).metaData().value(QStringLiteral("MetaData")).toObject();
    for (const QJsonValue key : data.value(QStringLiteral("Keys")).toArray())
        if (!key.toString().isEmpty()) names.push_back(key.toString().toStdString());
    return names;
}

// Platforms stays empty, because filling it means reading every plugin; callers add it when they
// need it.
TDisplayEnvironment EnvironmentVariables() {
    return {Env("DISPLAY"),         Env("WAYLAND_DISPLAY"), Env("WAYLAND_SOCKET"),
            Env("XDG_RUNTIME_DIR"), Env("QT_QPA_PLATFORM"), {}};
}

// The names of the entries of a platform list ("a;b:option"), in order.
std::vector<std::string> EntryNames(const std::string& platform) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= platform.size()) {
        // The last entry has no ';' after it, so the end is capped at the size and the next start
        // lies past it, ending the loop. "xcb;wayland:opt" gives "xcb" from 0 to 3, then "wayland"
        // from 4 to 15. Empty entries are dropped.
        const std::size_t end = std::min(platform.find(';', start), platform.size());
        const std::string entry = platform.substr(start, end - start);
        start = end + 1;
        if (const std::string name = entry.substr(0, entry.find(':')); !name.empty()) names.push_back(name);
    }
    return names;
}

// The usual start: the plugin named after the first platform of the list is
// there and offers it, and its display opens. Reading that one plugin's
// description instead of every one's saves most of the check's time.
bool FirstPlatformOpens(const std::string& platform, TDisplayEnvironment env) {
    const std::vector<std::string> names = EntryNames(platform);
    // False means only that the short check settled nothing: the platform may come from a plugin
    // with another file name, or a later entry may open.
    if (names.empty() || !NamedPluginOffers(names.front())) return false;
    // The plugin has just been found to offer this name, so a list of one is enough for
    // DisplayProblem. env is a copy; the caller's list is untouched.
    env.Platforms = {names.front()};
    return !DisplayProblem(names.front(), env);
}

}  // namespace

std::vector<std::string> InstalledPlatforms() {
    std::vector<std::string> names;
    for (const QString& folder : PlatformPluginFolders()) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const std::vector<std::string> offered = OfferedPlatforms(dir.filePath(file));
            names.insert(names.end(), offered.begin(), offered.end());
        }
    }
    // unique removes only neighbouring duplicates, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// "XCB" is looked for as "libqxcb.so". A file of that name that does not offer the platform does
// not end the search; the later folders are tried too.
bool NamedPluginOffers(const std::string& name) {
    const QString file = QStringLiteral("libq") + QString::fromStdString(name).toLower() + QStringLiteral(".so");
    for (const QString& folder : PlatformPluginFolders()) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo::exists(path)) continue;
        const std::vector<std::string> offered = OfferedPlatforms(path);
        if (std::any_of(offered.begin(), offered.end(), [&](const std::string& p) { return SameName(p, name); }))
            return true;
    }
    return false;
}

TDisplayEnvironment DisplayEnvironmentFromProcess() {
    TDisplayEnvironment env = EnvironmentVariables();
    env.Platforms = InstalledPlatforms();
    return env;
}

std::string ChoosePlatform(const TDisplayEnvironment& env) {
    // The user's value is passed on unexamined, even if it names an unknown platform;
    // DisplayProblem is where that shows.
    if (!env.QtPlatform.empty()) return env.QtPlatform;
    const bool wayland = !env.WaylandDisplay.empty() || !env.WaylandSocket.empty();
    // XWayland first; the compositor itself when the X11 display fails.
    if (!env.Display.empty()) return wayland ? "xcb;wayland" : "xcb";
    if (wayland) return "wayland";
    return "";
}

// One entry that opens is enough, and the problems of those before it are then dropped. For
// "xcb;wayland" with both failing, the two messages are joined by "; " in list order.
std::optional<std::string> DisplayProblem(const std::string& platform, const TDisplayEnvironment& env) {
    std::string problems;
    bool unknown = false;
    for (const std::string& name : EntryNames(platform)) {
        std::optional<std::string> problem;
        if (!IsInstalled(name, env.Platforms)) {
            problem = QCoreApplication::translate("DisplayChoice", "no Qt platform \"%1\"")
                          .arg(QString::fromStdString(name))
                          .toStdString();
            unknown = true;
        } else if (name == "xcb")
            problem = X11Problem(env);
        else if (name.rfind("wayland", 0) == 0)
            problem = WaylandProblem(env);
        if (!problem) return std::nullopt;  // this one opens (or Qt reports its own faults)
        problems += (problems.empty() ? "" : "; ") + *problem;
    }
    // Each failing entry adds text, so this is reached only when the list held no names at all.
    if (problems.empty()) return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    if (unknown)
        problems += QCoreApplication::translate("DisplayChoice", " (the platforms there are: %1)")
                        .arg(QString::fromStdString(Joined(env.Platforms)))
                        .toStdString();
    return problems;
}

bool PrepareDisplay(const char* programName, const std::string& platformOption, const std::string& displayOption) {
    TDisplayEnvironment env = EnvironmentVariables();
    // The options replace the variables in this copy only, so the choice and the checks below see
    // what Qt will be told.
    if (!platformOption.empty()) env.QtPlatform = platformOption;
    if (!displayOption.empty()) env.Display = displayOption;
    const std::string platform = ChoosePlatform(env);
    // Written only when the choice was made here; a platform given by option or variable is left
    // for Qt to read itself. With no display found nothing is set, and the check below reports it.
    if (env.QtPlatform.empty() && !platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    if (FirstPlatformOpens(platform, env)) return true;
    // The slow path: with the full list, names without a plugin can be told apart and the error
    // can say which platforms there are.
    env.Platforms = InstalledPlatforms();
    if (const std::optional<std::string> problem = DisplayProblem(platform, env)) {
        // "/usr/bin/paint" is reported as "paint", a name without a slash as it is, and a null or
        // empty one as the fixed name.
        const char* slash = programName ? std::strrchr(programName, '/') : nullptr;
        const char* name = slash ? slash + 1 : (programName && *programName ? programName : "tintora");
        std::fprintf(stderr, "%s: %s\n", name, problem->c_str());
        return false;
    }
    return true;
}
