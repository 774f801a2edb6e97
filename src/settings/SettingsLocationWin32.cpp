// The settings' location on Windows: the system's folders and the user's
// application data as the shell knows them, the executable's path from
// GetModuleFileNameW.

#include "settings/SettingsLocation.h"

#include "platform/core/WideText.h"
#include "settings/SettingsLocationSystem.h"

#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

namespace {

// The folder without the separators at its end, "\" for "/", as a wide
// string; false when it is no UTF-8.
bool Normalised(const std::string& folder, std::wstring& wide) {
    if (!Utf8ToWide(folder, wide)) return false;
    for (wchar_t& c : wide)
        if (c == L'/') c = L'\\';
    while (!wide.empty() && wide.back() == L'\\') wide.pop_back();
    return true;
}

bool SameIgnoringCase(const wchar_t* a, const wchar_t* b, std::size_t length) {
    return ::CompareStringOrdinal(a, static_cast<int>(length), b, static_cast<int>(length), TRUE) == CSTR_EQUAL;
}

std::string KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::string folder;
    if (::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path) == S_OK) folder = WideToUtf8(path);
    ::CoTaskMemFree(path);
    return folder;
}

std::string ProgramFolder(const std::string& base) { return base.empty() ? "" : base + "\\Tintora"; }

// The executable's full path as the system reports it; none when it cannot
// be worked out.
std::optional<std::string> ExecutablePath() {
    // The path's length is not known beforehand: grow until it fits.
    for (DWORD size = MAX_PATH; size <= 32768 * 2; size *= 2) {
        std::wstring path(size, L'\0');
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), size);
        if (n == 0) break;
        if (n < size) {
            path.resize(n);
            return WideToUtf8(path);
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsInSystemFolder(const std::string& folder, const std::vector<std::string>& systemFolders) {
    std::wstring path;
    if (!Normalised(folder, path)) return false;
    for (const std::string& system : systemFolders) {
        std::wstring root;
        if (!Normalised(system, root) || root.empty() || path.size() < root.size()) continue;
        if (SameIgnoringCase(path.c_str(), root.c_str(), root.size()) &&
            (path.size() == root.size() || path[root.size()] == L'\\'))
            return true;
    }
    return false;
}

namespace settings_system {

const char kSeparator = '\\';
const char* const kSeparators = "/\\";

std::string UserSettingsFolder(const TSettingsEnvironment& environment) { return ProgramFolder(environment.AppData); }

std::string UserStateFolder(const TSettingsEnvironment& environment) { return ProgramFolder(environment.LocalAppData); }

bool IsSharedExecutableFolder(const std::string& folder, const TSettingsEnvironment& environment) {
    return IsInSystemFolder(folder, environment.SystemFolders);
}

// The system decides, by the folder's access rules: a file can be made in
// it or not. The probe is gone when its handle closes, even if the process
// dies, so the process's id and a count name it uniquely enough; a name
// taken all the same is passed over. (No random source: on Wine the first
// one loads the cryptography libraries, a tenth of the start-up.)
bool IsWritableFolder(const std::string& folder) {
    std::wstring wide;
    if (!Utf8ToWide(folder, wide)) return false;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        wchar_t name[48];
        ::swprintf(name, sizeof name / sizeof name[0], L".tintora.%08lx.%02x.probe",
                   static_cast<unsigned long>(::GetCurrentProcessId()), attempt);
        const HANDLE probe =
            ::CreateFileW((wide + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            ::CloseHandle(probe);
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

bool Exists(const std::string& path) {
    std::wstring wide;
    return Utf8ToWide(path, wide) && ::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace settings_system

TSettingsEnvironment CurrentSettingsEnvironment() {
    TSettingsEnvironment environment;
    if (const std::optional<std::string> exe = ExecutablePath()) {
        // Cut after the last "\" or ":", which stays.
        const auto separator = exe->find_last_of("\\/:");
        environment.ExecutableFolder = separator == std::string::npos ? ".\\" : exe->substr(0, separator + 1);
    }
    environment.AppData = KnownFolder(FOLDERID_RoamingAppData);
    environment.LocalAppData = KnownFolder(FOLDERID_LocalAppData);
    for (const KNOWNFOLDERID& id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_Windows})
        if (std::string folder = KnownFolder(id); !folder.empty()) environment.SystemFolders.push_back(folder);
    return environment;
}
