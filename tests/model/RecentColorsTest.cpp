// The recent colours: a table of additions and the list each leaves, and the
// list read back from the settings.

#include "model/RecentColors.h"
#include "model/ColorText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A list as "AAAAAA BBBBBB ...", newest first.
std::string Codes(const std::vector<TRGBValue>& items) {
    // An empty list gives an empty string, which is what the "nothing" row expects.
    std::string text;
    // The space goes in front of each code but the first, since text is still empty only then; no
    // trailing space is left to upset the comparison.
    for (const TRGBValue& rgb : items) text += (text.empty() ? "" : " ") + RGBText(rgb);
    return text;
}

// One level in all three components lets a row name a colour by a single number: level 1 reads as
// "010101".
TRGBValue Grey(int level) { return {level, level, level}; }

struct AddCase {
    const char* name;
    std::vector<int> added;  // grey levels, in the order added
    const char* list;
};

const AddCase kAddCases[] = {
    {"nothing", {}, ""},
    {"one", {1}, "010101"},
    {"newest first", {1, 2, 3}, "030303 020202 010101"},
    {"a repeat moves to the front", {1, 2, 3, 1}, "010101 030303 020202"},
    {"the newest again changes nothing", {1, 2, 2, 2}, "020202 010101"},
    {"eight kept", {1, 2, 3, 4, 5, 6, 7, 8}, "080808 070707 060606 050505 040404 030303 020202 010101"},
    {"the oldest beyond eight goes",
     {1, 2, 3, 4, 5, 6, 7, 8, 9},
     "090909 080808 070707 060606 050505 040404 030303 020202"},
    {"a repeat of the oldest keeps the rest",
     {1, 2, 3, 4, 5, 6, 7, 8, 1},
     "010101 080808 070707 060606 050505 040404 030303 020202"},
};

TEST(RecentColors, Additions) {
    // Each row starts from a new list, so rows cannot affect one another.
    for (const AddCase& c : kAddCases) {
        TRecentColors recent;
        for (int level : c.added) recent.Add(Grey(level));
        EXPECT_EQ(Codes(recent.Items()), c.list) << c.name;
        EXPECT_EQ(recent.Empty(), c.added.empty()) << c.name;
        // The first row adds nothing, so clearing an already empty list is covered too.
        recent.Clear();
        EXPECT_TRUE(recent.Empty()) << c.name;
    }
}

// Assign takes its list newest first, the reverse of repeated Add calls. Of the ten colours given,
// the second Grey(1) is dropped as a repeat, nine remain, and the limit of eight cuts off Grey(9).
TEST(RecentColors, AssignDropsRepeatsAndExcess) {
    TRecentColors recent;
    // This colour must be gone afterwards: Assign replaces the list and does not add to it.
    recent.Add(Grey(0xAA));
    recent.Assign({Grey(1), Grey(2), Grey(1), Grey(3), Grey(4), Grey(5), Grey(6), Grey(7), Grey(8), Grey(9)});
    EXPECT_EQ(Codes(recent.Items()), "010101 020202 030303 040404 050505 060606 070707 080808");
    recent.Assign({});
    EXPECT_TRUE(recent.Empty());
}

}  // namespace
