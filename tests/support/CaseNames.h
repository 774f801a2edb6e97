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
// characters. The row's index in front keeps two rows with the same text
// apart.
inline std::string CaseName(std::size_t index, std::string_view text) {
    std::string name = std::to_string(index);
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
