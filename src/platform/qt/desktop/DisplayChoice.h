#pragma once
// The window system the program runs on, chosen and checked before Qt's
// application object exists. On a Wayland desktop with XWayland the X11
// platform is preferred: only there can the window be placed where it was
// and kept above the others. A display that cannot be opened is reported in
// one line instead of Qt's abort, and so is a platform that Qt does not have.

#include <optional>
#include <string>
#include <vector>

// What the environment says about the displays. An unset variable is empty.
struct TDisplayEnvironment {
    std::string Display;         // DISPLAY
    std::string WaylandDisplay;  // WAYLAND_DISPLAY
    std::string WaylandSocket;   // WAYLAND_SOCKET (a descriptor handed over by the compositor)
    std::string RuntimeDir;      // XDG_RUNTIME_DIR
    std::string QtPlatform;      // QT_QPA_PLATFORM, the user's own choice
    // The platforms Qt's plugins offer, sorted; empty when none were found
    // (then every platform is left to Qt).
    std::vector<std::string> Platforms;
};

// The names of the platform plugins in Qt's plugin folders and in
// QT_QPA_PLATFORM_PLUGIN_PATH, sorted, each once.
std::vector<std::string> InstalledPlatforms();

// Whether the plugin Qt names after a platform ("libqxcb.so" for "xcb", in
// any case) is in one of Qt's plugin folders and offers it. False says
// nothing more: another plugin may offer the platform.
bool NamedPluginOffers(const std::string& name);

TDisplayEnvironment DisplayEnvironmentFromProcess();

// The Qt platform to run on: the user's choice when QT_QPA_PLATFORM is set;
// else "xcb" when DISPLAY is set ("xcb;wayland" when a Wayland display is
// set too: Qt falls back to it when the X11 display fails); else "wayland"
// when WAYLAND_DISPLAY or WAYLAND_SOCKET is set; else empty (no display).
std::string ChoosePlatform(const TDisplayEnvironment& env);

// Tries to open the display of each platform in the list ("a;b", options
// after ':' ignored) as Qt would. Platforms without a display to open
// (offscreen, minimal, ...) always succeed, when Qt has them. Returns nothing
// when one can be opened, else one line that names what was tried (and the
// platforms there are, when one was unknown).
std::optional<std::string> DisplayProblem(const std::string& platform, const TDisplayEnvironment& env);

// Sets QT_QPA_PLATFORM to the choice when the user made none and checks the
// display (every plugin's description is read only when the first platform's
// own plugin does not open it). Qt's -platform and -display options (empty
// when not given) stand before the environment, as they do for Qt. Returns
// false after writing the problem, prefixed with the program's name, as one
// line to stderr.
bool PrepareDisplay(const char* programName, const std::string& platformOption = {},
                    const std::string& displayOption = {});
