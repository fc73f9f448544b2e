#include "core/rules/modifier_tables.hpp"

#include <algorithm>
#include <array>

namespace hahmot {

namespace {

// The band of every intellect up to the open band's lower bound, by index:
// every character looks up its modifier twice and its text once.
constexpr auto band_by_intellect = [] {
    std::array<std::uint8_t, intellect_bands.back().min + 1> table{};
    for (std::size_t b = 0; b < intellect_bands.size(); ++b) {
        const IntellectBand& band = intellect_bands[b];
        for (int i = band.min; i <= band.max && i < static_cast<int>(table.size()); ++i) {
            table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(b);
        }
    }
    return table;
}();

// The band of an intellect. REQUIRES: intellect >= intellect_bands.front().min
std::size_t band_of(std::int16_t intellect)
{
    const std::size_t last = band_by_intellect.size() - 1;
    return band_by_intellect[std::min(static_cast<std::size_t>(intellect), last)];
}

// The damage band of every VOIMA total up to the last band's, by the total.
constexpr auto damage_band_by_total = [] {
    std::array<std::uint8_t, damage_bands.back().max + 1> table{};
    for (std::size_t b = 0; b < damage_bands.size(); ++b) {
        for (int total = damage_bands[b].min; total <= damage_bands[b].max; ++total) {
            table[static_cast<std::size_t>(total)] = static_cast<std::uint8_t>(b);
        }
    }
    return table;
}();

}  // namespace

std::optional<std::int16_t> intellect_modifier(std::int16_t intellect)
{
    if (intellect < intellect_bands.front().min) return std::nullopt;
    return intellect_bands[band_of(intellect)].modifier;
}

std::string_view intellect_pct_text(std::int16_t intellect)
{
    if (intellect < intellect_bands.front().min) return {};
    return intellect_pct_texts[band_of(intellect)];
}

std::string_view damage_bonus_text(std::int16_t voima_total)
{
    if (voima_total < damage_bands.front().min || voima_total > damage_bands.back().max) return {};
    return damage_bands[damage_band_by_total[static_cast<std::size_t>(voima_total)]].text;
}

}  // namespace hahmot
