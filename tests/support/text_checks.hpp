#pragma once

// Checks of texts that any test makes, of any layer: counts, parts, the
// columns a line takes and the bytes it holds.

#include <gtest/gtest.h>
#include <locale.h>
#include <wchar.h>

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace hahmot::testing {

/// How often a part occurs in a text, counting only occurrences that do not
/// overlap: "aaaa" holds "aa" twice. REQUIRES: part is not empty
constexpr std::size_t count_of(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

static_assert(count_of("aaaa", "aa") == 2 && count_of("a\f\nb\f\n", "\f\n") == 2 && count_of("", "a") == 0);

/// Whether a text holds a part; a failure shows both.
inline ::testing::AssertionResult contains(std::string_view text, std::string_view part)
{
    if (text.find(part) != std::string_view::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << part << "\" in:\n" << text;
}

/// The columns a terminal gives a line of UTF-8 text, as the C library counts
/// them in the C.UTF-8 locale; a text it cannot count fails the test.
inline std::size_t columns_of(std::string_view utf8)
{
    const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (locale == locale_t{}) {
        ADD_FAILURE() << "no C.UTF-8 locale to count columns in";
        return std::string_view::npos;
    }
    const locale_t before = uselocale(locale);
    const std::string text(utf8);
    std::vector<wchar_t> wide(text.size() + 1);
    mbstate_t state{};
    const char* next = text.c_str();
    const std::size_t characters = mbsrtowcs(wide.data(), &next, wide.size(), &state);
    const int width = characters == static_cast<std::size_t>(-1) ? -1 : wcswidth(wide.data(), characters);
    uselocale(before);
    freelocale(locale);
    if (width < 0) {
        ADD_FAILURE() << "not a line of printable UTF-8: " << text;
        return std::string_view::npos;
    }
    return static_cast<std::size_t>(width);
}

namespace support_detail {

// Whether a text holds only printable ASCII, tabs, line ends and the letters.
inline ::testing::AssertionResult only_ascii_and(std::string_view text, std::initializer_list<std::string_view> letters)
{
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[at]);
        if (b == '\t' || b == '\n' || (b >= 0x20 && b < 0x7F)) {
            ++at;
            continue;
        }
        bool letter = false;
        for (std::string_view l : letters) {
            if (text.substr(at).starts_with(l)) {
                at += l.size();
                letter = true;
                break;
            }
        }
        if (letter) continue;
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", b);
        const std::size_t from = at < 40 ? 0 : at - 40;
        return ::testing::AssertionFailure() << "byte " << hex << " at " << at << ", after \""
                                             << text.substr(from, at - from) << "\"";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace support_detail

/// Whether a text holds nothing but printable ASCII, tabs and line ends; a
/// failure names the first other byte and where it stands.
inline ::testing::AssertionResult plain_ascii(std::string_view text)
{
    return support_detail::only_ascii_and(text, {});
}

}  // namespace hahmot::testing
