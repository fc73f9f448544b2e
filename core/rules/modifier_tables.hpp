#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "core/rules/character.hpp"
#include "core/rules/fixed_text.hpp"

namespace hahmot {

/// Stands for the missing upper bound of the last ÄLY band.
inline constexpr std::int16_t no_upper_bound = std::numeric_limits<std::int16_t>::max();

/// One band of the ÄLY table: the intellects from min to max, both
/// inclusive, and the modifier they give.
struct IntellectBand {
    std::int16_t min;
    std::int16_t max;
    std::int16_t modifier;
};

/// One band of the damage-bonus table: the VOIMA totals from min to max,
/// both inclusive, and the dice they add.
struct DamageBand {
    std::int16_t min;
    std::int16_t max;
    FixedText<23> text;
};

/// The ÄLY bands, from an intellect of 1 up; they give both the modifier and
/// the percent text.
inline constexpr std::array<IntellectBand, 35> intellect_bands{{
    {1, 1, -8},      {2, 4, -5},      {5, 6, -1},      {7, 9, 0},       {10, 12, 1},
    {13, 15, 2},     {16, 19, 3},     {20, 24, 4},     {25, 30, 5},     {31, 34, 6},
    {35, 37, 7},     {38, 41, 8},     {42, 44, 9},     {45, 50, 10},    {51, 53, 11},
    {54, 56, 12},    {57, 59, 13},    {60, 63, 14},    {64, 66, 15},    {67, 69, 16},
    {70, 72, 17},    {73, 75, 18},    {76, 78, 19},    {79, 81, 20},    {82, 84, 21},
    {85, 87, 22},    {88, 90, 23},    {91, 93, 24},    {94, 97, 25},    {98, 99, 26},
    {100, 103, 30},  {104, 106, 35},  {107, 110, 40},  {111, 114, 45},  {115, no_upper_bound, 50},
}};

/// The damage-bonus bands, for VOIMA totals of 1 to 140.
inline constexpr std::array<DamageBand, 30> damage_bands{{
    {1, 1, "(-d6)"},
    {2, 2, "(-d4)"},
    {3, 4, "(-d3)"},
    {5, 5, "(-d2)"},
    {6, 7, "(+0)"},
    {8, 8, "(+1)"},
    {9, 9, "(+d2)"},
    {10, 11, "(+d3)"},
    {12, 14, "(+d4)"},
    {15, 18, "(+d6)"},
    {19, 26, "(+d8)"},
    {27, 35, "(+d10)"},
    {36, 42, "(+d12)"},
    {43, 49, "(+d12+1)"},
    {50, 57, "(+d12+d2)"},
    {58, 65, "(+d12+d4)"},
    {66, 72, "(+d12+d6)"},
    {73, 80, "(+3d8)"},
    {81, 87, "(+2d12+1)"},
    {88, 94, "(+2d12+d2)"},
    {95, 97, "(+2d12+d4)"},
    {98, 107, "(+2d12+d6)"},
    {108, 108, "(+2d12+d6+1)"},
    {109, 109, "(+2d12+d6+d2)"},
    {110, 111, "(+2d12+d6+d3)"},
    {112, 114, "(+2d12+d6+d4)"},
    {115, 118, "(+2d12+2d6)"},
    {119, 126, "(+2d12+d8+d6)"},
    {127, 135, "(+2d12+d10+d6)"},
    {136, 140, "(+3d12+d6)"},
}};

/// Whether bands, in order, hold every key from first to last exactly once.
template <typename Band>
constexpr bool covers_once(std::span<const Band> bands, int first, int last)
{
    int next = first;
    for (const Band& band : bands) {
        if (band.min != next || band.max < band.min) return false;
        next = band.max + 1;
    }
    return !bands.empty() && next == last + 1;
}

/// Whether ÄLY bands hold every intellect from 1 up once, each band's
/// modifier above the one before.
constexpr bool is_well_formed(std::span<const IntellectBand> bands)
{
    for (std::size_t i = 1; i < bands.size(); ++i) {
        if (bands[i].modifier <= bands[i - 1].modifier) return false;
    }
    return covers_once(bands, 1, no_upper_bound);
}

/// Whether damage bands hold every VOIMA total from 1 to 140 once, each
/// with a bracketed text and nothing around it.
constexpr bool is_well_formed(std::span<const DamageBand> bands)
{
    for (const DamageBand& band : bands) {
        const std::string_view text = band.text;
        if (text.size() < 3 || text.front() != '(' || text.back() != ')') return false;
    }
    return covers_once(bands, 1, 140);
}

static_assert(is_well_formed(intellect_bands));
static_assert(is_well_formed(damage_bands));

/// An ÄLY percent text: "(", a sign, the modifier, "%)".
using IntellectPctText = FixedText<4 + int16_width>;

/// The percent text of each ÄLY band, by band: "(+4%)", "(0%)", "(-8%)".
inline constexpr std::array<IntellectPctText, intellect_bands.size()> intellect_pct_texts = [] {
    std::array<IntellectPctText, intellect_bands.size()> texts{};
    for (std::size_t b = 0; b < intellect_bands.size(); ++b) {
        const std::int16_t modifier = intellect_bands[b].modifier;
        texts[b].append("(").append(modifier > 0 ? "+" : "").append_number(modifier).append("%)");
    }
    return texts;
}();

/// The ÄLY modifier of an intellect; none for an intellect of 0 or less.
std::optional<std::int16_t> intellect_modifier(std::int16_t intellect);

/// The ÄLY percent text of an intellect ("(+4%)", "(0%)"), a row of
/// intellect_pct_texts; empty for an intellect of 0 or less.
std::string_view intellect_pct_text(std::int16_t intellect);

/// The damage-bonus text of a VOIMA total ("(+d12+d2)"); empty outside 1 to 140.
std::string_view damage_bonus_text(std::int16_t voima_total);

/// The VOIMA total: rolled strength plus the strength that size adds.
constexpr std::int16_t voima_total(const Character& c)
{
    return static_cast<std::int16_t>(c.strength + c.size_strength);
}

}  // namespace hahmot
