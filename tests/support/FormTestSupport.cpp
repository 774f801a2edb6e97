/*
 * Runs the form against settings files in a private temporary folder. The first SettingsFile()
 * call creates the folder and redirects the settings path; the other file helpers and
 * CreateShownForm go through it, so the redirect is in place before they use a path. Errors
 * collect in gErrors until TakeErrors empties it.
 */
#include "FormTestSupport.h"

#include "platform/qt/widgets/Events.h"
#include "settings/SettingsFile.h"

#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace formtest {

namespace {

std::vector<std::string> gErrors;

// A temporary folder, removed with everything in it when the program ends.
class TPrivateFolder {
public:
    TPrivateFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tintora-form-XXXXXX").string();
        // mkdtemp replaces the X characters in the string's own buffer, so pattern holds the real
        // path afterwards.
        if (!::mkdtemp(pattern.data())) {
            std::perror("tintora-form: no temporary folder");
            std::exit(1);
        }
        FPath = pattern;
    }
    ~TPrivateFolder() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TPrivateFolder(const TPrivateFolder&) = delete;
    TPrivateFolder& operator=(const TPrivateFolder&) = delete;
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

}  // namespace

std::string SettingsFile() {
    static const TPrivateFolder folder;
    // The initialiser runs once, so later calls return the same path without overriding again. It
    // needs folder to be constructed first.
    static const std::string file = [] {
        const std::string path = folder.Path() + "/" + kSettingsFileName;
        OverrideSettingsPath(path);
        return path;
    }();
    return file;
}

void RemoveSettingsFile() {
    std::remove(SettingsFile().c_str());
    // Read after the SettingsFile() call above, so this is the redirected location. A file that is
    // absent is no error here.
    std::remove(SettingsLocation().RecentColorsPath.c_str());
}

void WriteSettingsFile(const std::string& content) {
    std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
    out << content;
}

std::string ReadSettingsFile() {
    std::ifstream in(SettingsFile(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReadRecentColorsFile() {
    SettingsFile();  // the location of the tests' own
    std::ifstream in(SettingsLocation().RecentColorsPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool RecentColorsFileExists() {
    SettingsFile();
    return std::filesystem::exists(SettingsLocation().RecentColorsPath);
}

THSVWindow* CreateShownForm(std::optional<TColor> startTextColor) {
    SettingsFile();  // the window reads and writes only the file of its own
    auto* form = new THSVWindow();
    // DestroyForm deletes through this global, so call it before creating another window.
    HSVWindow = form;
    form->DoCreate();
    if (startTextColor) form->Behaviour().SetStartTextColor(*startTextColor);
    form->Show();
    // A timeout is only reported; the form is still returned.
    if (!QTest::qWaitForWindowExposed(form)) std::fprintf(stderr, "window not exposed\n");
    return form;
}

void DestroyForm() {
    delete HSVWindow;
    HSVWindow = nullptr;
}

std::vector<std::string> TakeErrors() {
    std::vector<std::string> errors;
    // Swapping with an empty vector hands over the errors and clears the record in one step.
    errors.swap(gErrors);
    return errors;
}

void InstallErrorRecorder() {
    SetEventErrorHandler([](const std::exception& e) { gErrors.emplace_back(e.what()); });
}

}  // namespace formtest
