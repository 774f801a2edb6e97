#pragma once
// The command line of both programs, without a toolkit: the options, their
// reading into a plain request, the checks and their error texts, the help
// of each program, and what a print writes and which status it ends with.
// The arguments are UTF-8. The options are read as Qt's QCommandLineParser
// reads them (its texts included), so the Qt program says exactly what it
// said when that parser read its options.

#include "app/PrintFormat.h"
#include "model/ColorTypes.h"
#include "model/Contrast.h"
#include "model/VisionSimulation.h"
#include "platform/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the command line asks for.
struct TCommandLineRequest {
    enum class TAction { Run, Help, Version, Error };
    TAction Action = TAction::Run;
    // The caption's colour at start instead of black.
    std::optional<TColor> StartColor;
    // The panel's colour at start instead of white.
    std::optional<TColor> StartBackground;
    TPrintFormat Print = TPrintFormat::None;
    // The printed colour replaced by the nearest that reaches this level
    // against the start background (white without one).
    std::optional<TContrastLevel> FixContrast;
    // The printed colour as this vision sees it (--simulate), after FixContrast.
    TVision Simulate = TVision::Normal;
    // With Print: the start colour printed at once, no window.
    bool NoWindow = false;
    // Pick a colour from the screen before the window shows; with Print, the
    // picked colour is printed and no window shows at all.
    bool Pick = false;
    // The exit status when the program does not run: 0, or 2 for an error.
    int ExitStatus() const { return Action == TAction::Error ? 2 : 0; }
};

// Whose help: the programs differ in their picker, in how they end and in
// the toolkit's own options.
enum class TCommandLineProgram { Qt, Win32 };

struct TParsedCommandLine : TCommandLineRequest {
    // What goes to standard output (help, version) or standard error (an
    // error), each line ending in a line feed.
    std::string Message;
};

// `arguments` are those after the program's name.
TParsedCommandLine ParseCommandLineArguments(const std::vector<std::string>& arguments, TCommandLineProgram program);

// The LEVEL of --fix-contrast=LEVEL: AA, AAA or AA-large.
std::optional<TContrastLevel> ContrastLevelNamed(std::string_view name);
std::string ContrastLevelText(TContrastLevel level);
// The VISION of --simulate=VISION: any but normal.
std::optional<TVision> SimulationNamed(std::string_view name);

// The colour --fix-contrast measures against: the start background, or white.
TRGBValue ContrastBackground(const TCommandLineRequest& request);
// The colour printed for the edited colour: each transformation the command
// line asks for, in turn (--fix-contrast, then --simulate); nothing when
// --fix-contrast finds no colour that reaches its level.
std::optional<TRGBValue> ColorToPrint(const TCommandLineRequest& request, const TRGBValue& edited);

// A text in the user's language: the program's translation lookup.
using TTranslate = std::string (*)(const char* context, const char* source);

// What a print ends in: the line for standard output (none when nothing is
// printed), the line for standard error (none when all is well) and the
// status, 0 or 1. Writing the output may still fail (CannotWriteOutput).
struct TPrintOutcome {
    std::string Output;
    std::string Error;
    int Status = 0;
};

// The edited colour printed as the request asks (ColorToPrint), the code in
// lower case when the code field shows it so; status 1 when --fix-contrast
// finds no colour, said on standard error.
TPrintOutcome PrintOutcome(const TCommandLineRequest& request, const TRGBValue& edited, bool lowerCase,
                           TTranslate translate);
// --pick with --print: the picked colour printed as after a close, or
// status 1 when nothing was picked; `failure` (when the picker could not
// be reached) is said on standard error.
TPrintOutcome PickOutcome(const TCommandLineRequest& request, const std::optional<TRGBValue>& picked, bool lowerCase,
                          const std::string& failure, TTranslate translate);

// The line on standard error when standard output could not be written
// (status 1); `reason` is the system's.
std::string CannotWriteOutput(const std::string& reason, TTranslate translate);
