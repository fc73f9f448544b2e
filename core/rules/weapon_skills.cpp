/*
 * Turns dice rolls into a row of every_weapon_skill_text.
 */
#include "core/rules/weapon_skills.hpp"

namespace hahmot {

std::size_t roll_weapon_skill(Dice& dice)
{
    if (dice.roll_die(100) > skill_limit) return 0;
    const auto group = static_cast<std::size_t>(dice.roll_die(weapon_group_die) - 1);
    const auto bonus = static_cast<std::size_t>(roll(skill_bonus, dice) - skill_bonus.min());
    // Group die 3 and bonus 5 give 1 + 2 * 8 + 3 = 20.
    return 1 + group * skill_bonus_count + bonus;
}

}  // namespace hahmot
