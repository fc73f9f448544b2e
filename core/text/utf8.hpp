#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace hahmot {

/// Whether a byte continues a UTF-8 character rather than starting one.
constexpr bool is_utf8_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// The length of the UTF-8 character at the start of text, or 0 when its
/// first byte starts none: a stray continuation, a byte never used, an
/// overlong form, a surrogate, beyond U+10FFFF, or cut short.
std::size_t utf8_length(std::string_view text);

/// The code point of the UTF-8 character at `at`, and `at` moved past it;
/// nullopt, with `at` left alone, where utf8_length finds none there.
/// REQUIRES: at < text.size()
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& at);

/// The code points of a text, one for each lead byte, read without checks:
/// enough to compare names, not to tell valid UTF-8 from invalid.
std::vector<char32_t> code_points(std::string_view text);

}  // namespace hahmot
