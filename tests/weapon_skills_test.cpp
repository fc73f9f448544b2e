// The old weapon skill, checked from the table of weapon groups: a skill
// roll at the limit or below draws the group and then the bonus; above it
// nothing more is drawn.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rules/fixed_text.hpp"
#include "core/rules/weapon_skills.hpp"
#include "tests/scripted_dice.hpp"

namespace hahmot {
namespace {

using testing::Faces;
using testing::formula_draws;
using testing::formula_value;
using testing::ScriptedDice;
using Script = std::vector<ScriptedDice::Draw>;

std::string skill_of(const Script& script)
{
    ScriptedDice dice(script);
    std::string text(every_weapon_skill_text[roll_weapon_skill(dice)]);
    EXPECT_EQ(dice.remaining(), 0u) << "the routine drew fewer dice than scripted";
    return text;
}

// Each face of the group die names its group, the bonus in percent follows
// it, from the lowest the bonus can be to the highest, at both ends of the
// skill rolls that bring one. No line end of its own.
TEST(WeaponSkill, EachGroupWithItsBonus)
{
    for (const std::int16_t skill_roll : {std::int16_t{1}, skill_limit}) {
        for (std::int16_t face = 1; face <= weapon_group_die; ++face) {
            for (const Faces faces : {Faces::lowest, Faces::highest}) {
                Script script{{100, skill_roll}, {weapon_group_die, face}};
                const Script bonus = formula_draws(skill_bonus, faces);
                script.insert(script.end(), bonus.begin(), bonus.end());
                const std::string group(weapon_groups[static_cast<std::size_t>(face) - 1]);
                const std::string expected = group + std::to_string(formula_value(skill_bonus, faces)) + " %";
                EXPECT_EQ(skill_of(script), expected) << "skill roll " << skill_roll << ", group " << face;
            }
        }
    }
}

// Above the limit only the d100 is drawn.
TEST(WeaponSkill, NoneAboveTheLimit)
{
    for (const std::int16_t skill_roll : {static_cast<std::int16_t>(skill_limit + 1), std::int16_t{100}}) {
        EXPECT_EQ(skill_of({{100, skill_roll}}), "Ei vanhoja asetaitoja") << "skill roll " << skill_roll;
    }
}

// The compile-time check that guards the groups must reject each kind of
// broken table, or a typo would build silently.
constexpr std::array<FixedText<31>, 2> sound{"Miekat +", "Kilvet +"};
constexpr std::array<FixedText<31>, 2> group_left_out{"Miekat +"};
constexpr std::array<FixedText<31>, 2> no_plus{"Miekat +", "Kilvet"};
constexpr std::array<FixedText<31>, 2> plus_without_space{"Miekat +", "Kilvet+"};
constexpr std::array<FixedText<31>, 2> nameless{"Miekat +", " +"};

static_assert(groups_are_well_formed(sound));
static_assert(!groups_are_well_formed(std::array<FixedText<31>, 0>{}));
static_assert(!groups_are_well_formed(group_left_out));
static_assert(!groups_are_well_formed(no_plus));
static_assert(!groups_are_well_formed(plus_without_space));
static_assert(!groups_are_well_formed(nameless));

}  // namespace
}  // namespace hahmot
