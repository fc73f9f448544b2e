#include "core/rules/professions.hpp"

#include <array>

namespace hahmot {

namespace {

constexpr Formula nothing{};

// clang-format off
constexpr std::array<Profession, 21> profession_table{{
    // d100     name                     lit. base  knowledge  gain              amount            ×    key
    {1, 39,    "maatyöläinen",           6,  5, 25, Gain::food_days,  dice("d20"),      1,   0},
    {40, 50,   "tyhjäntoimittaja",       5,  3, 30, Gain::nox_bonus,  dice("d20"),      1,   1},
    {51, 60,   "sekatyömies",            10, 10, 35, Gain::zox_bonus, dice("3d20"),     1,   0},
    {61, 69,   "porvarilla töissä",      25, 10, 30, Gain::zox_bonus, dice("d100+20"),  1,   2},
    {70, 74,   "kaivostyöläinen",        8,  3, 25, Gain::zox_bonus,  dice("4d20"),     1,   3},
    {75, 76,   "varas",                  6,  5, 30, Gain::zox_bonus,  dice("25"),       1,   4},
    {77, 79,   "seppä",                  10, 10, 30, Gain::none,      nothing,          1,   5},
    {80, 84,   "sotilas",                15, 10, 25, Gain::none,      nothing,          1,   6},
    {85, 86,   "vaatturi",               10, 1, 25, Gain::zox_bonus,  dice("50"),       1,   7},
    {87, 89,   "porvari",                50, 20, 40, Gain::zox_bonus, dice("d4"),       100, 0},
    {90, 90,   "kirjuri",                100, 40, 40, Gain::zox_bonus, dice("200"),     1,   8},
    {91, 91,   "kalastaja",              6,  5, 25, Gain::food_days,  dice("d10"),      1,   9},
    {92, 92,   "metsästäjä/keräilijä",   8,  5, 30, Gain::food_days,  dice("10"),       1,   10},
    {93, 93,   "parantaja",              50, 15, 30, Gain::none,      nothing,          1,   11},
    {94, 94,   "teurastaja tms.",        6,  3, 25, Gain::zox_bonus,  dice("20"),       1,   12},
    {95, 95,   "taiteilija",             30, 5, 30, Gain::zox_bonus,  dice("100"),      1,   13},
    {96, 96,   "upseeri",                40, 15, 35, Gain::zox_bonus, dice("250"),      1,   14},
    {97, 97,   "poliitikko",             60, 15, 40, Gain::zox_bonus, dice("300"),      1,   0},
    {98, 98,   "portsari",               6,  5, 25, Gain::zox_bonus,  dice("100"),      1,   0},
    {99, 99,   "baarimikko",             10, 8, 32, Gain::zox_bonus,  dice("150"),      1,   0},
    {100, 100, "jäljittäjä",             12, 7, 30, Gain::zox_bonus,  dice("50"),       1,   0},
}};
// clang-format on

constexpr bool covers_1_to_100_once()
{
    std::int16_t next = 1;
    for (const Profession& p : profession_table) {
        if (p.roll_min != next || p.roll_max < p.roll_min) return false;
        next = static_cast<std::int16_t>(p.roll_max + 1);
    }
    return next == 101;
}
static_assert(covers_1_to_100_once());

constexpr std::int16_t unemployment_limit = 30;

void apply_gain(const Profession& p, Character& c, Dice& dice)
{
    if (p.gain == Gain::none) return;
    const int amount = roll(p.amount, dice) * p.multiplier;
    switch (p.gain) {
    case Gain::zox_bonus: c.zox_bonus = static_cast<std::int16_t>(amount); break;
    case Gain::nox_bonus: c.nox_bonus = static_cast<std::int16_t>(amount); break;
    case Gain::food_days: c.food_days = amount; break;
    case Gain::none: break;
    }
}

}  // namespace

std::span<const Profession> professions() { return profession_table; }

const Profession& profession_for(std::int16_t roll)
{
    for (const Profession& p : profession_table) {
        if (roll <= p.roll_max) return p;
    }
    return profession_table.back();
}

ProfessionOutcome roll_profession(Character& c, Dice& dice)
{
    c.zox_bonus = 0;
    c.profession_roll = dice.roll_die(100);
    const Profession& p = profession_for(c.profession_roll);
    c.literacy_threshold = static_cast<std::int16_t>(c.intellect / 3 + p.literacy_base);
    c.knowledge_base_illiterate = p.knowledge_base_illiterate;
    c.knowledge_base_literate = p.knowledge_base_literate;
    apply_gain(p, c, dice);
    c.equipment_key = p.equipment_key;

    c.literacy_roll = dice.roll_die(100);
    c.literacy_pct = c.literacy_roll <= c.literacy_threshold ? dice.roll_die(100) : std::int16_t{0};

    c.knowledge_roll = dice.roll_die(20);
    const std::int16_t base = c.literacy_pct == 0 ? c.knowledge_base_illiterate : c.knowledge_base_literate;
    c.knowledge_pct = static_cast<std::int16_t>(c.intellect / 3 + base + c.knowledge_roll);

    c.unemployment_roll = dice.roll_die(100);
    const bool unemployed = c.unemployment_roll <= unemployment_limit;
    if (unemployed) {
        c.food_days /= 2;
        c.zox_bonus = static_cast<std::int16_t>(c.zox_bonus / 2);
        c.nox_bonus = static_cast<std::int16_t>(c.nox_bonus / 2);
    }
    return {p.name, unemployed};
}

}  // namespace hahmot
