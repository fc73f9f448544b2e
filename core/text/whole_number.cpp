/*
 * Parses with std::from_chars and accepts only a result that used up the whole text, so "12a" and
 * "-1" give nullopt.
 */
#include "core/text/whole_number.hpp"

#include <charconv>

namespace hahmot {

std::optional<unsigned long> whole_number(std::string_view text, unsigned long most)
{
    unsigned long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end || value > most) return std::nullopt;
    return value;
}

}  // namespace hahmot
