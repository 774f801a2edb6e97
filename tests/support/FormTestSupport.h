#pragma once
// Shared set-up for the window's tests and the drag benchmark: a fresh window
// created, placed and shown the way the application object does it, with
// errors recorded instead of shown in a modal box, and a settings file in a
// temporary folder of the program's own.

#include "form/qt/HSVWindow.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace formtest {

// The settings file the window reads and writes in these tests: in a folder
// of this program's own, removed when the program ends.
std::string SettingsFile();
// Removes the settings file and the recent colours' file beside it.
void RemoveSettingsFile();
void WriteSettingsFile(const std::string& content);
std::string ReadSettingsFile();
// The recent colours' file beside the settings file, and whether it is there.
std::string ReadRecentColorsFile();
bool RecentColorsFileExists();

// Makes the window as start-up does (constructor, OnCreate, the start colour
// of the command line when given, OnShow, shown) and waits until it is exposed.
THSVWindow* CreateShownForm(std::optional<TColor> startTextColor = std::nullopt);
// Destroys the window, which unhooks itself from the model.
void DestroyForm();

// Errors that left a handler since the last call.
std::vector<std::string> TakeErrors();
void InstallErrorRecorder();

}  // namespace formtest
