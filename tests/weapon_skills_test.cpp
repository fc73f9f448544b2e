#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/rules/weapon_skills.hpp"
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

void PrintTo(const SkillCase& c, std::ostream* os) { *os << c.name; }

// A skill roll of 50 or less draws the group d10 and then the bonus d8, and
// the bonus is the d8 plus one: 2 to 9. Either way the text ends the sheet's
// last line with exactly one line end.
const std::vector<SkillCase> skill_cases{
    {"Roll50Group1", {{100, 50}, {10, 1}, {8, 4}}, "Miekat +5 %"},
    {"Roll1Group2", {{100, 1}, {10, 2}, {8, 1}}, "Sapelit/pistomiekka +2 %"},
    {"Group3", {{100, 20}, {10, 3}, {8, 8}}, "Kirveet +9 %"},
    {"Group4", {{100, 20}, {10, 4}, {8, 1}}, "Nuijat +2 %"},
    {"Group5", {{100, 20}, {10, 5}, {8, 8}}, "Keihäät/peitset +9 %"},
    {"Group6", {{100, 20}, {10, 6}, {8, 2}}, "Viikatteet +3 %"},
    {"Group7", {{100, 20}, {10, 7}, {8, 3}}, "Luontaiset aseet +4 %"},
    {"Group8", {{100, 20}, {10, 8}, {8, 5}}, "Jouset/linko +6 %"},
    {"Group9", {{100, 20}, {10, 9}, {8, 6}}, "Tikat/heittotähdet +7 %"},
    {"Group10", {{100, 20}, {10, 10}, {8, 7}}, "Kilvet +8 %"},
    // Without a skill only the d100 is drawn.
    {"Roll51", {{100, 51}}, "Ei vanhoja asetaitoja"},
    {"Roll100", {{100, 100}}, "Ei vanhoja asetaitoja"},
};

class WeaponSkill : public ::testing::TestWithParam<SkillCase> {};

TEST_P(WeaponSkill, DrawsAndPrints)
{
    const SkillCase& s = GetParam();
    ScriptedDice dice(s.draws);
    EXPECT_EQ(roll_weapon_skill(dice), s.printed);
    EXPECT_EQ(dice.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponSkill, ::testing::ValuesIn(skill_cases),
                         [](const ::testing::TestParamInfo<SkillCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hahmot
