#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/console.hpp"
#include "core/weapon_skills.hpp"
#include "tests/scripted_dice.hpp"

namespace hahmot {
namespace {

using testing::ScriptedDice;
using Script = std::vector<ScriptedDice::Draw>;

struct SkillCase {
    std::string name;
    Script draws;
    std::string printed;
};

// A skill roll of 50 or less draws the group d10 and then the bonus d8, and
// the bonus is the d8 plus one: 2 to 9. Either way the text ends the sheet's
// last line with exactly one line end.
const std::vector<SkillCase> skill_cases{
    {"Roll50Group1", {{100, 50}, {10, 1}, {8, 4}}, "Miekat +5 %\n"},
    {"Roll1Group2", {{100, 1}, {10, 2}, {8, 1}}, "Sapelit/pistomiekka +2 %\n"},
    {"Group3", {{100, 20}, {10, 3}, {8, 8}}, "Kirveet +9 %\n"},
    {"Group4", {{100, 20}, {10, 4}, {8, 1}}, "Nuijat +2 %\n"},
    {"Group5", {{100, 20}, {10, 5}, {8, 8}}, "Keihäät/peitset +9 %\n"},
    {"Group6", {{100, 20}, {10, 6}, {8, 2}}, "Viikatteet +3 %\n"},
    {"Group7", {{100, 20}, {10, 7}, {8, 3}}, "Luontaiset aseet +4 %\n"},
    {"Group8", {{100, 20}, {10, 8}, {8, 5}}, "Jouset/linko +6 %\n"},
    {"Group9", {{100, 20}, {10, 9}, {8, 6}}, "Tikat/heittotähdet +7 %\n"},
    {"Group10", {{100, 20}, {10, 10}, {8, 7}}, "Kilvet +8 %\n"},
    // Without a skill only the d100 is drawn.
    {"Roll51", {{100, 51}}, "Ei vanhoja asetaitoja\n"},
    {"Roll100", {{100, 100}}, "Ei vanhoja asetaitoja\n"},
};

class WeaponSkill : public ::testing::TestWithParam<SkillCase> {};

TEST_P(WeaponSkill, DrawsAndPrints)
{
    const SkillCase& s = GetParam();
    ScriptedDice dice(s.draws);
    std::ostringstream out;
    Console console(out, Encoding::utf8, false);
    roll_weapon_skill(dice, console);
    EXPECT_EQ(out.str(), s.printed);
    EXPECT_EQ(dice.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponSkill, ::testing::ValuesIn(skill_cases),
                         [](const ::testing::TestParamInfo<SkillCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hahmot
