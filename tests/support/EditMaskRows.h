#pragma once
// The edit-mask rows: a mask, a text written into a field with it, and what
// the field shows. The core formatting is tested on them, and the field
// control shows every row the same.

#include <ostream>
#include <string>

namespace testsupport {

struct TMaskRow {
    const char* Mask;
    std::string Text;
    std::string Shown;
};

inline void PrintTo(const TMaskRow& row, std::ostream* os) {
    *os << '"' << row.Mask << "\" with \"" << row.Text << '"';
}

// The masks of the window's number fields and code field, with every text
// the window writes into them and the texts the layout stores.
inline const TMaskRow kWindowFieldMasks[] = {
    // Hue: digits right-aligned, blanks are spaces, no literals.
    {"!99999;0; ", "0", "    0"},
    {"!99999;0; ", "360", "  360"},
    {"!99999;0; ", "", "     "},
    // Saturation and value: the full stop is a literal part of the text.
    {"!999.9;1;0", "0", "000.0"},
    {"!999.9;1;0", "0.5", "000.5"},
    {"!999.9;1;0", "37.5", "037.5"},
    {"!999.9;1;0", "100", "100.0"},
    {"!999.9;1;0", "99.5", "099.5"},
    {"!999.9;1;0", "   . ", "000.0"},
    // R, G, B in decimal or hexadecimal.
    {"!aaaaa;1; ", "255", "  255"},
    {"!aaaaa;1; ", "FF", "   FF"},
    {"!aaaaa;1; ", "0", "    0"},
    {"!aaaaa;1; ", "     ", "     "},
    // The code field.
    {"!aaaaaa;1;0", "FF8000", "FF8000"},
    {"!aaaaaa;1;0", "ff8000", "ff8000"},
    {"!aaaaaa;1;0", "      ", "000000"},
    {"!aaaaaa;1;0", "80", "000080"},
};

// The rules beyond the window's texts.
inline const TMaskRow kMaskRules[] = {
    // A part longer than its section keeps its last characters.
    {"!999.9;1;0", "12345.67", "345.7"},
    {"!aaaaa;1; ", "1234567", "34567"},
    // Without the literals in the text, a long text is shown whole.
    {"!99999;0; ", "1234567", "1234567"},
    // Literals put in by the field when the text holds positions only.
    {"!999.9;0;_", "375", "_37.5"},
    // Without "!" the empty positions fall at the right end.
    {"999.9;1;_", "5.2", "5__.2"},
    {"99999;0;_", "42", "42___"},
    // A literal missing from the text is added at its end: the whole text
    // is the part in front of it.
    {"!99-99;1;_", "7", "_7-__"},
    {"!99-99;1;_", "1-2", "_1-_2"},
    // Spaces of the text become the blank, the literal's own place excepted.
    {"!99 99;1;*", "1 2", "*1 *2"},
    // Case directives.
    {"!>aaa;1; ", "abc", "ABC"},
    {"!<aaa;1; ", "ABC", "abc"},
    // An escaped separator is a literal.
    {"!9\\;9;1;_", "1;2", "1;2"},
    // Default blank is '_' and default keeps literals in the text.
    {"!999", "7", "__7"},
    // No mask: the text as written.
    {"", "abc", "abc"},
};

}  // namespace testsupport
