// Where the settings live, by the rules of SettingsLocation.h; what they ask
// of the system is SettingsLocationSystem.h.

#include "settings/SettingsLocation.h"

#include "settings/RecentColorsFile.h"
#include "settings/SettingsLocationSystem.h"

using namespace settings_system;

TSettingsLocation LocateSettings(const TSettingsEnvironment& environment) {
    TSettingsLocation location;
    if (const std::string state = UserStateFolder(environment); !state.empty())
        location.RecentColorsPath = state + kSeparator + kRecentColorsFileName;
    if (!environment.ExecutableFolder) {
        // Never a file elsewhere: the defaults, and no write.
        location.WritePath = kSettingsFileName;
        location.WriteAllowed = false;
        return location;
    }
    const std::string beside = *environment.ExecutableFolder + kSettingsFileName;
    const std::string configFolder = UserSettingsFolder(environment);
    const bool shared = IsSharedExecutableFolder(*environment.ExecutableFolder, environment);
    if (!shared && (IsWritableFolder(*environment.ExecutableFolder) || configFolder.empty())) {
        location.ReadPath = location.WritePath = beside;
        return location;
    }
    if (configFolder.empty()) {
        // Nowhere of the user's own: the administrator's defaults, no write.
        location.ReadPath = location.WritePath = beside;
        location.WriteAllowed = false;
        return location;
    }
    const std::string own = configFolder + kSeparator + kSettingsFileName;
    location.ReadPath = Exists(own) ? own : beside;
    location.WritePath = own;
    location.CopyFrom = beside;
    return location;
}
