#include "core/rules/weapon_skills.hpp"

#include <array>

#include "core/rules/dice_formula.hpp"
#include "core/rules/fixed_text.hpp"

namespace hahmot {

namespace {

constexpr std::array<FixedText<31>, 10> weapon_groups{
    "Miekat +",          "Sapelit/pistomiekka +", "Kirveet +",      "Nuijat +",
    "Keihäät/peitset +", "Viikatteet +",          "Luontaiset aseet +", "Jouset/linko +",
    "Tikat/heittotähdet +", "Kilvet +",
};

constexpr std::int16_t skill_limit = 50;
constexpr Formula bonus = dice("d8+1 [2..9]");

}  // namespace

std::string roll_weapon_skill(Dice& dice)
{
    if (dice.roll_die(100) > skill_limit) return "Ei vanhoja asetaitoja";
    std::string text(weapon_groups[dice.roll_die(10) - 1]);
    text += std::to_string(roll(bonus, dice));
    text += " %";
    return text;
}

}  // namespace hahmot
