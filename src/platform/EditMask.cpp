#include "platform/EditMask.h"

#include <cctype>
#include <cstddef>
#include <vector>

namespace {

bool IsPositionChar(char c) {
    switch (c) {
    case '9': case '0': case '#':
    case 'a': case 'A': case 'l': case 'L': case 'c': case 'C':
        return true;
    default:
        return false;
    }
}

enum class CaseRule { Keep, Upper, Lower };

// One element of the mask proper: a position (with the letter case the
// directives before it ask for) or a literal character.
struct MaskItem {
    bool literal;
    char ch;  // the literal's character
    CaseRule caseRule;
};

struct ParsedMask {
    std::vector<MaskItem> items;
    bool rightAlign = false;      // "!"
    bool literalsInText = true;   // field 2 is not "0"
    char blank = '_';             // field 3
};

ParsedMask Parse(const std::string& editMask) {
    ParsedMask m;
    // The mask proper ends at the first ';' that no '\' escapes.
    std::size_t i = 0;
    CaseRule rule = CaseRule::Keep;
    for (; i < editMask.size(); ++i) {
        const char c = editMask[i];
        if (c == ';') break;
        if (c == '\\' && i + 1 < editMask.size()) {
            m.items.push_back({true, editMask[++i], CaseRule::Keep});
        } else if (c == '!') {
            m.rightAlign = true;
        } else if (c == '<' && i + 1 < editMask.size() && editMask[i + 1] == '>') {
            rule = CaseRule::Keep;
            ++i;
        } else if (c == '>') {
            rule = CaseRule::Upper;
        } else if (c == '<') {
            rule = CaseRule::Lower;
        } else if (IsPositionChar(c)) {
            m.items.push_back({false, 0, rule});
        } else {
            m.items.push_back({true, c, CaseRule::Keep});
        }
    }
    if (i < editMask.size()) {  // at the first separator
        const std::size_t second = editMask.find(';', i + 1);
        const std::string saveField =
            editMask.substr(i + 1, second == std::string::npos ? std::string::npos : second - i - 1);
        m.literalsInText = saveField != "0";
        if (second != std::string::npos && second + 1 < editMask.size())
            m.blank = editMask[second + 1];
    }
    return m;
}

char ApplyCase(char c, CaseRule rule) {
    const auto u = static_cast<unsigned char>(c);
    if (rule == CaseRule::Upper) return static_cast<char>(std::toupper(u));
    if (rule == CaseRule::Lower) return static_cast<char>(std::tolower(u));
    return c;
}

// Fits one part of the text to a section of `size` positions: a short part
// gets blanks on the side the alignment leaves empty, a long one keeps the
// characters on the aligned side.
std::string Fit(const std::string& part, std::size_t size, bool rightAlign, char blank) {
    if (part.size() >= size)
        return rightAlign ? part.substr(part.size() - size) : part.substr(0, size);
    const std::string pad(size - part.size(), blank);
    return rightAlign ? pad + part : part + pad;
}

// Literals not part of the text: the characters fill the positions from the
// aligned side, literals stay at their places. A text longer than the
// positions is shown whole, the extra characters outside the mask.
std::string FormatWithoutLiterals(const ParsedMask& m, const std::string& text) {
    std::size_t positions = 0;
    for (const MaskItem& item : m.items)
        if (!item.literal) ++positions;
    const std::size_t extra = text.size() > positions ? text.size() - positions : 0;
    const std::string fitted =
        Fit(text, positions, m.rightAlign, m.blank);  // exactly `positions` long
    std::string out;
    std::size_t next = 0;
    for (const MaskItem& item : m.items) {
        if (item.literal) {
            out += item.ch;
        } else {
            out += ApplyCase(fitted[next++], item.caseRule);
        }
    }
    if (extra > 0) {
        if (m.rightAlign)
            out.insert(0, text.substr(0, extra));
        else
            out += text.substr(text.size() - extra);
    }
    return out;
}

// Literals part of the text: the text is cut at the literals' characters,
// each part fitted to the section of positions in front of its literal.
std::string FormatWithLiterals(const ParsedMask& m, const std::string& text) {
    // The sections of positions between literals and the literal ending each.
    std::vector<std::size_t> sectionSizes(1, 0);
    std::vector<char> literals;
    for (const MaskItem& item : m.items) {
        if (item.literal) {
            literals.push_back(item.ch);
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
        const std::string fitted = Fit(parts[s], sectionSizes[s], m.rightAlign, m.blank);
        for (char c : fitted) {
            out += c == ' ' ? m.blank : ApplyCase(c, m.items[item].caseRule);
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
    const ParsedMask m = Parse(editMask);
    return m.literalsInText ? FormatWithLiterals(m, text) : FormatWithoutLiterals(m, text);
}
