// The colour's name: every CSS named colour names itself (an alias its
// chosen spelling), and colours near one take its name.

#include "model/ColorName.h"
#include "CaseNames.h"
#include "model/ColorText.h"
#include "model/DeltaE2000.h"
#include "model/OKLab.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

TRGBValue Hex(std::uint32_t rgb) {
    return {static_cast<std::int32_t>(rgb >> 16), static_cast<std::int32_t>((rgb >> 8) & 0xFF),
            static_cast<std::int32_t>(rgb & 0xFF)};
}

// The names that share a colour with another, and the one that is given.
const std::map<std::string, std::string> kAliases{
    {"cyan", "aqua"},
    {"magenta", "fuchsia"},
    {"grey", "gray"},
    {"darkgrey", "darkgray"},
    {"darkslategrey", "darkslategray"},
    {"dimgrey", "dimgray"},
    {"lightgrey", "lightgray"},
    {"lightslategrey", "lightslategray"},
    {"slategrey", "slategray"},
};

TEST(ColorName, EveryNamedColourNamesItself) {
    ASSERT_EQ(NamedColorCount(), 148u);
    int aliases = 0;
    for (std::size_t i = 0; i < NamedColorCount(); ++i) {
        const std::string name(NamedColorName(i));
        const auto alias = kAliases.find(name);
        const std::string expected = alias == kAliases.end() ? name : alias->second;
        aliases += alias != kAliases.end();
        EXPECT_EQ(NearestColorName(*ParseColorText(name)), expected);
    }
    EXPECT_EQ(aliases, static_cast<int>(kAliases.size()));
}

struct NearCase {
    std::uint32_t rgb;
    const char* name;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << std::hex << c.rgb << ' ' << c.name; }

class NearestName : public ::testing::TestWithParam<NearCase> {};

TEST_P(NearestName, OfANearbyColour) { EXPECT_EQ(NearestColorName(Hex(GetParam().rgb)), GetParam().name); }

// One step from a named colour on one channel, far from every other name.
INSTANTIATE_TEST_SUITE_P(Table, NearestName,
                         ::testing::Values(NearCase{0x6495EE, "cornflowerblue"}, NearCase{0xFE0000, "red"},
                                           NearCase{0x010101, "black"}, NearCase{0x663398, "rebeccapurple"},
                                           NearCase{0x00FFFE, "aqua"}, NearCase{0x7F7F7F, "gray"}),
                         testsupport::TPrintedCaseName());

// The search passes names over by a bound on their lightness alone; over a
// grid of the cube (each component 0, 15, ... 255, both ends of every
// channel included) it gives what comparing every name gives: the first of
// the nearest.
TEST(ColorName, TheSameAsComparingEveryName) {
    std::vector<TLab> labs;
    for (std::size_t i = 0; i < NamedColorCount(); ++i)
        labs.push_back(LabOf(LinearRGBOf(*ParseColorText(NamedColorName(i)))));
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                const TLab lab = LabOf(LinearRGBOf({r, g, b}));
                std::size_t best = 0;
                for (std::size_t i = 1; i < labs.size(); ++i)
                    if (DeltaE2000(lab, labs[i]) < DeltaE2000(lab, labs[best])) best = i;
                ASSERT_EQ(NearestColorName({r, g, b}), NamedColorName(best)) << r << " " << g << " " << b;
            }
}

}  // namespace
