#include "core/rules/modifier_tables.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "core/rules/fixed_text.hpp"

namespace hahmot {

namespace {

constexpr std::int16_t no_upper_bound = std::numeric_limits<std::int16_t>::max();

struct IntellectBand {
    std::int16_t min;
    std::int16_t max;
    std::int16_t modifier;
};

// The ÄLY bands; they give both the modifier and the percent text.
constexpr std::array<IntellectBand, 35> intellect_bands{{
    {1, 1, -8},      {2, 4, -5},      {5, 6, -1},      {7, 9, 0},       {10, 12, 1},
    {13, 15, 2},     {16, 19, 3},     {20, 24, 4},     {25, 30, 5},     {31, 34, 6},
    {35, 37, 7},     {38, 41, 8},     {42, 44, 9},     {45, 50, 10},    {51, 53, 11},
    {54, 56, 12},    {57, 59, 13},    {60, 63, 14},    {64, 66, 15},    {67, 69, 16},
    {70, 72, 17},    {73, 75, 18},    {76, 78, 19},    {79, 81, 20},    {82, 84, 21},
    {85, 87, 22},    {88, 90, 23},    {91, 93, 24},    {94, 97, 25},    {98, 99, 26},
    {100, 103, 30},  {104, 106, 35},  {107, 110, 40},  {111, 114, 45},  {115, no_upper_bound, 50},
}};

struct DamageBand {
    std::int16_t min;
    std::int16_t max;
    FixedText<23> text;
};

constexpr std::array<DamageBand, 30> damage_bands{{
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

template <typename Band, std::size_t N>
constexpr bool contiguous(const std::array<Band, N>& bands)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (bands[i].min > bands[i].max) return false;
        if (i > 0 && bands[i].min != bands[i - 1].max + 1) return false;
    }
    return bands.front().min == 1;
}

static_assert(contiguous(intellect_bands) && intellect_bands.back().max == no_upper_bound);
static_assert(contiguous(damage_bands) && damage_bands.back().max == 140);

template <typename Band, std::size_t N>
const Band* find_band(const std::array<Band, N>& bands, std::int16_t key)
{
    for (const Band& band : bands) {
        if (band.min <= key && key <= band.max) return &band;
    }
    return nullptr;
}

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
    const DamageBand* band = find_band(damage_bands, voima_total);
    return band ? band->text : std::string_view{};
}

}  // namespace hahmot
