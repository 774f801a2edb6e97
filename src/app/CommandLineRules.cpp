/*
 * Turns the arguments into one checked request or a message to show, and later works out what a
 * print or a pick writes and with which exit status. ParseCommandLineArguments has TOptionReader
 * collect the options and their values, then checks the values in a fixed order and stops at the
 * first bad one. PrintOutcome and PickOutcome later take that request together with the edited or
 * picked colour, and both rely on ColorToPrint. Nothing here writes to a stream or ends the
 * program: texts and status go back to the caller.
 */
#include "app/CommandLineRules.h"

#include "model/NearestPassing.h"
#include "platform/core/TranslationMark.h"

#include <array>
#include <charconv>
#include <map>

namespace {

using TAction = TCommandLineRequest::TAction;

// Has no line feed of its own; HelpText and Error add it.
constexpr char kUsage[] =
    "Usage: tintora [--help] [--version] [--color CODE] [--pick] [--print[=FORMAT]] [--background CODE] "
    "[--fix-contrast LEVEL] [--simulate=VISION] [--no-window]";

// The help after the usage line, in pieces: where the programs differ, each
// has its own. The man page and the README say the same.
constexpr char kHelpStart[] =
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
    "                    colour name, in any case.\n";
constexpr char kHelpPick[] =
    "  --pick            Pick a colour from the screen before the window shows:\n"
    "                    click, or move with the arrow keys (Shift: ten pixels,\n"
    "                    Ctrl: fifty) and press Return or Space; ] and [ take\n"
    "                    the mean of a larger or smaller square. The window\n"
    "                    then shows the picked colour and #RRGGBB is on the\n"
    "                    clipboard; Escape or a right click keeps the start\n"
    "                    colour.\n";
// Begins with the last lines about --pick, so it must directly follow kHelpPick.
constexpr char kHelpPrint[] =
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
    "                    back as exactly the same colour.\n";
constexpr char kQtNothingPrinted[] = "                    Nothing is printed when a signal ends the program.\n";
constexpr char kWin32NothingPrinted[] =
    "                    Nothing is printed when the program ends with the\n"
    "                    session.\n";
// Breaks off in the middle of the sentence on --no-window, which kQtHelpEnd or kWin32HelpEnd
// finishes. Nothing can be put between them.
constexpr char kHelpContrast[] =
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
    "  --no-window       With --print: print the start colour at once and show no\n";
constexpr char kQtHelpEnd[] =
    "                    window; no display is needed.\n"
    "\n"
    "Qt's own options, such as -platform, -display and -style, work as usual.\n"
    "Exit status: 0; 1 when no display could be opened, standard output could\n"
    "not be written, --pick --print picked nothing or --fix-contrast found no\n"
    "colour; 2 for a bad command line.\n";
constexpr char kWin32HelpEnd[] =
    "                    window.\n"
    "\n"
    "Exit status: 0; 1 when standard output could not be written, --pick --print\n"
    "picked nothing or --fix-contrast found no colour; 2 for a bad command line.\n";

// This and the messages below carry no line feed, as Error adds one.
constexpr char kColorExpected[] =
    "tintora: --color expects a colour: RRGGBB, #RRGGBB, #RGB, rgb(R, G, B), hsl(H, S%, L%) or a name";
constexpr char kPrintExpected[] = "tintora: --print expects code, hash, rgb, hsl, oklch or name";
constexpr char kSimulateExpected[] =
    "tintora: --simulate expects protanopia, deuteranopia, tritanopia or achromatopsia";
constexpr char kBackgroundExpected[] =
    "tintora: --background expects a colour: RRGGBB, #RRGGBB, #RGB, rgb(R, G, B), hsl(H, S%, L%) or a name";
constexpr char kLevelExpected[] = "tintora: --fix-contrast expects AA, AAA or AA-large";
constexpr char kNoWindowNeedsPrint[] = "tintora: --no-window needs --print";
constexpr char kNoWindowNoPick[] = "tintora: --pick needs a display: it cannot go with --no-window";

// The messages of a print, in the user's language (the context of the
// programs' entry points).
constexpr char kNoColourReaches[] = QT_TRANSLATE_NOOP("main", "tintora: no colour reaches %1 (%2:1) against %3\n");
// Only marked for translation here and translated when used, under the same context "main". The
// values go in after that, so a translation may put the placeholders in another order.
constexpr char kCannotWrite[] = QT_TRANSLATE_NOOP("main", "tintora: cannot write to standard output: %1\n");

// The options, each with its names and the name of its value (none: a switch).
enum class TOption { Help, Version, Color, Print, Pick, Simulate, Background, FixContrast, NoWindow };
struct TOptionRow {
    TOption Option;
    const char* Name;
    bool TakesValue;
};
// The names carry no dashes, so --h works like -h. The reverse fails: -help is read as the letters
// h, e, l and p, and the last three are reported as unknown.
constexpr std::array kOptions{
    TOptionRow{TOption::Help, "h", false},
    TOptionRow{TOption::Help, "help", false},
    TOptionRow{TOption::Version, "version", false},
    TOptionRow{TOption::Color, "color", true},
    TOptionRow{TOption::Print, "print", true},
    TOptionRow{TOption::Pick, "pick", false},
    TOptionRow{TOption::Simulate, "simulate", true},
    TOptionRow{TOption::Background, "background", true},
    TOptionRow{TOption::FixContrast, "fix-contrast", true},
    TOptionRow{TOption::NoWindow, "no-window", false},
};

// Matches the whole name in its exact case, with no abbreviations. The pointer is into the
// constant table and stays valid.
const TOptionRow* OptionNamed(std::string_view name) {
    for (const TOptionRow& row : kOptions)
        if (name == row.Name) return &row;
    return nullptr;
}

// The options as QCommandLineParser finds them: long options with "--",
// their value attached after "=" or the next argument; a single dash
// followed by one-letter options run together; "--" ends the options. What it
// cannot read it says in its own words (errorText).
class TOptionReader {
public:
    explicit TOptionReader(const std::vector<std::string>& arguments) : FArguments(arguments) {}

    // Goes on after an error so that one message can name all the unknown options. The result is
    // false as soon as one argument could not be read.
    bool Read() {
        bool ok = true;
        bool positional = false;
        for (FAt = 0; FAt < FArguments.size(); ++FAt) {
            const std::string& argument = FArguments[FAt];
            // After "--", and a lone "-" (standard input), are no options.
            if (positional || argument == "-" || !argument.starts_with('-')) {
                FPositional.push_back(argument);
            } else if (argument == "--") {
                positional = true;
            } else if (argument.starts_with("--")) {
                // For "--color=red" the "=" is at 7, which leaves five characters, "color".
                // Without "=" find returns npos, and npos - 2 is still more than any argument
                // holds, so substr takes the rest.
                const std::string name = argument.substr(2, argument.find('=', 2) - 2);
                // Found comes first because it records the option. After an unknown name the value
                // is not looked for, so in "--colour red" the "red" is kept as a positional
                // argument.
                if (!Found(name) || !ReadValue(name, argument)) ok = false;
            } else if (!ReadShortOptions(argument)) {
                ok = false;
            }
        }
        return ok;
    }

    // Meant for after Read has returned false. A problem with a value goes before unknown options,
    // and of several such problems the last one found is told.
    std::string ErrorText() const {
        if (!FError.empty()) return FError;
        if (FUnknown.empty()) return {};
        if (FUnknown.size() == 1) return "Unknown option '" + FUnknown.front() + "'.";
        std::string names = FUnknown.front();
        for (std::size_t i = 1; i < FUnknown.size(); ++i) names += ", " + FUnknown[i];
        return "Unknown options: " + names + ".";
    }

    // Value needs this to be true first, as it throws for an option not given. It also needs Read
    // to have succeeded, which ensures that an option taking a value has at least one.
    bool IsSet(TOption option) const { return FValues.contains(option); }
    // The last value given.
    const std::string& Value(TOption option) const { return FValues.at(option).back(); }
    const std::vector<std::string>& Positional() const { return FPositional; }

private:
    // A reference, not a copy: the vector must outlive the reader and stay unchanged while it
    // reads.
    const std::vector<std::string>& FArguments;
    // Shared by Read and ReadValue: when a value is the next argument, ReadValue steps onto it and
    // the loop in Read then goes on behind it.
    std::size_t FAt = 0;
    std::map<TOption, std::vector<std::string>> FValues;  // a switch set has no values
    std::vector<std::string> FUnknown;
    std::vector<std::string> FPositional;
    std::string FError;

    bool Found(const std::string& name) {
        const TOptionRow* row = OptionNamed(name);
        if (!row) {
            FUnknown.push_back(name);
            return false;
        }
        // Makes an empty list if there is none and leaves earlier values alone. For a switch this
        // entry is all that marks it as set.
        FValues[row->Option];
        return true;
    }

    // One character each, as Qt counts them: a UTF-16 unit.
    bool ReadShortOptions(const std::string& argument) {
        bool ok = true;
        // Declared outside the loop because the last character read is needed after it, to check
        // for a value attached to that option.
        std::string name;
        for (std::size_t at = 1; at < argument.size();) {
            const std::size_t length = CharacterLength(argument, at);
            name = argument.substr(at, length);
            at += length;
            if (length == 4) {
                // Beyond the BMP: two units, two unknown options, each a lone
                // surrogate that becomes U+FFFD when written out.
                FUnknown.insert(FUnknown.end(), 2, "\xEF\xBF\xBD");
                ok = false;
                continue;
            }
            if (!Found(name)) {
                ok = false;
                continue;
            }
            const TOptionRow* row = OptionNamed(name);
            if (row->TakesValue) {
                if (at < argument.size()) {
                    if (argument[at] == '=') ++at;
                    FValues[row->Option].push_back(argument.substr(at));
                    return ok;
                }
                break;
            }
            // Stops at the "=" so that it is not taken for an option. For "-h=x" ReadValue then
            // reports an unexpected value after '-h'.
            if (at < argument.size() && argument[at] == '=') break;
        }
        // ReadValue stands first so that it runs even when an earlier letter was unknown; its
        // message then takes precedence over the list of unknown options.
        return ReadValue(name, argument) && ok;
    }

    // The bytes of the UTF-8 character at `at` (1 for a byte that starts none).
    static std::size_t CharacterLength(const std::string& text, std::size_t at) {
        // The first byte tells the length: 0xC3 starts two bytes, 0xE3 three and 0xF0 four. A
        // character cut off by the end of the text counts as one byte, so the position never
        // passes the end.
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return at + length <= text.size() ? length : 1;
    }

    // The value of a known option `name`: after the first "=" of the
    // argument, else the next argument; a switch takes none.
    bool ReadValue(const std::string& name, const std::string& argument) {
        const TOptionRow* row = OptionNamed(name);
        // An unknown name was already noted by Found, so it is no further error here.
        if (!row) return true;
        const std::size_t assign = argument.find('=');
        if (row->TakesValue) {
            if (assign != std::string::npos) {
                // Only the first "=" separates, so the value may contain others, and "--color="
                // gives an empty value rather than a missing one.
                FValues[row->Option].push_back(argument.substr(assign + 1));
            } else if (++FAt == FArguments.size()) {
                FError = "Missing value after '" + argument + "'.";
                return false;
            } else {
                // Taken whatever it looks like: in "--color --pick" the colour's text is "--pick"
                // and no pick is asked for.
                FValues[row->Option].push_back(FArguments[FAt]);
            }
        } else if (assign != std::string::npos) {
            FError = "Unexpected value after '" + argument.substr(0, assign) + "'.";
            return false;
        }
        return true;
    }
};

// A text from the command line shown in one line: control characters become "?".
std::string OneLine(std::string text) {
    // The cast matters where char is signed: the bytes of UTF-8 characters from 0x80 up would be
    // negative there and would turn into "?" too.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

// Starts from a fresh result, so options read before the error do not reach the caller. The usage
// line is added when the arguments themselves could not be understood, not when a single value was
// wrong.
TParsedCommandLine Error(const std::string& message, bool withUsage) {
    TParsedCommandLine result;
    result.Action = TAction::Error;
    result.Message = message + '\n';
    if (withUsage) result.Message += std::string(kUsage) + '\n';
    return result;
}

std::string HelpText(TCommandLineProgram program) {
    const bool qt = program == TCommandLineProgram::Qt;
    return std::string(kUsage) + '\n' + kHelpStart + kHelpPick + kHelpPrint +
           (qt ? kQtNothingPrinted : kWin32NothingPrinted) + kHelpContrast + (qt ? kQtHelpEnd : kWin32HelpEnd);
}

// The text with %1, %2 ... replaced by the values, each once, as Qt's arg does.
std::string WithValues(std::string text, const std::vector<std::string>& values) {
    // The text is gone through once and inserted values are not looked at again, so a "%1" inside
    // a value stays as it is.
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A character below "0" gives a negative difference, which becomes a huge unsigned number
        // and fails the range check. Only one digit is read: "%10" is %1 followed by a 0.
        const std::size_t number = at + 1 < text.size() ? static_cast<std::size_t>(text[at + 1] - '0') : 0;
        if (text[at] == '%' && number >= 1 && number <= values.size()) {
            result += values[number - 1];
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

// A ratio as Qt's QString::number writes it: 4.5, 7, 3.
std::string RatioText(double ratio) {
    // Without a format to_chars writes the shortest digits that read back as the same number, and
    // 32 characters are enough for any double.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), ratio).ptr;
    return {digits.data(), end};
}

}  // namespace

TParsedCommandLine ParseCommandLineArguments(const std::vector<std::string>& arguments, TCommandLineProgram program) {
    // --print takes its format only attached, so that "--print hash" stays a
    // stray argument.
    std::vector<std::string> ours = arguments;
    for (std::string& argument : ours) {
        // What follows "--" is no option, so a "--print" there is left alone and reported as
        // written.
        if (argument == "--") break;
        if (argument == "--print") argument = "--print=code";
    }
    // Reads from ours by reference, so ours must not be changed from here on.
    TOptionReader options(ours);
    if (!options.Read()) return Error("tintora: " + OneLine(options.ErrorText()), true);
    if (!options.Positional().empty())
        return Error("tintora: unexpected argument '" + OneLine(options.Positional().front()) + "'", true);

    TParsedCommandLine result;
    if (options.IsSet(TOption::Color)) {
        // Without --color the field stays empty, so the caller can tell that no colour was given.
        result.StartColor = StartColorNamed(options.Value(TOption::Color));
        if (!result.StartColor) return Error(kColorExpected, false);
    }
    if (options.IsSet(TOption::Print)) {
        const std::optional<TPrintFormat> format = PrintFormatNamed(options.Value(TOption::Print));
        if (!format) return Error(kPrintExpected, false);
        result.Print = *format;
    }
    if (options.IsSet(TOption::Simulate)) {
        const std::optional<TVision> vision = SimulationNamed(options.Value(TOption::Simulate));
        if (!vision) return Error(kSimulateExpected, false);
        result.Simulate = *vision;
    }
    result.Pick = options.IsSet(TOption::Pick);
    if (options.IsSet(TOption::Background)) {
        result.StartBackground = StartColorNamed(options.Value(TOption::Background));
        if (!result.StartBackground) return Error(kBackgroundExpected, false);
    }
    if (options.IsSet(TOption::FixContrast)) {
        result.FixContrast = ContrastLevelNamed(options.Value(TOption::FixContrast));
        if (!result.FixContrast) return Error(kLevelExpected, false);
    }
    result.NoWindow = options.IsSet(TOption::NoWindow);
    const bool help = options.IsSet(TOption::Help);
    // Help and version are answered even when the other options do not go together. A value that
    // cannot be read has already returned its error by now, even beside --help.
    const bool helpOrVersion = help || options.IsSet(TOption::Version);
    if (result.NoWindow && result.Print == TPrintFormat::None && !helpOrVersion)
        return Error(kNoWindowNeedsPrint, false);
    if (result.NoWindow && result.Pick && !helpOrVersion) return Error(kNoWindowNoPick, false);
    // With both --help and --version given, help wins.
    if (help) {
        result.Action = TAction::Help;
        result.Message = HelpText(program);
    } else if (helpOrVersion) {
        result.Action = TAction::Version;
        // The two macros are joined to the neighbouring strings when compiled, so they must be
        // string literals.
        result.Message = VersionLine() + "\n" TINTORA_COPYRIGHT "\n" TINTORA_HOMEPAGE "\n";
    }
    return result;
}

// Compares with the texts of ContrastLevelText, so reading and writing a level cannot drift apart.
// The case must match: "aa" is refused. A new level has to be added to this list and to that
// switch.
std::optional<TContrastLevel> ContrastLevelNamed(std::string_view name) {
    for (TContrastLevel level : {TContrastLevel::AA, TContrastLevel::AAA, TContrastLevel::AALarge})
        if (name == ContrastLevelText(level)) return level;
    return std::nullopt;
}

std::string ContrastLevelText(TContrastLevel level) {
    switch (level) {
        case TContrastLevel::AA: return "AA";
        case TContrastLevel::AAA: return "AAA";
        case TContrastLevel::AALarge: return "AA-large";
    }
    return {};
}

std::optional<TVision> SimulationNamed(std::string_view name) {
    const std::optional<TVision> vision = VisionNamed(name);
    // An unknown name gives an empty optional, which is not equal to Normal and is passed on empty
    // by the next line.
    if (vision == TVision::Normal) return std::nullopt;
    return vision;
}

// Used for the search and again for the message when the search fails, so both speak of the same
// background.
TRGBValue ContrastBackground(const TCommandLineRequest& request) {
    if (!request.StartBackground) return {255, 255, 255};
    const TColor rgb = ColorToRGB(*request.StartBackground);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// Empty only when a contrast level was asked for and no colour reaches it. The simulation comes
// last and works on the corrected colour, so the level holds for the colour before it and not
// necessarily for the one printed.
std::optional<TRGBValue> ColorToPrint(const TCommandLineRequest& request, const TRGBValue& edited) {
    TRGBValue color = edited;
    if (request.FixContrast) {
        const std::optional<TPassingColor> passing =
            NearestPassingColor(color, ContrastBackground(request), *request.FixContrast);
        if (!passing) return std::nullopt;
        color = passing->Color;
    }
    return SeenWith(request.Simulate, color);
}

TPrintOutcome PrintOutcome(const TCommandLineRequest& request, const TRGBValue& edited, bool lowerCase,
                           TTranslate translate) {
    const std::optional<TRGBValue> printed = ColorToPrint(request, edited);
    if (!printed) {
        // The level is present here, since ColorToPrint returns nothing only when one was asked
        // for. With AAA against a mid grey the untranslated message reads "tintora: no colour
        // reaches AAA (7:1) against #808080".
        const TContrastLevel level = *request.FixContrast;
        return {.Output = {},
                .Error = WithValues(translate("main", kNoColourReaches),
                                    {ContrastLevelText(level), RatioText(RequiredRatio(level)),
                                     PrintedColorText(TPrintFormat::Hash, ContrastBackground(request), lowerCase)}),
                .Status = 1};
    }
    return {.Output = PrintedColorText(request.Print, *printed, lowerCase) + '\n', .Error = {}, .Status = 0};
}

// A picked colour takes the place of the edited one and goes through PrintOutcome, contrast and
// simulation included. Without one the output stays empty and the status is 1.
TPrintOutcome PickOutcome(const TCommandLineRequest& request, const std::optional<TRGBValue>& picked, bool lowerCase,
                          const std::string& failure, TTranslate translate) {
    TPrintOutcome outcome = picked ? PrintOutcome(request, *picked, lowerCase, translate) : TPrintOutcome{};
    if (!picked) outcome.Status = 1;
    // The failure text goes before an error of the print and leaves the status as it is, so a
    // colour that was picked is still printed.
    if (!failure.empty()) outcome.Error = "tintora: " + failure + '\n' + outcome.Error;
    return outcome;
}

// The reason is put in as the caller gives it; only the sentence around it is translated.
std::string CannotWriteOutput(const std::string& reason, TTranslate translate) {
    return WithValues(translate("main", kCannotWrite), {reason});
}
