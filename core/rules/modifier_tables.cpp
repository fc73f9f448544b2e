#include "core/rules/modifier_tables.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace hahmot {

namespace {

// The modifier of every intellect up to the open band's lower bound, by
// index: every character looks it up, and twice.
constexpr auto modifier_by_intellect = [] {
    std::array<std::int16_t, intellect_bands.back().min + 1> table{};
    for (const IntellectBand& band : intellect_bands) {
        for (int i = band.min; i <= band.max && i < static_cast<int>(table.size()); ++i) table[i] = band.modifier;
    }
    return table;
}();

}  // namespace

std::optional<std::int16_t> intellect_modifier(std::int16_t intellect)
{
    if (intellect < intellect_bands.front().min) return std::nullopt;
    const std::size_t last = modifier_by_intellect.size() - 1;
    return modifier_by_intellect[std::min(static_cast<std::size_t>(intellect), last)];
}

std::string intellect_pct_text(std::int16_t intellect)
{
    std::optional<std::int16_t> modifier = intellect_modifier(intellect);
    if (!modifier) return {};
    if (*modifier == 0) return "(0%)";
    // Built in place: the text is short enough to need no allocation.
    std::array<char, 8> text{'(', *modifier > 0 ? '+' : '-'};
    char* end = std::to_chars(text.data() + 2, text.data() + text.size(), *modifier > 0 ? *modifier : -*modifier).ptr;
    *end++ = '%';
    *end++ = ')';
    return std::string(text.data(), end);
}

std::string_view damage_bonus_text(std::int16_t voima_total)
{
    for (const DamageBand& band : damage_bands) {
        if (band.min <= voima_total && voima_total <= band.max) return band.text;
    }
    return {};
}

}  // namespace hahmot
