#pragma once
// The Windows program's command line: help, version, a start colour and the
// colour printed when the window closes. Parsed from plain UTF-8 strings
// before the window is made, so that help, version and errors show none.

#include "app/PrintFormat.h"

#include <optional>
#include <string>
#include <vector>

struct TWin32CommandLine {
    enum class TAction { Run, Help, Version, Error };
    TAction Action = TAction::Run;
    // The caption's colour at start instead of black.
    std::optional<TColor> StartColor;
    TPrintFormat Print = TPrintFormat::None;
    // What goes to standard output (help, version) or standard error (an
    // error), each line ending in a line feed.
    std::string Message;
    // The exit status when the program does not run: 0, or 2 for an error.
    int ExitStatus() const { return Action == TAction::Error ? 2 : 0; }
};

// The arguments after the program's name.
TWin32CommandLine ParseWin32CommandLine(const std::vector<std::string>& arguments);
