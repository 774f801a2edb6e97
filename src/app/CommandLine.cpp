#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "model/ColorText.h"
#include "model/NearestPassing.h"

#include <array>

namespace {

const QString kProgram = QStringLiteral("tintora");
const QString kUsage = QStringLiteral(
    "Usage: tintora [--help] [--version] [--color CODE] [--pick] [--print[=FORMAT]] [--background CODE] "
    "[--fix-contrast LEVEL] [--simulate=VISION] [--no-window]");

// The help after the usage line. The man page says the same.
const QString kHelpBody = QStringLiteral(
    "Holds one colour and shows it in HSV and RGB, with its code RRGGBB.\n"
    "\n"
    "Options:\n"
    "  -h, --help        Print this help and exit.\n"
    "  --version         Print the version and exit.\n"
    "  --color CODE      Start with the text colour CODE instead of black.\n"
    "                    CODE is RRGGBB, #RRGGBB, #RGB, rgb(R, G, B),\n"
    "                    hsl(H, S%, L%), CSS Color 4's hwb(H W B), lab(L a b),\n"
    "                    lch(L C H), oklab(L a b), oklch(L C H) (a colour\n"
    "                    outside sRGB gamut mapped as CSS does) or a CSS\n"
    "                    colour name, in any case.\n"
    "  --pick            Pick a colour from the screen before the window shows:\n"
    "                    click, or move with the arrow keys (Shift: ten pixels,\n"
    "                    Ctrl: fifty) and press Return or Space; ] and [ take\n"
    "                    the mean of a larger or smaller square. The window\n"
    "                    then shows the picked colour and #RRGGBB is on the\n"
    "                    clipboard; Escape or a right click keeps the start\n"
    "                    colour.\n"
    "                    With --print no window shows: the picked colour is\n"
    "                    printed, and a cancelled pick prints nothing and\n"
    "                    exits with status 1.\n"
    "  --print[=FORMAT]  When the window is closed, print the colour it edits\n"
    "                    on standard output, as FORMAT:\n"
    "                      code  RRGGBB as the code field shows it (default)\n"
    "                      hash  #RRGGBB in the same case\n"
    "                      rgb   rgb(R, G, B) in decimal\n"
    "                      hsl   hsl(H, S%, L%) in whole numbers, rounded\n"
    "                      oklch oklch(L% C H) as CSS writes it\n"
    "                      name  the nearest CSS colour name (CIEDE2000)\n"
    "                    What code, hash, rgb and oklch print, --color reads\n"
    "                    back as exactly the same colour.\n"
    "                    Nothing is printed when a signal ends the program.\n"
    "  --background CODE Start with the background CODE instead of white.\n"
    "  --fix-contrast LEVEL\n"
    "                    Print instead the nearest colour (in OKLab) whose WCAG\n"
    "                    contrast against the start background (white without\n"
    "                    --background) reaches LEVEL: AA (4.5:1), AAA (7:1) or\n"
    "                    AA-large (3:1); a colour that passes prints as it is.\n"
    "                    When no colour does, nothing is printed: status 1.\n"
    "  --simulate=VISION Print the colour as VISION sees it (after\n"
    "                    --fix-contrast): protanopia, deuteranopia, tritanopia\n"
    "                    or achromatopsia.\n"
    "  --no-window       With --print: print the start colour at once and show no\n"
    "                    window; no display is needed.\n"
    "\n"
    "Qt's own options, such as -platform, -display and -style, work as usual.\n"
    "Exit status: 0; 1 when no display could be opened, standard output could\n"
    "not be written, --pick --print picked nothing or --fix-contrast found no\n"
    "colour; 2 for a bad command line.\n");

const QString kColorExpected =
    QStringLiteral("tintora: --color expects a colour: RRGGBB, #RRGGBB, #RGB, rgb(R, G, B), hsl(H, S%, L%) or a name");
const QString kPrintExpected = QStringLiteral("tintora: --print expects code, hash, rgb, hsl, oklch or name");
const QString kSimulateExpected =
    QStringLiteral("tintora: --simulate expects protanopia, deuteranopia, tritanopia or achromatopsia");
const QString kBackgroundExpected = QStringLiteral(
    "tintora: --background expects a colour: RRGGBB, #RRGGBB, #RGB, rgb(R, G, B), hsl(H, S%, L%) or a name");
const QString kLevelExpected = QStringLiteral("tintora: --fix-contrast expects AA, AAA or AA-large");
const QString kNoWindowNeedsPrint = QStringLiteral("tintora: --no-window needs --print");
const QString kNoWindowNoPick = QStringLiteral("tintora: --pick needs a display: it cannot go with --no-window");

// Qt's application object takes these out of the arguments itself (Qt's
// generic, widget and X11 options), each written with one or two dashes.
struct TQtOption {
    const char* Name;
    bool TakesValue;  // the next argument
};
// clang-format off
constexpr std::array kQtOptions{
    // every platform
    TQtOption{"platform", true}, TQtOption{"platformpluginpath", true}, TQtOption{"platformtheme", true},
    TQtOption{"plugin", true}, TQtOption{"qwindowgeometry", true}, TQtOption{"qwindowtitle", true},
    TQtOption{"qwindowicon", true}, TQtOption{"session", true}, TQtOption{"reverse", false},
    TQtOption{"testability", false},
    // the widgets
    TQtOption{"style", true}, TQtOption{"stylesheet", true}, TQtOption{"widgetcount", false},
    TQtOption{"qdevel", false}, TQtOption{"qdebug", false},
    // X11
    TQtOption{"display", true}, TQtOption{"name", true}, TQtOption{"visual", true}, TQtOption{"geometry", true},
    TQtOption{"title", true}, TQtOption{"icon", true}, TQtOption{"nograb", false}, TQtOption{"dograb", false},
};
// clang-format on
// Options Qt also takes with the value attached: -style=Fusion.
constexpr std::array kQtAttachedOptions{"style=", "stylesheet=", "qmljsdebugger="};

// The arguments without Qt's own options and their values; the platform and
// the display chosen there go into `qt`.
QStringList WithoutQtOptions(const QStringList& arguments, TCommandLine& qt) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith(u'-') || argument == QLatin1String("--")) {
            rest << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        bool isQtOption = false;
        for (const TQtOption& option : kQtOptions) {
            if (name != QLatin1String(option.Name)) continue;
            isQtOption = true;
            if (!option.TakesValue) break;
            if (++i < arguments.size()) {
                if (name == QLatin1String("platform")) qt.QtPlatform = arguments[i];
                if (name == QLatin1String("display")) qt.QtDisplay = arguments[i];
            }
            break;
        }
        for (const char* prefix : kQtAttachedOptions)
            if (name.startsWith(QLatin1String(prefix))) isQtOption = true;
        if (!isQtOption) rest << argument;
    }
    return rest;
}

// A text from the command line shown in one line: control characters become "?".
QString OneLine(QString text) {
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = u'?';
    return text;
}

TCommandLine Error(const QString& message, bool withUsage) {
    TCommandLine result;
    result.Action = TCommandLine::TAction::Error;
    result.Message = message + u'\n';
    if (withUsage) result.Message += kUsage + u'\n';
    return result;
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine result;
    QStringList ours = WithoutQtOptions(arguments, result);
    if (ours.isEmpty()) ours << kProgram;
    // --print takes its format only attached, so that "--print hash" stays a
    // stray argument; Qt's parser knows no optional values.
    for (qsizetype i = 1; i < ours.size(); ++i) {
        if (ours[i] == QLatin1String("--")) break;
        if (ours[i] == QLatin1String("--print")) ours[i] = QStringLiteral("--print=code");
    }

    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption color(QStringLiteral("color"), QString(), QStringLiteral("CODE"));
    const QCommandLineOption print(QStringLiteral("print"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption pick(QStringLiteral("pick"));
    const QCommandLineOption simulate(QStringLiteral("simulate"), QString(), QStringLiteral("VISION"));
    const QCommandLineOption background(QStringLiteral("background"), QString(), QStringLiteral("CODE"));
    const QCommandLineOption fixContrast(QStringLiteral("fix-contrast"), QString(), QStringLiteral("LEVEL"));
    const QCommandLineOption noWindow(QStringLiteral("no-window"));
    QCommandLineParser parser;
    parser.addOptions({help, version, color, print, pick, simulate, background, fixContrast, noWindow});

    if (!parser.parse(ours)) return Error(kProgram + QStringLiteral(": ") + OneLine(parser.errorText()), true);
    if (!parser.positionalArguments().isEmpty())
        return Error(kProgram + QStringLiteral(": unexpected argument '") +
                         OneLine(parser.positionalArguments().first()) + u'\'',
                     true);

    if (parser.isSet(color)) {
        result.StartColor = ParseStartColor(parser.value(color));
        if (!result.StartColor) return Error(kColorExpected, false);
    }
    if (parser.isSet(print)) {
        const std::optional<TPrintFormat> format = ParsePrintFormat(parser.value(print));
        if (!format) return Error(kPrintExpected, false);
        result.Print = *format;
    }
    if (parser.isSet(simulate)) {
        const std::optional<TVision> vision = ParseSimulation(parser.value(simulate));
        if (!vision) return Error(kSimulateExpected, false);
        result.Simulate = *vision;
    }
    result.Pick = parser.isSet(pick);
    if (parser.isSet(background)) {
        result.StartBackground = ParseStartColor(parser.value(background));
        if (!result.StartBackground) return Error(kBackgroundExpected, false);
    }
    if (parser.isSet(fixContrast)) {
        result.FixContrast = ParseContrastLevel(parser.value(fixContrast));
        if (!result.FixContrast) return Error(kLevelExpected, false);
    }
    result.NoWindow = parser.isSet(noWindow);
    const bool helpOrVersion = parser.isSet(help) || parser.isSet(version);
    if (result.NoWindow && result.Print == TPrintFormat::None && !helpOrVersion)
        return Error(kNoWindowNeedsPrint, false);
    if (result.NoWindow && result.Pick && !helpOrVersion) return Error(kNoWindowNoPick, false);
    if (parser.isSet(help)) {
        result.Action = TCommandLine::TAction::Help;
        result.Message = kUsage + u'\n' + kHelpBody;
    } else if (parser.isSet(version)) {
        result.Action = TCommandLine::TAction::Version;
        result.Message = VersionText() + u'\n' + QStringLiteral(TINTORA_COPYRIGHT "\n" TINTORA_HOMEPAGE "\n");
    }
    return result;
}

std::optional<TColor> ParseStartColor(const QString& text) {
    // Counted in UTF-16 units here, as the reader's limit is checked before
    // the text is converted.
    if (static_cast<std::size_t>(text.size()) > kMaxColorTextLength) return std::nullopt;
    return StartColorNamed(text.toStdString());
}

std::optional<TPrintFormat> ParsePrintFormat(const QString& text) { return PrintFormatNamed(text.toStdString()); }

std::optional<TVision> ParseSimulation(const QString& text) {
    const std::optional<TVision> vision = VisionNamed(text.toStdString());
    if (vision == TVision::Normal) return std::nullopt;
    return vision;
}

std::optional<TContrastLevel> ParseContrastLevel(const QString& text) {
    for (TContrastLevel level : {TContrastLevel::AA, TContrastLevel::AAA, TContrastLevel::AALarge})
        if (text == ContrastLevelName(level)) return level;
    return std::nullopt;
}

QString ContrastLevelName(TContrastLevel level) {
    switch (level) {
        case TContrastLevel::AA: return QStringLiteral("AA");
        case TContrastLevel::AAA: return QStringLiteral("AAA");
        case TContrastLevel::AALarge: return QStringLiteral("AA-large");
    }
    return {};
}

TRGBValue ContrastBackground(const TCommandLine& commandLine) {
    if (!commandLine.StartBackground) return {255, 255, 255};
    const TColor rgb = ColorToRGB(*commandLine.StartBackground);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

std::optional<TRGBValue> ColorToPrint(const TCommandLine& commandLine, const TRGBValue& edited) {
    TRGBValue color = edited;
    if (commandLine.FixContrast) {
        const std::optional<TPassingColor> passing =
            NearestPassingColor(color, ContrastBackground(commandLine), *commandLine.FixContrast);
        if (!passing) return std::nullopt;
        color = passing->Color;
    }
    return SeenWith(commandLine.Simulate, color);
}

QString PrintedColor(TPrintFormat format, const TRGBValue& rgb, bool lowerCase) {
    return QString::fromStdString(PrintedColorText(format, rgb, lowerCase));
}

QString VersionText() { return QString::fromStdString(VersionLine()); }
