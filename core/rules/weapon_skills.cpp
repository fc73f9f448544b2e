#include "core/rules/weapon_skills.hpp"

namespace hahmot {

std::string roll_weapon_skill(Dice& dice)
{
    if (dice.roll_die(100) > skill_limit) return std::string(no_weapon_skill);
    std::string text(weapon_groups[dice.roll_die(weapon_group_die) - 1]);
    text += std::to_string(roll(skill_bonus, dice));
    text += skill_bonus_unit;
    return text;
}

}  // namespace hahmot
