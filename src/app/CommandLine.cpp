#include "app/CommandLine.h"

#include "model/ColorText.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// Qt's application object takes these out of the arguments itself (Qt's
// generic, widget and X11 options), each written with one or two dashes.
struct TQtOption {
    // Without dashes and compared whole, so "style=Fusion" does not match "style" and needs the
    // prefixes below.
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
        // Words without a dash get here only when no Qt option before them took them as its value.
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
            // Moving the outer loop's index skips the value too: "tintora -display :1 --pick"
            // leaves "tintora" and "--pick", and QtDisplay becomes ":1". An option that ends the
            // list is dropped alone; when one is repeated, the last value stays.
            if (++i < arguments.size()) {
                if (name == QLatin1String("platform")) qt.QtPlatform = arguments[i];
                if (name == QLatin1String("display")) qt.QtDisplay = arguments[i];
            }
            break;
        }
        // The "=" is part of each prefix. "-platform=xcb" is in neither list, so it stays and the
        // parser refuses it as unknown.
        for (const char* prefix : kQtAttachedOptions)
            if (name.startsWith(QLatin1String(prefix))) isQtOption = true;
        if (!isQtOption) rest << argument;
    }
    return rest;
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine result;
    const QStringList ours = WithoutQtOptions(arguments, result);
    std::vector<std::string> rest;
    for (qsizetype i = 1; i < ours.size(); ++i) rest.push_back(ours[i].toStdString());
    TParsedCommandLine parsed = ParseCommandLineArguments(rest, TCommandLineProgram::Qt);
    result.Message = QString::fromStdString(parsed.Message);
    static_cast<TCommandLineRequest&>(result) = std::move(parsed);
    return result;
}

std::optional<TColor> ParseStartColor(const QString& text) {
    // Counted in UTF-16 units here, as the reader's limit is checked before
    // the text is converted.
    if (static_cast<std::size_t>(text.size()) > kMaxColorTextLength) return std::nullopt;
    return StartColorNamed(text.toStdString());
}

std::optional<TPrintFormat> ParsePrintFormat(const QString& text) { return PrintFormatNamed(text.toStdString()); }

std::optional<TVision> ParseSimulation(const QString& text) { return SimulationNamed(text.toStdString()); }

std::optional<TContrastLevel> ParseContrastLevel(const QString& text) { return ContrastLevelNamed(text.toStdString()); }

QString ContrastLevelName(TContrastLevel level) { return QString::fromStdString(ContrastLevelText(level)); }

QString PrintedColor(TPrintFormat format, const TRGBValue& rgb, bool lowerCase) {
    return QString::fromStdString(PrintedColorText(format, rgb, lowerCase));
}

QString VersionText() { return QString::fromStdString(VersionLine()); }
