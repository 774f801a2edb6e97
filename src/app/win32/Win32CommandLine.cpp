/*
 * Reads the arguments in one pass from left to right into a request, and stops at the first one it
 * cannot accept. Help and version are only noted during the pass and turned into an action after
 * it, so a later bad argument still ends in an error. Nothing is written here: the text and the
 * action go back to the caller.
 */
#include "app/win32/Win32CommandLine.h"

namespace {

constexpr char kUsage[] = "Usage: tintora [--help] [--version] [--color CODE] [--print[=FORMAT]]\n";

// The help after the usage line. The README says the same.
constexpr char kHelpBody[] =
    "Holds one colour and shows it in HSV and RGB, with its code RRGGBB.\n"
    "\n"
    "Options:\n"
    "  -h, --help        Print this help and exit.\n"
    "  --version         Print the version and exit.\n"
    "  --color CODE      Start with the text colour CODE instead of black.\n"
    "                    CODE is RRGGBB, #RRGGBB, #RGB, rgb(R, G, B),\n"
    "                    hsl(H, S%, L%), CSS Color 4's hwb(H W B), lab(L a b),\n"
    "                    lch(L C H), oklab(L a b), oklch(L C H) or a CSS\n"
    "                    colour name, in any case.\n"
    "  --print[=FORMAT]  When the window is closed, print the colour it edits\n"
    "                    on standard output, as FORMAT: code (RRGGBB as the\n"
    "                    code field shows it, the default), hash, rgb, hsl,\n"
    "                    oklch or name.\n"
    "\n"
    "Exit status: 0; 1 when standard output could not be written; 2 for a bad\n"
    "command line.\n";

constexpr char kColorExpected[] =
    "tintora: --color expects a colour: RRGGBB, #RRGGBB, #RGB, rgb(R, G, B), hsl(H, S%, L%) or a name\n";
constexpr char kPrintExpected[] = "tintora: --print expects code, hash, rgb, hsl, oklch or name\n";

// A text from the command line shown in one line: control characters become "?".
std::string OneLine(std::string text) {
    // The cast keeps UTF-8 bytes from 0x80 up intact: where char is signed they are negative, and
    // would compare below 0x20 and be replaced.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

// Builds a fresh result, so a colour or format read before the error is not carried along.
TWin32CommandLine Error(const std::string& message) {
    TWin32CommandLine result;
    result.Action = TWin32CommandLine::TAction::Error;
    result.Message = message;
    return result;
}

}  // namespace

TWin32CommandLine ParseWin32CommandLine(const std::vector<std::string>& arguments) {
    TWin32CommandLine result;
    bool help = false, version = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--color" || argument.starts_with("--color=")) {
            std::string value;
            if (argument == "--color") {
                // The next argument is taken as the value whatever it looks like: in "--color
                // --print", the text "--print" is tried as a colour and not read as an option.
                if (++i == arguments.size())
                    return Error("tintora: option '--color' needs a value\n" + std::string(kUsage));
                value = arguments[i];
            } else {
                // "--color=" has 8 characters, as has "--print=" below. With nothing after the
                // sign the value is empty, not missing.
                value = argument.substr(8);
            }
            // A repeated option overwrites the earlier value, so the last one counts, as with
            // --print.
            result.StartColor = StartColorNamed(value);
            if (!result.StartColor) return Error(kColorExpected);
        } else if (argument == "--print" || argument.starts_with("--print=")) {
            // The format only attached, so that "--print hash" stays a stray
            // argument.
            const std::optional<TPrintFormat> format =
                argument == "--print" ? TPrintFormat::Code : PrintFormatNamed(argument.substr(8));
            // "--print=" with nothing after it looks up an empty name and ends here; it does not
            // fall back to the code format.
            if (!format) return Error(kPrintExpected);
            result.Print = *format;
        } else if (argument.starts_with("-")) {
            return Error("tintora: unknown option '" + OneLine(argument) + "'\n" + kUsage);
        } else {
            return Error("tintora: unexpected argument '" + OneLine(argument) + "'\n" + kUsage);
        }
    }
    // Help wins when both are given, in either order.
    if (help) {
        result.Action = TWin32CommandLine::TAction::Help;
        result.Message = std::string(kUsage) + kHelpBody;
    } else if (version) {
        result.Action = TWin32CommandLine::TAction::Version;
        result.Message = VersionLine() + "\n" TINTORA_COPYRIGHT "\n" TINTORA_HOMEPAGE "\n";
    }
    return result;
}
