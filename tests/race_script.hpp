#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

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

/// Script the sixteen attributes of a race, every die showing 1.
inline void push_attributes(ScriptedDice& dice, const RaceProfile& race)
{
    const AttributeRolls& r = race.rolls;
    for (const Formula* f : {&r.strength, &r.intellect, &r.air, &r.water, &r.fire, &r.earth, &r.resistance,
                             &r.magic, &r.endurance, &r.hit_pct, &r.dodge_pct, &r.speed, &r.size, &r.move, &r.zox,
                             &r.nox}) {
        push_formula(dice, *f);
    }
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

/// The line of a sheet that starts with a row label, without its line end.
inline std::string line_starting(std::string_view sheet, std::string_view label)
{
    std::istringstream lines{std::string(sheet)};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(label)) return line;
    }
    return "(no line starting with '" + std::string(label) + "')";
}

}  // namespace hahmot::testing
