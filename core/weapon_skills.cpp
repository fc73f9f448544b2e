/*
 * Draws a d100 first, and only if that succeeds a d10 for the group and then the bonus; reordering
 * the draws would change the outcome of a given dice sequence.
 */
#include "weapon_skills.hpp"

#include <array>
#include <string_view>

#include "dice_formula.hpp"

namespace hahmot {

namespace {

constexpr std::array<std::string_view, 10> weapon_groups{
    "Miekat +",          "Sapelit/pistomiekka +", "Kirveet +",      "Nuijat +",
    "Keihäät/peitset +", "Viikatteet +",          "Luontaiset aseet +", "Jouset/linko +",
    "Tikat/heittotähdet +", "Kilvet +",
};

// The highest d100 roll that keeps a skill: 50 does, 51 does not.
constexpr std::int16_t skill_limit = 50;
constexpr Formula bonus = dice("d8+1 [2..9]");

}  // namespace

void roll_weapon_skill(Dice& dice, Console& out)
{
    if (dice.roll_die(100) <= skill_limit) {
        out.put_text(weapon_groups[dice.roll_die(10) - 1]);
        out.put_int(roll(bonus, dice));
        out.put_text(" %");
    } else {
        out.put_text("Ei vanhoja asetaitoja");
    }
    out.end_line();
}

}  // namespace hahmot
