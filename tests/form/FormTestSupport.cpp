/*
 * Builds and destroys the program's window for the tests and gives them its settings file and its
 * errors. CreateShownForm puts the new window into the global HSVForm and DestroyForm deletes it
 * from there, so each create needs its destroy before the next. Errors gather in gErrors once
 * InstallErrorRecorder has run, until TakeErrors hands them over and empties the list.
 */
#include "FormTestSupport.h"

#include "platform/widgets/Events.h"
#include "settings/SettingsFile.h"

#include <QTest>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace formtest {

namespace {
std::vector<std::string> gErrors;
}

std::string SettingsFile() { return SettingsPath(); }

void RemoveSettingsFile() { std::remove(SettingsFile().c_str()); }

void WriteSettingsFile(const std::string& content) {
    std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
    out << content;
}

std::string ReadSettingsFile() {
    // A missing file reads as an empty string.
    std::ifstream in(SettingsFile(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

THSVForm* CreateShownForm(std::optional<TColor> startTextColor) {
    HSVForm = static_cast<THSVForm*>(nullptr);
    auto* form = new THSVForm();
    HSVForm = form;
    form->DoCreate();
    // Done before Show, so the first paint already has this colour.
    if (startTextColor) form->SetStartTextColor(*startTextColor);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form)) std::fprintf(stderr, "window not exposed\n");
    return form;
}

void DestroyForm() {
    // The model's listener names the window; a test that goes on after the
    // window is gone must not let the model call into it.
    ColorModel.SetOnChange(TMethod<>());
    delete HSVForm;
    HSVForm = nullptr;
}

std::vector<std::string> TakeErrors() {
    std::vector<std::string> errors;
    errors.swap(gErrors);
    return errors;
}

void InstallErrorRecorder() {
    SetEventErrorHandler([](const std::exception& e) { gErrors.emplace_back(e.what()); });
}

}  // namespace formtest
