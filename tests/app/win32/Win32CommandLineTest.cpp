// The Windows program's command line as a table of arguments.

#include "app/win32/Win32CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TAction = TWin32CommandLine::TAction;

// One row pairs the arguments with the result expected from them. The fields are filled by
// position, so a new field has to be added to each row in the same place.
struct CommandLineCase {
    const char* Name;
    std::vector<std::string> Arguments;
    TAction Action;
    std::optional<TColor> StartColor;
    TPrintFormat Print;
    // An empty string here fits whatever message the parser gives; the text counts only in rows
    // that spell some of it.
    const char* MessageStart;  // what the message begins with
};

// Colours are typed red first and expected red last: 3A7BD5 becomes 0xD57B3A, and rebeccapurple,
// which is 663399, becomes 0x993366.
const CommandLineCase kCases[] = {
    {"nothing runs the window", {}, TAction::Run, std::nullopt, TPrintFormat::None, ""},
    {"help", {"--help"}, TAction::Help, std::nullopt, TPrintFormat::None, "Usage: tintora [--help]"},
    {"short help", {"-h"}, TAction::Help, std::nullopt, TPrintFormat::None, "Usage: tintora [--help]"},
    {"help before version", {"--version", "--help"}, TAction::Help, std::nullopt, TPrintFormat::None, "Usage:"},
    {"version", {"--version"}, TAction::Version, std::nullopt, TPrintFormat::None, "Tintora " TINTORA_VERSION "\n"},
    // TColor is 0x00BBGGRR.
    {"a code", {"--color", "3A7BD5"}, TAction::Run, 0xD57B3A, TPrintFormat::None, ""},
    {"attached, a name", {"--color=rebeccapurple"}, TAction::Run, 0x993366, TPrintFormat::None, ""},
    {"print alone prints the code", {"--print"}, TAction::Run, std::nullopt, TPrintFormat::Code, ""},
    {"print as hash", {"--print=hash"}, TAction::Run, std::nullopt, TPrintFormat::Hash, ""},
    {"print as oklch", {"--print=oklch"}, TAction::Run, std::nullopt, TPrintFormat::Oklch, ""},
    {"no colour",
     {"--color", "nothing"},
     TAction::Error,
     std::nullopt,
     TPrintFormat::None,
     "tintora: --color expects a colour"},
    {"a colour missing",
     {"--color"},
     TAction::Error,
     std::nullopt,
     TPrintFormat::None,
     "tintora: option '--color' needs a value\n"},
    {"an unknown format",
     {"--print=xyz"},
     TAction::Error,
     std::nullopt,
     TPrintFormat::None,
     "tintora: --print expects code"},
    {"the format only attached",
     {"--print", "hash"},
     TAction::Error,
     std::nullopt,
     TPrintFormat::None,
     "tintora: unexpected argument 'hash'"},
    {"an unknown option, made one line",
     {"--bo\ngus"},
     TAction::Error,
     std::nullopt,
     TPrintFormat::None,
     "tintora: unknown option '--bo?gus'\nUsage:"},
};

class Win32CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(Win32CommandLineTest, ParsesAsTheTableSays) {
    const CommandLineCase& c = GetParam();
    const TWin32CommandLine line = ParseWin32CommandLine(c.Arguments);
    EXPECT_EQ(line.Action, c.Action);
    EXPECT_EQ(line.StartColor, c.StartColor);
    EXPECT_EQ(line.Print, c.Print);
    // Searching backwards from position 0 can match only at the start, so the result is 0 for a
    // message that begins with the text and npos otherwise.
    EXPECT_EQ(line.Message.rfind(c.MessageStart, 0), 0u) << line.Message;
    EXPECT_EQ(line.ExitStatus(), c.Action == TAction::Error ? 2 : 0);
    // Calling back() on an empty string is undefined, and a run may leave no message.
    if (!line.Message.empty()) {
        EXPECT_EQ(line.Message.back(), '\n');
    }
}

// GoogleTest takes only letters, digits and underscores in a test's name, and the rows' names have
// spaces and commas. The index is used instead, so a row inserted in the middle renumbers the
// cases after it.
INSTANTIATE_TEST_SUITE_P(Cases, Win32CommandLineTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
