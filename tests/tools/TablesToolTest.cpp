// build/tintora-tables: the usage error, and both tables byte for byte
// against the model's conversions.

#include "SweepSupport.h"
#include "model/ColorConvert.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Exit status and standard output of the tool with one argument line.
struct RunResult {
    // Stays -1 when popen fails or the shell does not exit normally.
    int Status = -1;
    std::vector<unsigned char> Output;
};

RunResult RunTool(const std::string& arguments) {
    RunResult result;
    // The quotes protect the path only. The shell splits the arguments, so "rgb2hsv hsv2rgb"
    // arrives as two and "" as none.
    const std::string command = std::string("'") + TINTORA_TABLES_PATH + "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    unsigned char buffer[1 << 16];
    std::size_t n;
    // Read to the end before pclose: closing the pipe early could end the tool with SIGPIPE and
    // spoil its status.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.Output.insert(result.Output.end(), buffer, buffer + n);
    const int status = pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Low byte first. The cast through int16_t restores the sign: FF FF reads as -1, 68 01 as 360.
std::int32_t Read16(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

TEST(TablesTool, BadArgumentsGiveStatus2) {
    for (const char* arguments : {"", "rgb", "RGB2HSV", "rgb2hsv hsv2rgb", "--help"}) {
        const RunResult r = RunTool(arguments);
        EXPECT_EQ(r.Status, 2) << arguments;
        EXPECT_TRUE(r.Output.empty()) << arguments;
    }
}

TEST(TablesTool, RGBToHSVTable) {
    const RunResult r = RunTool("rgb2hsv");
    ASSERT_EQ(r.Status, 0);
    // Three 16-bit values make six bytes a record. A short output has to stop the test here, as
    // Read16 does not check its index.
    ASSERT_EQ(r.Output.size(), 16777216u * 6);
    Mismatches mismatches;
    std::size_t at = 0;
    ForEveryRGB([&](const TRGBValue& in) {
        THSVValue expected;
        RGBToHSV(in, expected);
        const THSVValue got{Read16(r.Output, at), Read16(r.Output, at + 2), Read16(r.Output, at + 4)};
        if (!(got == expected)) mismatches.Add(in, got, expected);
        // Records carry no key; they are matched by position alone, so the tool must write them in
        // the order ForEveryRGB visits the colours.
        at += 6;
    });
    EXPECT_EQ(mismatches.Count, 0);
}

TEST(TablesTool, HSVToRGBTable) {
    const RunResult r = RunTool("hsv2rgb");
    ASSERT_EQ(r.Status, 0);
    ASSERT_EQ(r.Output.size(), 14584761u * 6);
    Mismatches mismatches;
    std::size_t at = 0;
    ForEveryHSV([&](const THSVValue& in) {
        TRGBValue expected;
        HSVToRGB(in, expected);
        const TRGBValue got{Read16(r.Output, at), Read16(r.Output, at + 2), Read16(r.Output, at + 4)};
        if (!(got == expected)) mismatches.Add(in, got, expected);
        at += 6;
    });
    EXPECT_EQ(mismatches.Count, 0);
}

}  // namespace
