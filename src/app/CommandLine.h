#pragma once
// The program's command line: help, version, a start colour and background,
// a pick from the screen before the window shows, and the colour printed for
// scripts when the window closes (made to pass a contrast level when asked),
// or at once without a window. Parsed from plain strings before
// Qt's application object exists, so that help, version and errors need no
// display. Qt's own options (-platform, -display, -style ...) are left to Qt.

#include "app/PrintFormat.h"
#include "model/ColorTypes.h"
#include "model/Contrast.h"
#include "model/VisionSimulation.h"
#include "platform/core/Color.h"

#include <QString>
#include <QStringList>

#include <optional>

struct TCommandLine {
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
    // With Print: the start colour printed at once, no window and no display.
    bool NoWindow = false;
    // Pick a colour from the screen before the window shows; with Print, the
    // picked colour is printed and no window shows at all.
    bool Pick = false;
    // Qt's own -platform and -display when given (empty otherwise): the
    // display is checked before Qt opens it.
    QString QtPlatform;
    QString QtDisplay;
    // What goes to standard output (help, version) or standard error (an
    // error), each line ending in a line feed.
    QString Message;
    // The exit status when the program does not run: 0, or 2 for an error.
    int ExitStatus() const { return Action == TAction::Error ? 2 : 0; }
};

// arguments[0] is the program as started; the rest are its arguments.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The start colour of --color: any colour text ColorText.h reads.
std::optional<TColor> ParseStartColor(const QString& text);
// The FORMAT of --print=FORMAT.
std::optional<TPrintFormat> ParsePrintFormat(const QString& text);
// The LEVEL of --fix-contrast=LEVEL: AA, AAA or AA-large.
std::optional<TContrastLevel> ParseContrastLevel(const QString& text);
QString ContrastLevelName(TContrastLevel level);

// The colour --fix-contrast measures against: the start background, or white.
TRGBValue ContrastBackground(const TCommandLine& commandLine);
// The colour printed for the edited colour: each transformation the command
// line asks for, in turn (--fix-contrast, then --simulate); nothing when
// --fix-contrast finds no colour that reaches its level.
std::optional<TRGBValue> ColorToPrint(const TCommandLine& commandLine, const TRGBValue& edited);

// The VISION of --simulate=VISION: any but normal.
std::optional<TVision> ParseSimulation(const QString& text);

// The colour as --print writes it, without the line end; the code in lower
// case when the code field shows it so.
QString PrintedColor(TPrintFormat format, const TRGBValue& rgb, bool lowerCase);

// "Tintora 2.21".
QString VersionText();
