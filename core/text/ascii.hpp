#pragma once

#include <cstddef>
#include <string_view>

namespace hahmot {

/// A letter A to Z as its small letter; every other byte as it is.
constexpr char ascii_lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

/// Whether two texts are the same but for the case of ASCII letters.
constexpr bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}

/// Whether a text starts with a prefix but for the case of ASCII letters.
constexpr bool starts_with_ignoring_case(std::string_view text, std::string_view prefix)
{
    return prefix.size() <= text.size() && equal_ignoring_case(text.substr(0, prefix.size()), prefix);
}

}  // namespace hahmot
