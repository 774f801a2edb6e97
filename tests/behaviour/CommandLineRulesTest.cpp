// The command line both programs share, as tables: what each set of
// arguments asks for or which error it gives (in the words of Qt's
// QCommandLineParser where it reads the options), each program's help, and
// what a print writes with which status.

#include "app/CommandLineRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using TAction = TCommandLineRequest::TAction;
// Short names for the two programs, so that a test can loop over both or choose one.
constexpr auto Qt = TCommandLineProgram::Qt;
constexpr auto Win32 = TCommandLineProgram::Win32;

// The whole usage line with its line break. Help has to begin with it, and an error about
// arguments that cannot be read has to end with it, so a new option changes this text and with it
// many expected messages.
const std::string kUsage =
    "Usage: tintora [--help] [--version] [--color CODE] [--pick] [--print[=FORMAT]] [--background CODE] "
    "[--fix-contrast LEVEL] [--simulate=VISION] [--no-window]\n";
// The complete answer to a bad --color value. No usage follows it, unlike the errors for unknown
// options. The row for a bad background spells out its own text because the message names the
// option.
const std::string kColorExpected =
    "tintora: --color expects a colour: RRGGBB, #RRGGBB, #RGB, rgb(R, G, B), hsl(H, S%, L%) or a name\n";

// What the request holds; TColor holds red in the low byte: 3366CC is 0xCC6633.
struct TWanted {
    // The defaults are what a command line without options gives. A row names only the fields that
    // differ, and the test still compares the others, so an option that sets a second field by
    // mistake is noticed. Named initialisers have to keep the order of these declarations, which
    // is why rows put Print before Pick.
    std::optional<TColor> StartColor = std::nullopt;
    std::optional<TColor> StartBackground = std::nullopt;
    TPrintFormat Print = TPrintFormat::None;
    std::optional<TContrastLevel> FixContrast = std::nullopt;
    TVision Simulate = TVision::Normal;
    bool NoWindow = false;
    bool Pick = false;
};

// One command line and what both programs have to make of it. For an error only the action, the
// exit status and the message are compared, so such rows leave Wanted empty.
struct ParseCase {
    const char* Name;
    std::vector<std::string> Arguments;
    TAction Action;
    TWanted Wanted;
    std::string Message;  // the whole message; for help and version its start
};

// The format that --print without a value stands for, named here because several rows use it.
constexpr auto Code = TPrintFormat::Code;

// The rows also fix which argument wins. Help beats version in either role, so \"--version
// --help\" asks for help. A bad value beats help, but a conflict does not: --no-window without
// --print is an error alone and no error beside --help. Of a repeated option the last counts, so
// 111111 followed by abcdef gives 0xEFCDAB. Control characters in a quoted argument become one
// question mark each, so a, line break, b, 0x7F is shown as a?b?, which keeps the quoted argument
// on one line.
const ParseCase kParseCases[] = {
    {"nothing runs the window", {}, TAction::Run, {}, ""},
    {"help", {"--help"}, TAction::Help, {}, kUsage + "Holds one colour"},
    {"short help", {"-h"}, TAction::Help, {}, kUsage},
    {"help before version", {"--version", "--help"}, TAction::Help, {}, kUsage},
    {"help with a pick", {"--pick", "--help"}, TAction::Help, {.Pick = true}, kUsage},
    {"version", {"--version"}, TAction::Version, {}, "Tintora " TINTORA_VERSION "\n" TINTORA_COPYRIGHT "\n"},
    {"version over what would run",
     {"--pick", "--print", "--version"},
     TAction::Version,
     {.Print = Code, .Pick = true},
     "Tintora "},
    {"a code", {"--color", "3A7BD5"}, TAction::Run, {.StartColor = 0xD57B3A}, ""},
    {"attached, a name", {"--color=rebeccapurple"}, TAction::Run, {.StartColor = 0x993366}, ""},
    {"the last colour", {"--color", "111111", "--color", "abcdef"}, TAction::Run, {.StartColor = 0xEFCDAB}, ""},
    {"oklch", {"--color", "oklch(62.796% 0.25768 29.234)"}, TAction::Run, {.StartColor = 0x0000FF}, ""},
    {"print alone prints the code", {"--print"}, TAction::Run, {.Print = Code}, ""},
    {"print as hash", {"--print=hash"}, TAction::Run, {.Print = TPrintFormat::Hash}, ""},
    {"print as rgb", {"--print=rgb"}, TAction::Run, {.Print = TPrintFormat::Rgb}, ""},
    {"print as hsl", {"--print=hsl"}, TAction::Run, {.Print = TPrintFormat::Hsl}, ""},
    {"print as oklch", {"--print=oklch"}, TAction::Run, {.Print = TPrintFormat::Oklch}, ""},
    {"print as name", {"--print=name"}, TAction::Run, {.Print = TPrintFormat::Name}, ""},
    {"the last format", {"--print=rgb", "--print"}, TAction::Run, {.Print = Code}, ""},
    {"pick", {"--pick"}, TAction::Run, {.Pick = true}, ""},
    {"pick and print", {"--print=hash", "--pick"}, TAction::Run, {.Print = TPrintFormat::Hash, .Pick = true}, ""},
    {"a background", {"--background", "808080"}, TAction::Run, {.StartBackground = 0x808080}, ""},
    {"a background attached", {"--background=#3366cc"}, TAction::Run, {.StartBackground = 0xCC6633}, ""},
    {"AA", {"--fix-contrast=AA"}, TAction::Run, {.FixContrast = TContrastLevel::AA}, ""},
    {"AAA apart", {"--fix-contrast", "AAA"}, TAction::Run, {.FixContrast = TContrastLevel::AAA}, ""},
    {"AA-large", {"--fix-contrast=AA-large"}, TAction::Run, {.FixContrast = TContrastLevel::AALarge}, ""},
    {"protanopia", {"--simulate=protanopia"}, TAction::Run, {.Simulate = TVision::Protanopia}, ""},
    {"deuteranopia apart", {"--simulate", "deuteranopia"}, TAction::Run, {.Simulate = TVision::Deuteranopia}, ""},
    {"the last vision",
     {"--simulate=tritanopia", "--simulate=achromatopsia"},
     TAction::Run,
     {.Simulate = TVision::Achromatopsia},
     ""},
    {"no window", {"--no-window", "--print"}, TAction::Run, {.Print = Code, .NoWindow = true}, ""},
    {"everything",
     {"--print=rgb", "--no-window", "--fix-contrast=AA", "--background", "#000", "--color", "white",
      "--simulate=tritanopia"},
     TAction::Run,
     {.StartColor = 0xFFFFFF,
      .StartBackground = 0x000000,
      .Print = TPrintFormat::Rgb,
      .FixContrast = TContrastLevel::AA,
      .Simulate = TVision::Tritanopia,
      .NoWindow = true},
     ""},
    // Bad values: one line naming the option.
    {"no colour", {"--color", "nothing"}, TAction::Error, {}, kColorExpected},
    {"an empty colour", {"--color="}, TAction::Error, {}, kColorExpected},
    {"a colour beyond sRGB's numbers", {"--color", "rgb(256, 0, 0)"}, TAction::Error, {}, kColorExpected},
    {"a bad colour over help", {"--help", "--color", "reddish"}, TAction::Error, {}, kColorExpected},
    {"an unknown format",
     {"--print=xyz"},
     TAction::Error,
     {},
     "tintora: --print expects code, hash, rgb, hsl, oklch or name\n"},
    {"a format in capitals",
     {"--print=CODE"},
     TAction::Error,
     {},
     "tintora: --print expects code, hash, rgb, hsl, oklch or name\n"},
    {"normal is no simulation",
     {"--simulate=normal"},
     TAction::Error,
     {},
     "tintora: --simulate expects protanopia, deuteranopia, tritanopia or achromatopsia\n"},
    {"a bad background",
     {"--background", "12345"},
     TAction::Error,
     {},
     "tintora: --background expects a colour: RRGGBB, #RRGGBB, #RGB, rgb(R, G, B), hsl(H, S%, L%) or a name\n"},
    {"a level in small letters",
     {"--fix-contrast=aa"},
     TAction::Error,
     {},
     "tintora: --fix-contrast expects AA, AAA or AA-large\n"},
    // Conflicts.
    {"no window without print", {"--no-window"}, TAction::Error, {}, "tintora: --no-window needs --print\n"},
    {"no window, contrast, no print",
     {"--no-window", "--fix-contrast=AA"},
     TAction::Error,
     {},
     "tintora: --no-window needs --print\n"},
    {"no window and pick",
     {"--pick", "--print", "--no-window"},
     TAction::Error,
     {},
     "tintora: --pick needs a display: it cannot go with --no-window\n"},
    {"no window with help", {"--no-window", "--help"}, TAction::Help, {.NoWindow = true}, kUsage},
    // What the options' reader cannot read, in Qt's words, and the usage.
    {"an unknown option", {"--bogus"}, TAction::Error, {}, "tintora: Unknown option 'bogus'.\n" + kUsage},
    {"an unknown letter", {"-x"}, TAction::Error, {}, "tintora: Unknown option 'x'.\n" + kUsage},
    {"letters run together", {"-print"}, TAction::Error, {}, "tintora: Unknown options: p, r, i, n, t.\n" + kUsage},
    {"a letter beside help", {"-hé"}, TAction::Error, {}, "tintora: Unknown option 'é'.\n" + kUsage},
    {"an empty name", {"--=x", "--bogus"}, TAction::Error, {}, "tintora: Unknown options: , bogus.\n" + kUsage},
    {"a value missing", {"--color"}, TAction::Error, {}, "tintora: Missing value after '--color'.\n" + kUsage},
    {"a level missing",
     {"--fix-contrast"},
     TAction::Error,
     {},
     "tintora: Missing value after '--fix-contrast'.\n" + kUsage},
    {"a switch with a value",
     {"--pick=hash"},
     TAction::Error,
     {},
     "tintora: Unexpected value after '--pick'.\n" + kUsage},
    {"a letter with a value", {"-xh=1"}, TAction::Error, {}, "tintora: Unexpected value after '-xh'.\n" + kUsage},
    {"a stray argument", {"foo"}, TAction::Error, {}, "tintora: unexpected argument 'foo'\n" + kUsage},
    {"the format only attached",
     {"--print", "hash"},
     TAction::Error,
     {},
     "tintora: unexpected argument 'hash'\n" + kUsage},
    {"options end at --", {"--", "--help"}, TAction::Error, {}, "tintora: unexpected argument '--help'\n" + kUsage},
    {"a lone dash", {"-"}, TAction::Error, {}, "tintora: unexpected argument '-'\n" + kUsage},
    {"made one line", {"a\nb\x7f"}, TAction::Error, {}, "tintora: unexpected argument 'a?b?'\n" + kUsage},
    {"an unknown option made one line",
     {"--bo\ngus"},
     TAction::Error,
     {},
     "tintora: Unknown option 'bo?gus'.\n" + kUsage},
    {"no abbreviations", {"--col", "3366cc"}, TAction::Error, {}, "tintora: Unknown option 'col'.\n" + kUsage},
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

// Both programs read their options alike.
TEST_P(ParseTest, AsksForWhatTheTableSays) {
    const ParseCase& c = GetParam();
    // The same row serves both programs, so a difference between their parsers fails here.
    for (TCommandLineProgram program : {Qt, Win32}) {
        const TParsedCommandLine line = ParseCommandLineArguments(c.Arguments, program);
        // The remaining checks depend on the action, so a wrong one ends the test for this row,
        // including the program still to come. The message is printed because it tells why the
        // parser refused.
        ASSERT_EQ(line.Action, c.Action) << line.Message;
        // Status 2 is kept for a bad command line; asking for help or the version counts as
        // success.
        EXPECT_EQ(line.ExitStatus(), c.Action == TAction::Error ? 2 : 0);
        if (c.Action == TAction::Error) {
            // Errors are compared in full, with the line break at the end and the usage where it
            // belongs.
            EXPECT_EQ(line.Message, c.Message);
            // Goes on to the other program; a return would leave the second one unchecked for each
            // error row.
            continue;
        }
        // Only the start is compared, since the help after the usage differs between the programs.
        EXPECT_EQ(line.Message.rfind(c.Message, 0), 0u) << line.Message;
        // An empty expected start would match any text, so this line is what makes sure that a
        // plain run says nothing, and that help and version do say something.
        EXPECT_EQ(line.Message.empty(), c.Action == TAction::Run);
        // The values are compared for help and version too: \"--pick --help\" asks for help and
        // still has Pick set.
        EXPECT_EQ(line.StartColor, c.Wanted.StartColor);
        EXPECT_EQ(line.StartBackground, c.Wanted.StartBackground);
        EXPECT_EQ(line.Print, c.Wanted.Print);
        EXPECT_EQ(line.FixContrast, c.Wanted.FixContrast);
        EXPECT_EQ(line.Simulate, c.Wanted.Simulate);
        EXPECT_EQ(line.NoWindow, c.Wanted.NoWindow);
        EXPECT_EQ(line.Pick, c.Wanted.Pick);
    }
}

// Test names may hold only letters, digits and underscores, so other characters become
// underscores: \"help with a pick\" runs as help_with_a_pick. Names have to stay different after
// this change, as GoogleTest refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Cases, ParseTest, ::testing::ValuesIn(kParseCases), [](const auto& info) {
    std::string name;
    // The cast is needed because isalnum is undefined for a negative value, which a plain char can
    // hold.
    for (const char* c = info.param.Name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// Takes the help through the parser, as a user would get it, so the text checked is the one that
// --help gives.
std::string Help(TCommandLineProgram program) { return ParseCommandLineArguments({"--help"}, program).Message; }

// Each program's help names every option it reads, and only what it does.
TEST(CommandLineHelp, ListsEveryOptionOfTheUsage) {
    for (TCommandLineProgram program : {Qt, Win32}) {
        const std::string help = Help(program);
        EXPECT_EQ(help.rfind(kUsage, 0), 0u);
        EXPECT_EQ(help.back(), '\n');
        // The line break and two spaces in front tie each match to an entry of the list; without
        // them the usage line, which names the same options, would satisfy the search. The entry
        // for --fix-contrast ends its line after LEVEL, so it is matched with a line break instead
        // of a space.
        for (const char* option :
             {"\n  -h, --help ", "\n  --version ", "\n  --color CODE ", "\n  --pick ", "\n  --print[=FORMAT] ",
              "\n  --background CODE ", "\n  --fix-contrast LEVEL\n", "\n  --simulate=VISION ", "\n  --no-window "})
            EXPECT_NE(help.find(option), std::string::npos) << option;
        EXPECT_TRUE(help.ends_with("2 for a bad command line.\n"));
        // Walks the lines: line is where one starts and next is the line break that ends it.
        // Because the help ends with a line break, as checked above, each search finds one, and
        // the last step sets line to the size and ends the loop.
        for (std::size_t line = 0, next = 0; line < help.size(); line = next + 1) {
            next = help.find('\n', line);
            // The first line is the usage, which is longer than 80 characters and is left out of
            // the limit.
            if (line > 0) {
                EXPECT_LE(next - line, 80u) << help.substr(line, next - line);
            }
        }
    }
}

// Checks phrases that belong to one program only, in both directions: present in the help of the
// one, absent from the other's.
TEST(CommandLineHelp, TellsWhatTheProgramDoes) {
    const std::string qt = Help(Qt);
    const std::string win32 = Help(Win32);
    // Qt's own options; both pickers' keys.
    EXPECT_NE(qt.find("Qt's own options"), std::string::npos);
    for (const std::string* help : {&qt, &win32}) {
        EXPECT_NE(help->find("Ctrl: fifty"), std::string::npos);
        // The expected text includes the help's own line break and indentation, so wrapping that
        // paragraph differently means changing it here as well.
        EXPECT_NE(help->find("] and [ take\n                    the mean"), std::string::npos);
    }
    EXPECT_NE(qt.find("no display is needed"), std::string::npos);
    EXPECT_NE(qt.find("when a signal ends"), std::string::npos);
    // None of Qt's on Windows; a session's end ends it there.
    for (const char* absent : {"Qt", "-platform", "display", "signal"})
        EXPECT_EQ(win32.find(absent), std::string::npos) << absent;
    // This phrase also spans a line break of the help and depends on how the text is wrapped.
    EXPECT_NE(win32.find("ends with the\n                    session."), std::string::npos);
}

// The translations: a lookup that marks every text it is asked for, with
// its context.
std::string Marked(const char* context, const char* source) { return std::string("[") + context + "]" + source; }
// Gives each text back as it is, for tests that expect the plain English message without a context
// mark.
std::string Untranslated(const char*, const char* source) { return source; }
// One that puts the values in another order, as a language may.
std::string Reordered(const char*, const char* source) {
    // The placeholders stand for the level, the ratio and the background, in that order; here the
    // background is moved to the front. Other texts pass through unchanged.
    if (std::string(source).starts_with("tintora: no colour")) return "%3 / %1 / %2\n";
    return source;
}

// One print: the arguments, the colour and letter case it starts from, and the two texts and the
// status it has to end with. Status 1 goes with an error text in these rows, and 0 with an output.
struct OutcomeCase {
    const char* Name;
    std::vector<std::string> Arguments;
    // Red is in the high byte here, the reverse of the TColor values in the parse table.
    std::uint32_t Edited;  // RRGGBB
    bool LowerCase;
    std::string Output;
    // Expected with the mark of the lookup: \"[main]\" in front shows that the message was looked
    // up for translation, under that context.
    std::string Error;
    int Status;
};

// 4A90E2 on white at AA is 3C76CD (the published example of the model's
// tests); red as a protanope sees it is 6D5F00; nothing reaches AAA against
// 808080. Every colour reaches AA against some colour (black or white give
// 4.5:1 on any background), so only AAA can find none.
const OutcomeCase kOutcomeCases[] = {
    {"the code", {"--print"}, 0x3366CC, false, "3366CC\n", "", 0},
    {"the code in lower case", {"--print"}, 0x3366CC, true, "3366cc\n", "", 0},
    {"hash", {"--print=hash"}, 0xFF00AA, true, "#ff00aa\n", "", 0},
    {"rgb", {"--print=rgb"}, 0x3366CC, false, "rgb(51, 102, 204)\n", "", 0},
    {"hsl", {"--print=hsl"}, 0x3A7BD5, false, "hsl(215, 65%, 53%)\n", "", 0},
    {"oklch", {"--print=oklch"}, 0xFF0000, false, "oklch(62.796% 0.25768 29.234)\n", "", 0},
    {"name", {"--print=name"}, 0x6495ED, false, "cornflowerblue\n", "", 0},
    {"a background alone changes nothing", {"--background", "808080", "--print"}, 0x4A90E2, false, "4A90E2\n", "", 0},
    {"fixed to AA", {"--fix-contrast=AA", "--print=hash"}, 0x4A90E2, false, "#3C76CD\n", "", 0},
    {"passing as it is", {"--fix-contrast=AAA", "--print"}, 0x000000, false, "000000\n", "", 0},
    {"AA-large on black",
     {"--fix-contrast=AA-large", "--background", "black", "--print"},
     0xFFFFFF,
     false,
     "FFFFFF\n",
     "",
     0},
    {"protanopia", {"--simulate=protanopia", "--print"}, 0xFF0000, false, "6D5F00\n", "", 0},
    {"achromatopsia", {"--simulate=achromatopsia", "--print=rgb"}, 0xFF0000, false, "rgb(127, 127, 127)\n", "", 0},
    {"no colour reaches AAA",
     {"--fix-contrast=AAA", "--background", "808080", "--print"},
     0x4A90E2,
     false,
     "",
     "[main]tintora: no colour reaches AAA (7:1) against #808080\n",
     1},
    // AA5555 has a luminance of 0.157 by WCAG's formula: 4.14:1 against black,
    // 5.07:1 against white.
    {"the background in the code's case",
     {"--fix-contrast=AAA", "--background", "#AA5555", "--print"},
     0x808080,
     true,
     "",
     "[main]tintora: no colour reaches AAA (7:1) against #aa5555\n",
     1},
};

class OutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeTest, PrintsAndEndsAsTheTableSays) {
    const OutcomeCase& c = GetParam();
    // One program is enough here, since the parse tests hold both to the same results.
    const TParsedCommandLine line = ParseCommandLineArguments(c.Arguments, Win32);
    // A row whose arguments do not parse to a run has no print to compare, so the test stops with
    // the parser's message.
    ASSERT_EQ(line.Action, TAction::Run) << line.Message;
    // Splits the number from the top byte down: 0x3366CC gives 51, 102 and 204, the values the rgb
    // row expects.
    const TRGBValue edited{static_cast<int>(c.Edited >> 16), static_cast<int>((c.Edited >> 8) & 0xFF),
                           static_cast<int>(c.Edited & 0xFF)};
    const TPrintOutcome outcome = PrintOutcome(line, edited, c.LowerCase, Marked);
    EXPECT_EQ(outcome.Output, c.Output);
    EXPECT_EQ(outcome.Error, c.Error);
    EXPECT_EQ(outcome.Status, c.Status);
    // A pick that picked the colour ends the same.
    const TPrintOutcome picked = PickOutcome(line, edited, c.LowerCase, "", Marked);
    // With a colour picked and no reason for a failure, the pick has to give the same output,
    // error and status as the plain print.
    EXPECT_EQ(picked.Output, c.Output);
    EXPECT_EQ(picked.Error, c.Error);
    EXPECT_EQ(picked.Status, c.Status);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutcomeTest, ::testing::ValuesIn(kOutcomeCases), [](const auto& info) {
    // The same naming rule as for the parse cases, so names in this table also have to differ in
    // more than punctuation.
    std::string name;
    for (const char* c = info.param.Name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST(CommandLineOutcome, TheTranslationMayReorderTheValues) {
    // 808080 has a luminance of about 0.216, so white reaches 3.9:1 and black 5.3:1 against it.
    // Both are below the 7:1 of AAA, which forces the message with all three values.
    const TParsedCommandLine line =
        ParseCommandLineArguments({"--fix-contrast=AAA", "--background", "808080", "--print"}, Qt);
    // A message put together in a fixed order would fail here; the values have to be filled in by
    // their numbers after the lookup.
    EXPECT_EQ(PrintOutcome(line, {0x4A, 0x90, 0xE2}, false, Reordered).Error, "#808080 / AAA / 7\n");
}

// --pick --print that picked nothing: nothing printed, status 1, and why
// when no picker could be made.
TEST(CommandLineOutcome, APickOfNothingEndsWithStatusOne) {
    const TParsedCommandLine line = ParseCommandLineArguments({"--pick", "--print"}, Win32);
    // No colour and an empty reason mean that the user cancelled: there is nothing to explain, and
    // only the status tells the caller.
    const TPrintOutcome cancelled = PickOutcome(line, std::nullopt, false, "", Untranslated);
    EXPECT_EQ(cancelled.Output, "");
    EXPECT_EQ(cancelled.Error, "");
    EXPECT_EQ(cancelled.Status, 1);
    // The reason comes without a prefix or line break; the outcome adds both.
    const TPrintOutcome failed = PickOutcome(line, std::nullopt, false, "the screen cannot be read", Untranslated);
    EXPECT_EQ(failed.Output, "");
    EXPECT_EQ(failed.Error, "tintora: the screen cannot be read\n");
    EXPECT_EQ(failed.Status, 1);
}

TEST(CommandLineOutcome, OutputThatCannotBeWrittenSaysWhy) {
    // The mark comes before the whole message, so the sentence is looked up as one text, while the
    // reason is passed through as given.
    EXPECT_EQ(CannotWriteOutput("error 232", Marked), "[main]tintora: cannot write to standard output: error 232\n");
}

// The names of the levels and visions read back, and only those.
TEST(CommandLineNames, LevelsAndVisionsReadBack) {
    // Writes each level as text and reads it back, so the two functions have to change together
    // when a level is added or renamed.
    for (TContrastLevel level : {TContrastLevel::AA, TContrastLevel::AAA, TContrastLevel::AALarge})
        EXPECT_EQ(ContrastLevelNamed(ContrastLevelText(level)), level);
    // The name has a hyphen, as in --fix-contrast=AA-large; the spelling with a space is not read.
    EXPECT_EQ(ContrastLevelNamed("AA large"), std::nullopt);
    EXPECT_EQ(ContrastLevelNamed(""), std::nullopt);
    EXPECT_EQ(SimulationNamed("protanopia"), TVision::Protanopia);
    // Normal is a value of TVision but not a simulation one can ask for, which is why
    // --simulate=normal is an error. The next line shows that capitals matter.
    EXPECT_EQ(SimulationNamed("normal"), std::nullopt);
    EXPECT_EQ(SimulationNamed("Protanopia"), std::nullopt);
}

// With no background given there is still one to measure contrast against. The given one also
// checks the byte order: #123456 has to come back as red 0x12, green 0x34 and blue 0x56, although
// a TColor holds red in the low byte.
TEST(CommandLineContrast, BackgroundIsWhiteUnlessGiven) {
    const TRGBValue white{255, 255, 255};
    const TRGBValue given{0x12, 0x34, 0x56};
    EXPECT_EQ(ContrastBackground(ParseCommandLineArguments({}, Win32)), white);
    EXPECT_EQ(ContrastBackground(ParseCommandLineArguments({"--background", "#123456"}, Win32)), given);
}

}  // namespace
