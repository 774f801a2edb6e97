// The command line as parsed, without a display: which action, which start
// colour and which print format each set of arguments gives, and the printed
// colour texts.

#include "app/CommandLine.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

using TAction = TCommandLine::TAction;

// One row of the table: the arguments and what the parser must make of them. On an error the other
// fields are expected at their defaults, even when a good option came first: "--color 3366cc
// --print=x" must give no start colour and no format.
struct ParseCase {
    std::vector<const char*> arguments;  // without the program
    TAction action;
    // std::nullopt means that no colour was given, which differs from black: "--color 000000" must
    // give a value of 0.
    std::optional<TColor> startColor;
    TPrintFormat print;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    if (c.arguments.empty()) *os << "no arguments";
    // An empty argument is spelled out, so the row with "" shows as [empty] and differs from the
    // row without arguments.
    for (const char* a : c.arguments) *os << '[' << (*a ? a : "empty") << ']';
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

// Runs one row through the parser and also checks what ties the action, the exit status and the
// message together, so a new row gets those checks without stating them.
TEST_P(ParseTest, GivesActionColourAndFormat) {
    const ParseCase& c = GetParam();
    // The parser expects the program's name as the first element, as in argv; the rows leave it
    // out.
    QStringList arguments{QStringLiteral("/usr/bin/tintora")};
    // The rows hold UTF-8 bytes, so the row with the full-width 3 reaches the parser as one
    // character that is a digit to the eye but not a hexadecimal one.
    for (const char* a : c.arguments) arguments << QString::fromUtf8(a);
    const TCommandLine result = ParseCommandLine(arguments);
    // The parser's own message is added to a failure, as it tells why a row meant to run was
    // refused.
    EXPECT_EQ(result.Action, c.action) << result.Message.toStdString();
    EXPECT_EQ(result.StartColor, c.startColor);
    EXPECT_EQ(result.Print, c.print);
    // Help and version count as success with status 0, like a normal run; a wrong command line
    // gives 2.
    EXPECT_EQ(result.ExitStatus(), c.action == TAction::Error ? 2 : 0);
    // Both sides are truth values: the message must be empty for Run and filled for Help, Version
    // and Error.
    EXPECT_EQ(result.Message.isEmpty(), c.action == TAction::Run);
    if (!result.Message.isEmpty()) {
        // The text brings its own line end, so whoever prints it need not add one.
        EXPECT_TRUE(result.Message.endsWith(u'\n'));
    }
}

// Short names for the tables below and for PrintTo of PrintCase. None is also what a row expects
// when --print is absent or its argument went to another option, as in "-title --print".
constexpr auto None = TPrintFormat::None;
constexpr auto Code = TPrintFormat::Code;
constexpr auto Hash = TPrintFormat::Hash;
constexpr auto Rgb = TPrintFormat::Rgb;
constexpr auto Hsl = TPrintFormat::Hsl;
constexpr auto Oklch = TPrintFormat::Oklch;
constexpr auto Name = TPrintFormat::Name;

// TColor holds red in the low byte: 3366CC is 0xCC6633.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseTest,
    ::testing::Values(
        ParseCase{{}, TAction::Run, std::nullopt, None}, ParseCase{{"--color", "3366cc"}, TAction::Run, 0xCC6633, None},
        ParseCase{{"--color", "#3366CC"}, TAction::Run, 0xCC6633, None},
        ParseCase{{"--color=#3366Cc"}, TAction::Run, 0xCC6633, None},
        ParseCase{{"--color", "000000"}, TAction::Run, 0x000000, None},
        ParseCase{{"--color", "FFFFFF"}, TAction::Run, 0xFFFFFF, None},
        ParseCase{{"--color", "010203"}, TAction::Run, 0x030201, None},
        ParseCase{{"--color", "111111", "--color", "abcdef"}, TAction::Run, 0xEFCDAB, None},
        ParseCase{{"--print"}, TAction::Run, std::nullopt, Code},
        ParseCase{{"--print=code"}, TAction::Run, std::nullopt, Code},
        ParseCase{{"--print=hash"}, TAction::Run, std::nullopt, Hash},
        ParseCase{{"--print=rgb"}, TAction::Run, std::nullopt, Rgb},
        ParseCase{{"--print=hsl"}, TAction::Run, std::nullopt, Hsl},
        ParseCase{{"--print=oklch"}, TAction::Run, std::nullopt, Oklch},
        ParseCase{{"--print=name"}, TAction::Run, std::nullopt, Name},
        ParseCase{{"--print=rgb", "--print"}, TAction::Run, std::nullopt, Code},
        // Every colour text the program reads.
        ParseCase{{"--color", "#36c"}, TAction::Run, 0xCC6633, None},
        ParseCase{{"--color", "rgb(51, 102, 204)"}, TAction::Run, 0xCC6633, None},
        ParseCase{{"--color=rgb(51 102 204 / 50%)"}, TAction::Run, 0xCC6633, None},
        ParseCase{{"--color", "rgb(20%, 40%, 80%)"}, TAction::Run, 0xCC6633, None},
        ParseCase{{"--color", "#3366CC80"}, TAction::Run, 0xCC6633, None},
        ParseCase{{"--color", "hsl(220, 60%, 50%)"}, TAction::Run, 0xCC6633, None},
        ParseCase{{"--color", " RebeccaPurple\n"}, TAction::Run, 0x993366, None},
        ParseCase{{"--color", "oklch(62.796% 0.25768 29.234)"}, TAction::Run, 0x0000FF, None},
        ParseCase{{"--color=lab(29.567% 68.298 -112.0294)"}, TAction::Run, 0xFF0000, None},
        ParseCase{{"--color", "hwb(220 20% 20%)"}, TAction::Run, 0xCC6633, None},
        ParseCase{{"--color", "oklab(0.5, 0, 0)"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--color", "rgb(256, 0, 0)"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--color", "red;"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--color", "3366cc", "--print"}, TAction::Run, 0xCC6633, Code},
        // Qt's own options and their values are Qt's.
        ParseCase{{"-platform", "offscreen", "--print=hash"}, TAction::Run, std::nullopt, Hash},
        ParseCase{{"--display", ":1", "-style", "Fusion", "-stylesheet=a.qss"}, TAction::Run, std::nullopt, None},
        ParseCase{{"-title", "--print", "--color", "3366cc"}, TAction::Run, 0xCC6633, None},
        ParseCase{
            {"-qwindowgeometry", "100x100+0+0", "-reverse", "-qmljsdebugger=port:1"}, TAction::Run, std::nullopt, None},
        ParseCase{{"--help"}, TAction::Help, std::nullopt, None},
        ParseCase{{"-h", "--version"}, TAction::Help, std::nullopt, None},
        ParseCase{{"--version"}, TAction::Version, std::nullopt, None},
        ParseCase{{"--color", "3366c"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--color", "3366cc", "--print=x"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--print=HSL"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--print=names"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--simulate=normal"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--simulate=Protanopia"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--simulate"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--color",
                   "\xef\xbc\x93"
                   "366cc"},
                  TAction::Error,
                  std::nullopt,
                  None},  // a full-width 3
        ParseCase{{"--print", "code"}, TAction::Error, std::nullopt, None},
        ParseCase{{"-color", "3366cc"}, TAction::Error, std::nullopt, None},
        ParseCase{{"--platform"}, TAction::Run, std::nullopt, None},
        ParseCase{{""}, TAction::Error, std::nullopt, None}),
    testsupport::TPrintedCaseName());

// A row for --pick. It has no action field, since the test demands Run of each row.
struct PickCase {
    std::vector<const char*> arguments;  // without the program
    bool pick;
    // Checked along with the pick to show that the two options leave each other alone, in either
    // order.
    TPrintFormat print;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    if (c.arguments.empty()) *os << "no arguments";
    for (const char* a : c.arguments) *os << '[' << a << ']';
}

class PickTest : public ::testing::TestWithParam<PickCase> {};

// Expects Run first, so a refused command line shows up as such, with its message, and not just as
// a missing pick.
TEST_P(PickTest, RunsWithPickAndFormat) {
    const PickCase& c = GetParam();
    QStringList arguments{QStringLiteral("tintora")};
    for (const char* a : c.arguments) arguments << QString::fromUtf8(a);
    const TCommandLine result = ParseCommandLine(arguments);
    EXPECT_EQ(result.Action, TAction::Run) << result.Message.toStdString();
    EXPECT_EQ(result.Pick, c.pick);
    EXPECT_EQ(result.Print, c.print);
}

// The prefix Table may be used again because GoogleTest joins it with the fixture's name. Giving
// --pick twice is no error, and after Qt's -title the word is the window's title: "-title --pick"
// must leave Pick false.
INSTANTIATE_TEST_SUITE_P(Table, PickTest,
                         ::testing::Values(PickCase{{}, false, None}, PickCase{{"--pick"}, true, None},
                                           PickCase{{"--pick", "--print"}, true, Code},
                                           PickCase{{"--print=hash", "--pick"}, true, Hash},
                                           PickCase{{"--pick", "--pick", "--color", "3366cc"}, true, None},
                                           PickCase{{"-title", "--pick"}, false, None}),
                         testsupport::TPrintedCaseName());

// A row for --simulate with a value that is accepted; the refused ones, "normal" among them, stand
// in the ParseTest table.
struct SimulateCase {
    std::vector<const char*> arguments;  // without the program
    // Normal stands for the absence of the option, as it cannot be asked for by name.
    TVision simulate;
};

void PrintTo(const SimulateCase& c, std::ostream* os) {
    if (c.arguments.empty()) *os << "no arguments";
    for (const char* a : c.arguments) *os << '[' << a << ']';
}

class SimulateTest : public ::testing::TestWithParam<SimulateCase> {};

// Covers the parsed value; what it does to a colour is checked by the ColorToPrint test below.
TEST_P(SimulateTest, RunsWithTheVision) {
    const SimulateCase& c = GetParam();
    QStringList arguments{QStringLiteral("tintora")};
    for (const char* a : c.arguments) arguments << QString::fromUtf8(a);
    const TCommandLine result = ParseCommandLine(arguments);
    EXPECT_EQ(result.Action, TAction::Run) << result.Message.toStdString();
    EXPECT_EQ(result.Simulate, c.simulate);
}

// The value may follow "=" or be an argument of its own. When the option is repeated the last one
// counts: protanopia and then achromatopsia gives Achromatopsia.
INSTANTIATE_TEST_SUITE_P(
    Table, SimulateTest,
    ::testing::Values(SimulateCase{{}, TVision::Normal}, SimulateCase{{"--simulate=protanopia"}, TVision::Protanopia},
                      SimulateCase{{"--simulate", "deuteranopia"}, TVision::Deuteranopia},
                      SimulateCase{{"--simulate=tritanopia", "--print"}, TVision::Tritanopia},
                      SimulateCase{{"--simulate=protanopia", "--simulate=achromatopsia"}, TVision::Achromatopsia}),
    testsupport::TPrintedCaseName());

// --simulate changes the printed colour, and nothing without it.
TEST(ColorToPrint, IsTheColourAsTheVisionSeesIt) {
    // Pure red, a colour that both simulated visions below change visibly.
    const TRGBValue red{255, 0, 0};
    // The result is an optional because a contrast fix can fail; without such a fix a value is
    // expected, here the colour unchanged.
    EXPECT_EQ(ColorToPrint(ParseCommandLine({"tintora"}), red), std::optional<TRGBValue>(red));
    EXPECT_EQ(ColorToPrint(ParseCommandLine({"tintora", "--simulate=protanopia"}), red),
              std::optional<TRGBValue>({0x6D, 0x5F, 0}));
    // Without any colour vision the three channels come out equal, so red turns into a grey.
    EXPECT_EQ(ColorToPrint(ParseCommandLine({"tintora", "--simulate=achromatopsia"}), red),
              std::optional<TRGBValue>({0x7F, 0x7F, 0x7F}));
}

// The background, the level to fix the contrast to and printing without a
// window. TColor holds red in the low byte: 808080 is 0x808080.
struct ContrastCase {
    std::vector<const char*> arguments;  // without the program
    TAction action;
    // Packed like the start colour, with red in the low byte: navy is 000080 as a code and
    // 0x800000 here.
    std::optional<TColor> background;
    std::optional<TContrastLevel> fixContrast;
    // False in the error rows even where --no-window was given, since an error leaves the
    // defaults; true with --help and --version, which keep what was parsed.
    bool noWindow;
};

void PrintTo(const ContrastCase& c, std::ostream* os) {
    if (c.arguments.empty()) *os << "no arguments";
    for (const char* a : c.arguments) *os << '[' << (*a ? a : "empty") << ']';
}

class ContrastOptionsTest : public ::testing::TestWithParam<ContrastCase> {};

// Besides the parsed values this fixes the form of the errors for bad values and bad combinations.
TEST_P(ContrastOptionsTest, GivesBackgroundLevelAndWindow) {
    const ContrastCase& c = GetParam();
    QStringList arguments{QStringLiteral("tintora")};
    for (const char* a : c.arguments) arguments << QString::fromUtf8(a);
    const TCommandLine result = ParseCommandLine(arguments);
    EXPECT_EQ(result.Action, c.action) << result.Message.toStdString();
    EXPECT_EQ(result.StartBackground, c.background);
    EXPECT_EQ(result.FixContrast, c.fixContrast);
    EXPECT_EQ(result.NoWindow, c.noWindow);
    if (c.action == TAction::Error) {
        // One line end means the complaint stands alone. The usage line is added for an unknown
        // option, not for a known one used wrongly.
        EXPECT_EQ(result.Message.count(u'\n'), 1) << result.Message.toStdString();
    }
}

// The level names are matched with their exact case: "AA-large" gives AALarge, while "aa" and "AA
// large" are errors.
constexpr auto AA = TContrastLevel::AA;
constexpr auto AAA = TContrastLevel::AAA;
constexpr auto AALarge = TContrastLevel::AALarge;

// The last rows hold the rule for --no-window: it needs --print and excludes --pick. Help and
// version go before that rule, so "--no-window --help" gives Help although --print is missing.
INSTANTIATE_TEST_SUITE_P(
    Table, ContrastOptionsTest,
    ::testing::Values(
        ContrastCase{{}, TAction::Run, std::nullopt, std::nullopt, false},
        ContrastCase{{"--background", "808080"}, TAction::Run, 0x808080, std::nullopt, false},
        ContrastCase{{"--background=#3366cc"}, TAction::Run, 0xCC6633, std::nullopt, false},
        ContrastCase{{"--background", "navy", "--color", "white"}, TAction::Run, 0x800000, std::nullopt, false},
        ContrastCase{{"--fix-contrast=AA"}, TAction::Run, std::nullopt, AA, false},
        ContrastCase{{"--fix-contrast", "AAA"}, TAction::Run, std::nullopt, AAA, false},
        ContrastCase{{"--fix-contrast=AA-large"}, TAction::Run, std::nullopt, AALarge, false},
        ContrastCase{{"--no-window", "--print"}, TAction::Run, std::nullopt, std::nullopt, true},
        ContrastCase{{"--print=rgb", "--no-window", "--fix-contrast=AA", "--background", "#000"},
                     TAction::Run,
                     0x000000,
                     AA,
                     true},
        ContrastCase{{"--no-window", "--help"}, TAction::Help, std::nullopt, std::nullopt, true},
        ContrastCase{{"--no-window", "--pick", "--version"}, TAction::Version, std::nullopt, std::nullopt, true},
        ContrastCase{{"--fix-contrast=aa"}, TAction::Error, std::nullopt, std::nullopt, false},
        ContrastCase{{"--fix-contrast=AA large"}, TAction::Error, std::nullopt, std::nullopt, false},
        ContrastCase{{"--fix-contrast="}, TAction::Error, std::nullopt, std::nullopt, false},
        ContrastCase{{"--background", "3366c"}, TAction::Error, std::nullopt, std::nullopt, false},
        ContrastCase{{"--background=rgb(0, 0, 256)"}, TAction::Error, std::nullopt, std::nullopt, false},
        ContrastCase{{"--no-window"}, TAction::Error, std::nullopt, std::nullopt, false},
        ContrastCase{{"--no-window", "--fix-contrast=AA"}, TAction::Error, std::nullopt, std::nullopt, false},
        ContrastCase{{"--no-window", "--pick", "--print"}, TAction::Error, std::nullopt, std::nullopt, false}),
    testsupport::TPrintedCaseName());

// The colour printed for an edited colour: as it is, or made to pass against
// the background. 4A90E2 on white at AA gives 3C76CD (the published example
// of the model's tests); nothing reaches AAA against 808080 or 777777.
struct ColorToPrintCase {
    std::vector<const char*> arguments;  // without the program
    // Packed as the code reads, with red in the high byte, so 0x4A90E2 is 4A90E2. This is the
    // reverse of TColor in the tables above; mixing the two would swap red and blue.
    std::uint32_t edited;
    // std::nullopt when no colour can reach the level against the background.
    std::optional<std::uint32_t> printed;
};

// The colour comes first, in hexadecimal to match the table. The arguments are needed too, as
// several rows start from the same colour.
void PrintTo(const ColorToPrintCase& c, std::ostream* os) {
    *os << std::hex << c.edited;
    for (const char* a : c.arguments) *os << '[' << a << ']';
}

class ColorToPrintTest : public ::testing::TestWithParam<ColorToPrintCase> {};

// Takes the path from the arguments to the printed colour: parse, fix the colour against the
// background if asked to, then compare packed values.
TEST_P(ColorToPrintTest, AfterTheFix) {
    const ColorToPrintCase& c = GetParam();
    QStringList arguments{QStringLiteral("tintora")};
    for (const char* a : c.arguments) arguments << QString::fromUtf8(a);
    const TCommandLine commandLine = ParseCommandLine(arguments);
    // An assertion that ends the test, since a colour worked out from a refused command line would
    // say nothing.
    ASSERT_EQ(commandLine.Action, TAction::Run) << commandLine.Message.toStdString();
    const std::optional<TRGBValue> printed = ColorToPrint(commandLine, UnpackRGB(c.edited));
    // Must end the test on a mismatch: the comparison below reads *c.printed once `printed` holds
    // a value, which is valid only if both do.
    ASSERT_EQ(printed.has_value(), c.printed.has_value());
    if (printed) {
        EXPECT_EQ(PackRGB(*printed), *c.printed);
    }
}

// A background without --fix-contrast changes nothing, and a colour that already passes stays as
// it is, like black on white. By the WCAG formula 808080 reaches at most about 5.3:1 and 777777
// about 4.7:1, both with black, while AAA asks for 7:1, hence no colour in the last two rows.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorToPrintTest,
    ::testing::Values(ColorToPrintCase{{"--print"}, 0x4A90E2, 0x4A90E2},
                      ColorToPrintCase{{"--background", "808080", "--print"}, 0x4A90E2, 0x4A90E2},
                      ColorToPrintCase{{"--fix-contrast=AA"}, 0x4A90E2, 0x3C76CD},
                      ColorToPrintCase{{"--fix-contrast=AA", "--background", "white"}, 0x4A90E2, 0x3C76CD},
                      ColorToPrintCase{{"--fix-contrast=AAA", "--background", "#ffffff"}, 0x000000, 0x000000},
                      ColorToPrintCase{{"--fix-contrast=AA-large", "--background", "black"}, 0xFFFFFF, 0xFFFFFF},
                      ColorToPrintCase{{"--fix-contrast=AAA", "--background", "808080"}, 0x4A90E2, std::nullopt},
                      ColorToPrintCase{{"--fix-contrast=AAA", "--background", "777777"}, 0x000000, std::nullopt}),
    testsupport::TPrintedCaseName());

TEST(CommandLineContrast, BackgroundIsWhiteUnlessGiven) {
    // StartBackground stays empty without the option, as the table above demands;
    // ContrastBackground is what puts white in its place.
    EXPECT_EQ(PackRGB(ContrastBackground(ParseCommandLine({"tintora"}))), 0xFFFFFFu);
    // Three different channels, so that swapped red and blue would show, as 0x563412.
    EXPECT_EQ(PackRGB(ContrastBackground(ParseCommandLine({"tintora", "--background", "#123456"}))), 0x123456u);
}

TEST(CommandLineContrast, LevelNamesReadBack) {
    // Ties the two functions together: a level whose written name the parser does not know fails
    // here. A new level has to be added to this list by hand.
    for (TContrastLevel level : {AA, AAA, AALarge}) EXPECT_EQ(ParseContrastLevel(ContrastLevelName(level)), level);
}

TEST(CommandLineMessages, HelpTellsOfThePick) {
    const QString help = ParseCommandLine({"tintora", "--help"}).Message;
    // The leading line end and the exact spaces check that the option starts a line of its own and
    // that its description stands in the right column.
    EXPECT_TRUE(help.contains(QStringLiteral("\n  --pick            Pick a colour from the screen")));
    // %1 is a placeholder of QString::arg; one left in the text would mean that a value was not
    // filled in.
    EXPECT_FALSE(help.contains(QStringLiteral("%1")));
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: tintora [--help] [--version] [--color CODE] [--pick] ")));
}

TEST(CommandLineMessages, HelpTellsOfTheContrastAndTheWindow) {
    const QString help = ParseCommandLine({"tintora", "--help"}).Message;
    EXPECT_TRUE(help.contains(QStringLiteral("\n  --background CODE ")));
    // The line ends right after LEVEL, so the description of this long option has to begin on the
    // next line.
    EXPECT_TRUE(help.contains(QStringLiteral("\n  --fix-contrast LEVEL\n")));
    EXPECT_TRUE(help.contains(QStringLiteral("\n  --no-window       With --print")));
    // Counts the options in brackets on the usage line, the first line of the help. An option
    // added there or taken away needs this number changed.
    EXPECT_EQ(help.section(u'\n', 0, 0).count(QStringLiteral("[--")), 9);
}

TEST(CommandLineMessages, ErrorsAreOneLineOrOneLineAndTheUsage) {
    const TCommandLine badCode = ParseCommandLine({"tintora", "--color", "x"});
    // A bad value for a known option gives the complaint alone, and it has to name the option.
    EXPECT_EQ(badCode.Message.count(u'\n'), 1);
    EXPECT_TRUE(badCode.Message.contains(QStringLiteral("--color")));
    const TCommandLine unknown = ParseCommandLine({"tintora", "--colour", "3366cc"});
    // An unknown option, here the British spelling, gives two lines: the complaint and then the
    // usage, which section 1 picks out.
    EXPECT_EQ(unknown.Message.count(u'\n'), 2);
    EXPECT_TRUE(unknown.Message.section(u'\n', 1, 1).startsWith(QStringLiteral("Usage: tintora ")));
}

TEST(CommandLineMessages, VersionComesFromTheProject) {
    // The two macros must be string literals, as they are joined with the line ends around them at
    // compile time.
    EXPECT_EQ(ParseCommandLine({"tintora", "--version"}).Message,
              VersionText() + QStringLiteral("\n" TINTORA_COPYRIGHT "\n" TINTORA_HOMEPAGE "\n"));
    EXPECT_TRUE(VersionText().startsWith(QStringLiteral("Tintora ")));
    // One space, the one after the name, so the version itself must hold none.
    EXPECT_EQ(VersionText().count(u' '), 1);
}

// A row for the text of one colour. The channels are given one by one, so neither packing order
// plays a part.
struct PrintCase {
    TPrintFormat format;
    // Asks for lower-case hexadecimal digits. Colour names come out in lower case either way, as
    // the cornflowerblue row shows.
    bool lowerCase;
    int r, g, b;
    // Empty for the format None, which prints nothing.
    const char* printed;
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << (c.format == Code    ? "code "
            : c.format == Hash  ? "hash "
            : c.format == Rgb   ? "rgb "
            : c.format == Hsl   ? "hsl "
            : c.format == Oklch ? "oklch "
            : c.format == Name  ? "name "
                                : "none ")
        << (c.lowerCase ? "lower " : "upper ") << c.printed;
}

class PrintedColorTest : public ::testing::TestWithParam<PrintCase> {};

// Calls the formatter directly, with no command line between. Turning the result into a
// std::string makes the comparison one of contents, not of pointers.
TEST_P(PrintedColorTest, Text) {
    const PrintCase& c = GetParam();
    EXPECT_EQ(PrintedColor(c.format, {c.r, c.g, c.b}, c.lowerCase).toStdString(), c.printed);
}

// The hsl row can be worked out by hand: 3A7BD5 is 58, 123, 213, so the lightness is 271/510 or
// 53%, the saturation 155/239 or 65%, and the hue 60 * (4 - 65/155), rounded to 215. Greys have no
// hue and are written with 0. Where CSS has two names, aqua and cyan, aqua is expected.
INSTANTIATE_TEST_SUITE_P(Table, PrintedColorTest,
                         ::testing::Values(PrintCase{Code, false, 0x33, 0x66, 0xCC, "3366CC"},
                                           PrintCase{Code, true, 0x33, 0x66, 0xCC, "3366cc"},
                                           PrintCase{Hash, false, 0x33, 0x66, 0xCC, "#3366CC"},
                                           PrintCase{Hash, true, 255, 0, 170, "#ff00aa"},
                                           PrintCase{Rgb, false, 0x33, 0x66, 0xCC, "rgb(51, 102, 204)"},
                                           PrintCase{Rgb, true, 0, 0, 0, "rgb(0, 0, 0)"},
                                           PrintCase{Rgb, false, 255, 255, 255, "rgb(255, 255, 255)"},
                                           PrintCase{Hsl, false, 0x3A, 0x7B, 0xD5, "hsl(215, 65%, 53%)"},
                                           PrintCase{Hsl, true, 255, 255, 255, "hsl(0, 0%, 100%)"},
                                           PrintCase{Oklch, false, 255, 0, 0, "oklch(62.796% 0.25768 29.234)"},
                                           PrintCase{Oklch, true, 0, 0, 0, "oklch(0% 0 0)"},
                                           PrintCase{Name, false, 0x64, 0x95, 0xED, "cornflowerblue"},
                                           PrintCase{Name, true, 0, 255, 255, "aqua"},
                                           PrintCase{None, false, 1, 2, 3, ""}),
                         testsupport::TPrintedCaseName());

// What --print writes in code, hash, rgb or oklch form, --color reads back
// as the same colour, in either letter case.
TEST(PrintedColorRoundTrip, HashAndRgbReadBackExactly) {
    // Counts the colours read back, so the test cannot pass by looping over too few.
    int checked = 0;
    // A step of 7943 samples the range with 2113 colours in place of 16.7 million. It moves the
    // low byte by 7 and the middle one by 31 or 32, so the channels run through many combinations.
    for (int packed = 0; packed <= 0xFFFFFF; packed += 0x001F07) {
        // Red needs no mask, as `packed` has nothing above bit 23.
        const TRGBValue rgb{packed >> 16, (packed >> 8) & 0xFF, packed & 0xFF};
        // Hsl is left out because its whole numbers lose detail: hsl(215, 65%, 53%), printed for
        // 58, 123, 213, works out to 57, 122, 213.
        for (TPrintFormat format : {Code, Hash, Rgb, Oklch})
            for (bool lowerCase : {false, true}) {
                const QString printed = PrintedColor(format, rgb, lowerCase);
                // The text is passed as a single argument, so the spaces in the rgb and oklch
                // forms need no quoting.
                const TCommandLine read = ParseCommandLine({"tintora", "--color", printed});
                ASSERT_EQ(read.Action, TAction::Run) << printed.toStdString();
                // The colour read is a TColor, so the expected one is built with RGBToColor and
                // not taken from `packed`, which has red at the other end.
                EXPECT_EQ(read.StartColor, RGBToColor(rgb.R, rgb.G, rgb.B)) << printed.toStdString();
                ++checked;
            }
    }
    // Four formats in two letter cases make 8 checks a colour, 16904 in all. The bound of 16000
    // leaves some room, but a much larger step would fail here.
    EXPECT_GT(checked, 8 * 2000);
}

}  // namespace
