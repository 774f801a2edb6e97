#pragma once
// Readable names for the rows of parameterised tests. gtest prints each case
// as Suite/Test/<name>; with these the name says what the row checks, so a
// failing line says which row failed (gtest's own names are the row's index).

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport {

// `text` reduced to what gtest allows in a name: letters, digits and
// underscores, each run of other characters one underscore, at most 60
// characters; a text of no letter or digit by its bytes in hexadecimal
// ("x20x20" for two spaces; the quotes a printer puts around a text left
// out), the empty text as "empty". The row's index in front keeps two rows
// with the same text apart.
inline std::string CaseName(std::size_t index, std::string_view text) {
    std::string name = std::to_string(index);
    const std::size_t indexSize = name.size();
    bool gap = true;
    for (const char c : text) {
        if (name.size() >= 60) break;
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap) name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    if (name.size() > indexSize) return name;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    name += '_';
    for (const char c : text) {
        if (name.size() >= 60) break;
        if (c == '"') continue;
        const auto byte = static_cast<unsigned char>(c);
        name += 'x';
        name += kDigits[byte >> 4];
        name += kDigits[byte & 0xF];
    }
    if (name.size() == indexSize + 1) name += "empty";
    return name;
}

// The name generator for rows that print themselves with a PrintTo.
struct TPrintedCaseName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return CaseName(info.index, ::testing::PrintToString(info.param));
    }
};

}  // namespace testsupport
