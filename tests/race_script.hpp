#pragma once

#include <algorithm>
#include <cstdint>

#include "core/rules/character.hpp"
#include "core/rules/dice_formula.hpp"
#include "core/rules/race_profile.hpp"
#include "tests/scripted_dice.hpp"

namespace hahmot::testing {

/// Script every die of a formula to show the same face (or its largest).
inline void push_formula(ScriptedDice& dice, const Formula& formula, std::int16_t face = 1)
{
    for (std::size_t i = 0; i < formula.term_count; ++i) {
        for (int k = 0; k < formula.terms[i].count; ++k) {
            dice.push(formula.terms[i].faces, std::min(face, formula.terms[i].faces));
        }
    }
}

/// A rolled attribute: its name, where the record keeps it and the formula that rolls it.
struct RolledAttribute {
    const char* name;
    std::int16_t Character::*value;
    Formula AttributeRolls::*formula;
};

/// The sixteen rolled attributes in the order they are drawn.
inline constexpr RolledAttribute rolled_attributes[] = {
    {"strength", &Character::strength, &AttributeRolls::strength},
    {"intellect", &Character::intellect, &AttributeRolls::intellect},
    {"air", &Character::air, &AttributeRolls::air},
    {"water", &Character::water, &AttributeRolls::water},
    {"fire", &Character::fire, &AttributeRolls::fire},
    {"earth", &Character::earth, &AttributeRolls::earth},
    {"resistance", &Character::resistance, &AttributeRolls::resistance},
    {"magic", &Character::magic, &AttributeRolls::magic},
    {"endurance", &Character::endurance, &AttributeRolls::endurance},
    {"hit_pct", &Character::hit_pct, &AttributeRolls::hit_pct},
    {"dodge_pct", &Character::dodge_pct, &AttributeRolls::dodge_pct},
    {"speed", &Character::speed, &AttributeRolls::speed},
    {"size", &Character::size, &AttributeRolls::size},
    {"move", &Character::move, &AttributeRolls::move},
    {"zox", &Character::zox, &AttributeRolls::zox},
    {"nox", &Character::nox, &AttributeRolls::nox},
};

/// Script the sixteen attributes of a race, every die showing 1.
inline void push_attributes(ScriptedDice& dice, const RaceProfile& race)
{
    for (const RolledAttribute& attribute : rolled_attributes) push_formula(dice, race.rolls.*attribute.formula);
}

/// Script a former life that draws as little as it can: an illiterate,
/// employed maatyöläinen with no equipment and no old weapon skill.
inline void push_quiet_background(ScriptedDice& dice)
{
    dice.push(100, 1);    // profession: maatyöläinen
    dice.push(20, 1);     // its food days
    dice.push(100, 100);  // literacy roll, failed
    dice.push(20, 1);     // knowledge roll
    dice.push(100, 100);  // unemployment roll, employed
    dice.push(100, 1);    // profession skill
    dice.push(8, 1);      // experience roll of the equipment
    dice.push(100, 100);  // weapon-skill roll, none
}

}  // namespace hahmot::testing
