#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/rules/character.hpp"
#include "core/rules/dice.hpp"
#include "core/rules/dice_formula.hpp"
#include "core/rules/fixed_text.hpp"

namespace hahmot {

/// What a profession adds to the character besides its equipment.
enum class Gain { none, zox_bonus, nox_bonus, food_days };

/// One row of the profession table, picked by a d100.
struct Profession {
    std::int16_t roll_min;
    std::int16_t roll_max;
    FixedText<31> name;
    std::int16_t literacy_base;
    std::int16_t knowledge_base_illiterate;
    std::int16_t knowledge_base_literate;
    Gain gain;
    Formula amount;           // drawn for the gain
    std::int16_t multiplier;  // the amount is multiplied by this
    std::int16_t equipment_key;
};

// clang-format off
/// The profession table, in d100 order.
inline constexpr std::array<Profession, 21> profession_table{{
    // d100     name                     lit. base  knowledge  gain              amount            ×    key
    {1, 39,    "maatyöläinen",           6,  5, 25, Gain::food_days,  dice("d20"),      1,   0},
    {40, 50,   "tyhjäntoimittaja",       5,  3, 30, Gain::nox_bonus,  dice("d20"),      1,   1},
    {51, 60,   "sekatyömies",            10, 10, 35, Gain::zox_bonus, dice("3d20"),     1,   0},
    {61, 69,   "porvarilla töissä",      25, 10, 30, Gain::zox_bonus, dice("d100+20"),  1,   2},
    {70, 74,   "kaivostyöläinen",        8,  3, 25, Gain::zox_bonus,  dice("4d20"),     1,   3},
    {75, 76,   "varas",                  6,  5, 30, Gain::zox_bonus,  dice("25"),       1,   4},
    {77, 79,   "seppä",                  10, 10, 30, Gain::none,      Formula{},        1,   5},
    {80, 84,   "sotilas",                15, 10, 25, Gain::none,      Formula{},        1,   6},
    {85, 86,   "vaatturi",               10, 1, 25, Gain::zox_bonus,  dice("50"),       1,   7},
    {87, 89,   "porvari",                50, 20, 40, Gain::zox_bonus, dice("d4"),       100, 0},
    {90, 90,   "kirjuri",                100, 40, 40, Gain::zox_bonus, dice("200"),     1,   8},
    {91, 91,   "kalastaja",              6,  5, 25, Gain::food_days,  dice("d10"),      1,   9},
    {92, 92,   "metsästäjä/keräilijä",   8,  5, 30, Gain::food_days,  dice("10"),       1,   10},
    {93, 93,   "parantaja",              50, 15, 30, Gain::none,      Formula{},        1,   11},
    {94, 94,   "teurastaja tms.",        6,  3, 25, Gain::zox_bonus,  dice("20"),       1,   12},
    {95, 95,   "taiteilija",             30, 5, 30, Gain::zox_bonus,  dice("100"),      1,   13},
    {96, 96,   "upseeri",                40, 15, 35, Gain::zox_bonus, dice("250"),      1,   14},
    {97, 97,   "poliitikko",             60, 15, 40, Gain::zox_bonus, dice("300"),      1,   0},
    {98, 98,   "portsari",               6,  5, 25, Gain::zox_bonus,  dice("100"),      1,   0},
    {99, 99,   "baarimikko",             10, 8, 32, Gain::zox_bonus,  dice("150"),      1,   0},
    {100, 100, "jäljittäjä",             12, 7, 30, Gain::zox_bonus,  dice("50"),       1,   0},
}};
// clang-format on

/// An unemployment d100 of this or less puts the character out of work.
inline constexpr std::int16_t unemployment_limit = 30;

/// Whether profession rows hold every d100 from 1 to 100 once, each with a
/// name and bases of 0 or more, and each gain drawn with one kind of die at
/// most; a row without a gain draws nothing.
constexpr bool is_well_formed(std::span<const Profession> rows)
{
    int next = 1;
    for (const Profession& p : rows) {
        if (p.roll_min != next || p.roll_max < p.roll_min) return false;
        next = p.roll_max + 1;
        if (p.name.empty() || p.literacy_base < 0 || p.knowledge_base_illiterate < 0 || p.knowledge_base_literate < 0)
            return false;
        const bool draws = p.amount.term_count > 0 || p.amount.constant != 0;
        if (draws != (p.gain != Gain::none) || p.amount.term_count > 1 || p.multiplier < 1) return false;
        if (p.equipment_key < 0) return false;
    }
    return next == 101;
}

static_assert(is_well_formed(profession_table));

/// The profession table, for readers that walk it.
std::span<const Profession> professions();

/// The profession a d100 picks. REQUIRES: 1 <= roll <= 100
const Profession& profession_for(std::int16_t roll);

/// The trade a character rolled, as the ILMA row names it.
struct ProfessionOutcome {
    std::string_view name;
    bool unemployed;  // printed as " (työtön)"
};

/// Roll the former life: profession, literacy, general knowledge, what the
/// trade adds to ZOX, NOX and food, its equipment key and unemployment.
ProfessionOutcome roll_profession(Character& c, Dice& dice);

}  // namespace hahmot
