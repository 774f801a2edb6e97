#pragma once
// The Qt program's command line: the rules of CommandLineRules.h (help,
// version, a start colour and background, a pick from the screen before the
// window shows, and the colour printed for scripts when the window closes,
// made to pass a contrast level when asked, or at once without a window) over
// Qt's strings. Parsed before Qt's application object exists, so that help,
// version and errors need no display. Qt's own options (-platform, -display,
// -style ...) are taken out first and left to Qt.

#include "app/CommandLineRules.h"

#include <QString>
#include <QStringList>

#include <optional>

// The request of CommandLineRules.h, with what Qt takes for itself.
struct TCommandLine : TCommandLineRequest {
    // Qt's own -platform and -display when given (empty otherwise): the
    // display is checked before Qt opens it.
    QString QtPlatform;
    QString QtDisplay;
    // What goes to standard output (help, version) or standard error (an
    // error), each line ending in a line feed.
    QString Message;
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

// ContrastBackground and ColorToPrint take the request (CommandLineRules.h).

// The VISION of --simulate=VISION: any but normal.
std::optional<TVision> ParseSimulation(const QString& text);

// The colour as --print writes it, without the line end; the code in lower
// case when the code field shows it so.
QString PrintedColor(TPrintFormat format, const TRGBValue& rgb, bool lowerCase);

// "Tintora 2.21".
QString VersionText();
