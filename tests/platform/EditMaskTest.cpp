#include <gtest/gtest.h>

#include <string>

#include "platform/EditMask.h"

namespace {

struct MaskCase {
    const char* mask;
    std::string text;
    std::string shown;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << '"' << c.mask << "\" with \"" << c.text << '"';
}

class MaskTable : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskTable, ShowsTheFormattedText) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(FormatMaskText(c.mask, c.text), c.shown);
}

// The masks of the window's number fields and code field, with every text
// the window writes into them and the texts the layout stores.
INSTANTIATE_TEST_SUITE_P(WindowFields, MaskTable, ::testing::Values(
    // Hue: digits right-aligned, blanks are spaces, no literals.
    MaskCase{"!99999;0; ", "0", "    0"},
    MaskCase{"!99999;0; ", "360", "  360"},
    MaskCase{"!99999;0; ", "", "     "},
    // Saturation and value: the full stop is a literal part of the text.
    MaskCase{"!999.9;1;0", "0", "000.0"},
    MaskCase{"!999.9;1;0", "0.5", "000.5"},
    MaskCase{"!999.9;1;0", "37.5", "037.5"},
    MaskCase{"!999.9;1;0", "100", "100.0"},
    MaskCase{"!999.9;1;0", "99.5", "099.5"},
    MaskCase{"!999.9;1;0", "   . ", "000.0"},
    // R, G, B in decimal or hexadecimal.
    MaskCase{"!aaaaa;1; ", "255", "  255"},
    MaskCase{"!aaaaa;1; ", "FF", "   FF"},
    MaskCase{"!aaaaa;1; ", "0", "    0"},
    MaskCase{"!aaaaa;1; ", "     ", "     "},
    // The code field.
    MaskCase{"!aaaaaa;1;0", "FF8000", "FF8000"},
    MaskCase{"!aaaaaa;1;0", "ff8000", "ff8000"},
    MaskCase{"!aaaaaa;1;0", "      ", "000000"},
    MaskCase{"!aaaaaa;1;0", "80", "000080"}));

// The rules beyond the window's texts.
INSTANTIATE_TEST_SUITE_P(Rules, MaskTable, ::testing::Values(
    // A part longer than its section keeps its last characters.
    MaskCase{"!999.9;1;0", "12345.67", "345.7"},
    MaskCase{"!aaaaa;1; ", "1234567", "34567"},
    // Without the literals in the text, a long text is shown whole.
    MaskCase{"!99999;0; ", "1234567", "1234567"},
    // Literals put in by the field when the text holds positions only.
    MaskCase{"!999.9;0;_", "375", "_37.5"},
    // Without "!" the empty positions fall at the right end.
    MaskCase{"999.9;1;_", "5.2", "5__.2"},
    MaskCase{"99999;0;_", "42", "42___"},
    // A literal missing from the text is added at its end: the whole text
    // is the part in front of it.
    MaskCase{"!99-99;1;_", "7", "_7-__"},
    MaskCase{"!99-99;1;_", "1-2", "_1-_2"},
    // Spaces of the text become the blank, the literal's own place excepted.
    MaskCase{"!99 99;1;*", "1 2", "*1 *2"},
    // Case directives.
    MaskCase{"!>aaa;1; ", "abc", "ABC"},
    MaskCase{"!<aaa;1; ", "ABC", "abc"},
    // An escaped separator is a literal.
    MaskCase{"!9\\;9;1;_", "1;2", "1;2"},
    // Default blank is '_' and default keeps literals in the text.
    MaskCase{"!999", "7", "__7"},
    // No mask: the text as written.
    MaskCase{"", "abc", "abc"}));

}  // namespace
