#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/rules/dice.hpp"
#include "core/rules/dice_formula.hpp"
#include "core/rules/fixed_text.hpp"

namespace hahmot {

/// A skill d100 of this or less brings an old weapon skill.
inline constexpr std::int16_t skill_limit = 50;

/// The sheet's last text for a character who keeps no old weapon skill.
inline constexpr std::string_view no_weapon_skill = "Ei vanhoja asetaitoja";

/// What follows the bonus of a weapon skill: "Kilvet +3 %".
inline constexpr std::string_view skill_bonus_unit = " %";

/// The faces of the die that picks the weapon group.
inline constexpr std::int16_t weapon_group_die = 10;

/// The weapon groups, by the d10 from 1 up; the bonus follows each text.
inline constexpr std::array<FixedText<31>, weapon_group_die> weapon_groups{
    "Miekat +",          "Sapelit/pistomiekka +", "Kirveet +",      "Nuijat +",
    "Keihäät/peitset +", "Viikatteet +",          "Luontaiset aseet +", "Jouset/linko +",
    "Tikat/heittotähdet +", "Kilvet +",
};

/// The bonus in percent, drawn after the group.
inline constexpr Formula skill_bonus = dice("d8+1 [2..9]");

/// Whether every weapon group has a name that ends in " +", for the bonus
/// to follow.
template <std::size_t N>
constexpr bool groups_are_well_formed(const std::array<FixedText<31>, N>& groups)
{
    for (const FixedText<31>& group : groups) {
        // empty() first: g++ cannot read the view of a text left out of the table
        // at compile time.
        if (group.empty() || group.view().size() <= 2 || !group.view().ends_with(" +")) return false;
    }
    return N > 0;
}

static_assert(groups_are_well_formed(weapon_groups));

/// How many bonuses a group can come with.
inline constexpr std::size_t skill_bonus_count = static_cast<std::size_t>(skill_bonus.max() - skill_bonus.min() + 1);

/// The text that closes the sheet: a group, its bonus and " %", or none.
using WeaponSkillText = FixedText<std::max(decltype(weapon_groups)::value_type::capacity + decimal_width(skill_bonus.max()) +
                                               skill_bonus_unit.size(),
                                           no_weapon_skill.size())>;

/// Every text that closes a sheet, each once: none first, then each group
/// with each of its bonuses from the lowest up. A character's text is a view
/// of its row, and statistics count by row.
inline constexpr std::array<WeaponSkillText, 1 + weapon_group_die * skill_bonus_count> every_weapon_skill_text = [] {
    std::array<WeaponSkillText, 1 + weapon_group_die * skill_bonus_count> texts{};
    texts[0].append(no_weapon_skill);
    std::size_t row = 1;
    for (const FixedText<31>& group : weapon_groups) {
        for (int bonus = skill_bonus.min(); bonus <= skill_bonus.max(); ++bonus) {
            texts[row++].append(group).append_number(bonus).append(skill_bonus_unit);
        }
    }
    return texts;
}();

static_assert(texts_differ(every_weapon_skill_text));

/// Roll whether the character keeps an old weapon skill, which group and how
/// large a bonus; returns the row of every_weapon_skill_text of the text that
/// closes the sheet.
std::size_t roll_weapon_skill(Dice& dice);

}  // namespace hahmot
