#include "core/rules/professions.hpp"

namespace hahmot {

namespace {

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
