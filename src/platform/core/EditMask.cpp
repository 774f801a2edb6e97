#include "platform/core/EditMask.h"

#include <cctype>
#include <cstddef>
#include <vector>

namespace {

bool IsPositionChar(char c) {
    switch (c) {
        case '9':
        case '0':
        case '#':
        case 'a':
        case 'A':
        case 'l':
        case 'L':
        case 'c':
        case 'C': return true;
        default: return false;
    }
}

enum class TCaseRule { Keep, Upper, Lower };

// One element of the mask proper: a position (with the letter case the
// directives before it ask for) or a literal character.
struct TMaskItem {
    bool Literal;
    char Character;  // the literal's character
    TCaseRule CaseRule;
};

struct TParsedMask {
    std::vector<TMaskItem> Items;
    bool RightAlign = false;     // "!"
    bool LiteralsInText = true;  // field 2 is not "0"
    char Blank = '_';            // field 3
};

TParsedMask Parse(const std::string& editMask) {
    TParsedMask m;
    // The mask proper ends at the first ';' that no '\' escapes.
    std::size_t i = 0;
    TCaseRule rule = TCaseRule::Keep;
    for (; i < editMask.size(); ++i) {
        const char c = editMask[i];
        if (c == ';') break;
        if (c == '\\' && i + 1 < editMask.size()) {
            m.Items.push_back({true, editMask[++i], TCaseRule::Keep});
        } else if (c == '!') {
            m.RightAlign = true;
        } else if (c == '<' && i + 1 < editMask.size() && editMask[i + 1] == '>') {
            rule = TCaseRule::Keep;
            ++i;
        } else if (c == '>') {
            rule = TCaseRule::Upper;
        } else if (c == '<') {
            rule = TCaseRule::Lower;
        } else if (IsPositionChar(c)) {
            m.Items.push_back({false, 0, rule});
        } else {
            m.Items.push_back({true, c, TCaseRule::Keep});
        }
    }
    if (i < editMask.size()) {  // at the first separator
        const std::size_t second = editMask.find(';', i + 1);
        const std::string saveField =
            editMask.substr(i + 1, second == std::string::npos ? std::string::npos : second - i - 1);
        m.LiteralsInText = saveField != "0";
        if (second != std::string::npos && second + 1 < editMask.size()) m.Blank = editMask[second + 1];
    }
    return m;
}

char ApplyCase(char c, TCaseRule rule) {
    const auto u = static_cast<unsigned char>(c);
    if (rule == TCaseRule::Upper) return static_cast<char>(std::toupper(u));
    if (rule == TCaseRule::Lower) return static_cast<char>(std::tolower(u));
    return c;
}

// Fits one part of the text to a section of `size` positions: a short part
// gets blanks on the side the alignment leaves empty, a long one keeps the
// characters on the aligned side.
std::string Fit(const std::string& part, std::size_t size, bool rightAlign, char blank) {
    if (part.size() >= size) return rightAlign ? part.substr(part.size() - size) : part.substr(0, size);
    const std::string pad(size - part.size(), blank);
    return rightAlign ? pad + part : part + pad;
}

// Literals not part of the text: the characters fill the positions from the
// aligned side, literals stay at their places. A text longer than the
// positions is shown whole, the extra characters outside the mask.
std::string FormatWithoutLiterals(const TParsedMask& m, const std::string& text) {
    std::size_t positions = 0;
    for (const TMaskItem& item : m.Items)
        if (!item.Literal) ++positions;
    const std::size_t extra = text.size() > positions ? text.size() - positions : 0;
    const std::string fitted = Fit(text, positions, m.RightAlign, m.Blank);  // exactly `positions` long
    std::string out;
    std::size_t next = 0;
    for (const TMaskItem& item : m.Items) {
        if (item.Literal) {
            out += item.Character;
        } else {
            out += ApplyCase(fitted[next++], item.CaseRule);
        }
    }
    if (extra > 0) {
        if (m.RightAlign)
            out.insert(0, text.substr(0, extra));
        else
            out += text.substr(text.size() - extra);
    }
    return out;
}

// Literals part of the text: the text is cut at the literals' characters,
// each part fitted to the section of positions in front of its literal.
std::string FormatWithLiterals(const TParsedMask& m, const std::string& text) {
    // The sections of positions between literals and the literal ending each.
    std::vector<std::size_t> sectionSizes(1, 0);
    std::vector<char> literals;
    for (const TMaskItem& item : m.Items) {
        if (item.Literal) {
            literals.push_back(item.Character);
            sectionSizes.push_back(0);
        } else {
            ++sectionSizes.back();
        }
    }

    std::vector<std::string> parts;
    std::string rest = text;
    std::size_t placed = 0;  // end of the part of `rest` already placed
    for (char literal : literals) {
        const std::size_t at = rest.find(literal, placed);
        if (at == std::string::npos) {
            // The literal is added at the end; all that is left forms the part.
            parts.push_back(rest.substr(placed));
            rest += literal;
            placed = rest.size();
        } else {
            parts.push_back(rest.substr(placed, at - placed));
            placed = at + 1;
        }
    }
    parts.push_back(rest.substr(placed));

    std::string out;
    std::size_t item = 0;
    for (std::size_t s = 0; s < sectionSizes.size(); ++s) {
        const std::string fitted = Fit(parts[s], sectionSizes[s], m.RightAlign, m.Blank);
        for (char c : fitted) {
            out += c == ' ' ? m.Blank : ApplyCase(c, m.Items[item].CaseRule);
            ++item;
        }
        if (s < literals.size()) {
            out += literals[s];
            ++item;
        }
    }
    return out;
}

}  // namespace

std::string FormatMaskText(const std::string& editMask, const std::string& text) {
    if (editMask.empty()) return text;
    const TParsedMask m = Parse(editMask);
    return m.LiteralsInText ? FormatWithLiterals(m, text) : FormatWithoutLiterals(m, text);
}
