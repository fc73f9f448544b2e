/*
 * Draws a character's former life into its record and returns the trade's name and whether the
 * character is out of work. One d100 picks a table row, whose bases, gain and equipment key feed
 * the later steps. The gain must be stored before the unemployment roll, which may halve it.
 */
#include "core/rules/professions.hpp"

#include <array>
#include <cstddef>

namespace hahmot {

namespace {

// The row of each d100 roll, by the roll: every character looks one up.
constexpr auto row_by_roll = [] {
    // One place more than there are rolls, so a roll is its own index and place 0 goes unused;
    // roll 45 finds row 1.
    std::array<std::uint8_t, 101> rows{};
    for (std::size_t r = 0; r < profession_table.size(); ++r) {
        for (int roll = profession_table[r].roll_min; roll <= profession_table[r].roll_max; ++roll) {
            rows[static_cast<std::size_t>(roll)] = static_cast<std::uint8_t>(r);
        }
    }
    return rows;
}();

void apply_gain(const Profession& p, Character& c, Dice& dice)
{
    if (p.gain == Gain::none) return;
    // A d4 of 3 with a multiplier of 100 gives 300.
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

const Profession& profession_for(std::int16_t roll) { return profession_table[row_by_roll[static_cast<std::size_t>(roll)]]; }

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
    // Zero marks an illiterate character and picks the lower knowledge column or its equal below;
    // the second d100 is drawn only when the first passes.
    c.literacy_pct = c.literacy_roll <= c.literacy_threshold ? dice.roll_die(100) : std::int16_t{0};

    c.knowledge_roll = dice.roll_die(20);
    const std::int16_t base = c.literacy_pct == 0 ? c.knowledge_base_illiterate : c.knowledge_base_literate;
    c.knowledge_pct = static_cast<std::int16_t>(c.intellect / 3 + base + c.knowledge_roll);

    c.unemployment_roll = dice.roll_die(100);
    const bool unemployed = c.unemployment_roll <= unemployment_limit;
    if (unemployed) {
        // Halves round down, so 25 becomes 12.
        c.food_days /= 2;
        c.zox_bonus = static_cast<std::int16_t>(c.zox_bonus / 2);
        c.nox_bonus = static_cast<std::int16_t>(c.nox_bonus / 2);
    }
    return {p.name, unemployed};
}

}  // namespace hahmot
