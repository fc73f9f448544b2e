/*
 * Plays fixed dice to roll_profession and compares the character it fills in and the trade it
 * returns with expected values. A script lists draws as die size and result, in the order the
 * routine makes them: the profession d100, the row's own dice, the literacy d100, a further d100
 * for a reader, the knowledge d20 and the unemployment d100. roll_with plays a script and also
 * demands that no draw is left over. One table walks the profession rows with the work kept, a
 * second covers the halving for those out of work, and single tests take a few separate edge
 * cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/character.hpp"
#include "core/rules/professions.hpp"
#include "tests/scripted_dice.hpp"

namespace hahmot {
namespace {

using testing::ScriptedDice;
using Script = std::vector<ScriptedDice::Draw>;

// Joins two scripts so that the draws of a come before those of b. The left side is taken by
// value, so a named script can be extended twice, as the row test does with its profession draws.
Script operator+(Script a, const Script& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The routine writes most of its results into the character and returns the name and the
// unemployed flag, so both halves are kept here for the checks.
struct Rolled {
    Character c;
    std::string printed;
};

// Roll the former life of a fresh character with the given intellect; the
// script must be used up exactly.
Rolled roll_with(std::int16_t intellect, const Script& script, Character c = {})
{
    Rolled rolled{c, {}};
    // Set after the copy, so this argument wins over an intellect already present in the character
    // passed in.
    rolled.c.intellect = intellect;
    ScriptedDice dice(script);
    const ProfessionOutcome trade = roll_profession(rolled.c, dice);
    EXPECT_EQ(dice.remaining(), 0u) << "the routine drew fewer dice than scripted";
    // The suffix is put together here from the flag. A check of printed therefore covers the name
    // and the flag, not text written by the program.
    rolled.printed = std::string(trade.name) + (trade.unemployed ? " (työtön)" : "");
    return rolled;
}

// One profession roll and what it must leave in the character when the work is kept; the numbers
// are totals before halving.
struct ProfessionCase {
    std::int16_t roll;
    std::string name;
    // The threshold is this plus a third of intellect: for porvari 30 / 3 + 50 = 60.
    std::int16_t literacy_base;
    // Both knowledge bases are stored in the character whether or not it can read; literacy
    // decides which of them goes into knowledge_pct.
    std::int16_t knowledge_illiterate;
    std::int16_t knowledge_literate;
    Script trade_dice;  // what the row draws for its ZOX, NOX or food
    // The expected sum, not the dice: sekatyömies adds 5 + 11 + 20 = 36, porvarilla töissä adds 20
    // to its d100, and porvari takes its d4 times 100.
    std::int16_t zox_bonus;
    std::int16_t nox_bonus;
    std::int32_t food_days;
    // Several trades share key 0, so this value alone does not tell which row was used.
    std::int16_t equipment_key;
};

// PrintToStringParamName turns this text into the test's name, such as Roll39, so it must stay
// free of spaces and punctuation, and no roll may occur twice in the table.
void PrintTo(const ProfessionCase& c, std::ostream* os) { *os << "Roll" << c.roll; }

// Both ends of every range of rolls, so each row is met at least once.
const std::vector<ProfessionCase> profession_cases{
    {1, "maatyöläinen", 6, 5, 25, {{20, 1}}, 0, 0, 1, 0},
    {39, "maatyöläinen", 6, 5, 25, {{20, 20}}, 0, 0, 20, 0},
    {40, "tyhjäntoimittaja", 5, 3, 30, {{20, 17}}, 0, 17, 0, 1},
    {50, "tyhjäntoimittaja", 5, 3, 30, {{20, 1}}, 0, 1, 0, 1},
    {51, "sekatyömies", 10, 10, 35, {{20, 5}, {20, 11}, {20, 20}}, 36, 0, 0, 0},
    {60, "sekatyömies", 10, 10, 35, {{20, 1}, {20, 1}, {20, 1}}, 3, 0, 0, 0},
    {61, "porvarilla töissä", 25, 10, 30, {{100, 100}}, 120, 0, 0, 2},
    {69, "porvarilla töissä", 25, 10, 30, {{100, 1}}, 21, 0, 0, 2},
    {70, "kaivostyöläinen", 8, 3, 25, {{20, 1}, {20, 2}, {20, 3}, {20, 4}}, 10, 0, 0, 3},
    {74, "kaivostyöläinen", 8, 3, 25, {{20, 20}, {20, 20}, {20, 20}, {20, 20}}, 80, 0, 0, 3},
    {75, "varas", 6, 5, 30, {}, 25, 0, 0, 4},
    {76, "varas", 6, 5, 30, {}, 25, 0, 0, 4},
    {77, "seppä", 10, 10, 30, {}, 0, 0, 0, 5},
    {79, "seppä", 10, 10, 30, {}, 0, 0, 0, 5},
    {80, "sotilas", 15, 10, 25, {}, 0, 0, 0, 6},
    {84, "sotilas", 15, 10, 25, {}, 0, 0, 0, 6},
    {85, "vaatturi", 10, 1, 25, {}, 50, 0, 0, 7},
    {86, "vaatturi", 10, 1, 25, {}, 50, 0, 0, 7},
    {87, "porvari", 50, 20, 40, {{4, 1}}, 100, 0, 0, 0},
    {89, "porvari", 50, 20, 40, {{4, 4}}, 400, 0, 0, 0},
    {90, "kirjuri", 100, 40, 40, {}, 200, 0, 0, 8},
    {91, "kalastaja", 6, 5, 25, {{10, 10}}, 0, 0, 10, 9},
    {92, "metsästäjä/keräilijä", 8, 5, 30, {}, 0, 0, 10, 10},
    {93, "parantaja", 50, 15, 30, {}, 0, 0, 0, 11},
    {94, "teurastaja tms.", 6, 3, 25, {}, 20, 0, 0, 12},
    {95, "taiteilija", 30, 5, 30, {}, 100, 0, 0, 13},
    {96, "upseeri", 40, 15, 35, {}, 250, 0, 0, 14},
    {97, "poliitikko", 60, 15, 40, {}, 300, 0, 0, 0},
    {98, "portsari", 6, 5, 25, {}, 100, 0, 0, 0},
    {99, "baarimikko", 10, 8, 32, {}, 150, 0, 0, 0},
    {100, "jäljittäjä", 12, 7, 30, {}, 50, 0, 0, 0},
};

class ProfessionRow : public ::testing::TestWithParam<ProfessionCase> {};

constexpr std::int16_t intellect = 30;  // a third of it, 10, adds to literacy and knowledge
constexpr std::int16_t knowledge_die = 7;
// 31 is the lowest roll that keeps the work, so the table's bonuses arrive unhalved. It is the
// last draw and therefore goes at the end of a script.
const Script employed{{100, 31}};

// Checks what is the same for readers and non-readers, so both runs of a row can share it. It
// relies on the intellect, knowledge_die and employed constants above; literacy_roll and the two
// percentages are left to the caller.
void expect_trade(const ProfessionCase& p, const Rolled& r)
{
    EXPECT_EQ(r.printed, p.name);
    EXPECT_EQ(r.c.profession_roll, p.roll);
    EXPECT_EQ(r.c.literacy_threshold, intellect / 3 + p.literacy_base);
    EXPECT_EQ(r.c.knowledge_base_illiterate, p.knowledge_illiterate);
    EXPECT_EQ(r.c.knowledge_base_literate, p.knowledge_literate);
    EXPECT_EQ(r.c.zox_bonus, p.zox_bonus);
    EXPECT_EQ(r.c.nox_bonus, p.nox_bonus);
    EXPECT_EQ(r.c.food_days, p.food_days);
    EXPECT_EQ(r.c.equipment_key, p.equipment_key);
    EXPECT_EQ(r.c.knowledge_roll, knowledge_die);
    EXPECT_EQ(r.c.unemployment_roll, 31);
}

// A literacy roll equal to the threshold passes and draws the literacy d100,
// and even the lowest literacy of 1 counts as reading; one above it fails and
// draws nothing more.
TEST_P(ProfessionRow, NameDrawsAndLiteracyAtThreshold)
{
    const ProfessionCase& p = GetParam();
    const Script profession = Script{{100, p.roll}} + p.trade_dice;
    const std::int16_t threshold = intellect / 3 + p.literacy_base;
    {
        SCOPED_TRACE("literacy roll at the threshold");
        // Kirjuri has a threshold of 10 + 100 = 110, which no d100 can show, so the roll is capped
        // at 100. The template argument is needed because threshold and the literal 100 have
        // different types.
        const std::int16_t literacy_roll = std::min<std::int16_t>(threshold, 100);
        const Rolled r =
            roll_with(intellect, profession + Script{{100, literacy_roll}, {100, 1}, {20, knowledge_die}} + employed);
        expect_trade(p, r);
        EXPECT_EQ(r.c.literacy_roll, literacy_roll);
        EXPECT_EQ(r.c.literacy_pct, 1);
        // For maatyöläinen this is 10 + 25 + 7 = 42; the run that fails the literacy roll gives 10
        // + 5 + 7 = 22.
        EXPECT_EQ(r.c.knowledge_pct, intellect / 3 + p.knowledge_literate + knowledge_die);
    }
    // Leaves out kirjuri, the one row whose threshold lies above 100, because no roll of the die
    // could fail there.
    if (threshold < 100) {
        SCOPED_TRACE("literacy roll one above the threshold");
        const std::int16_t literacy_roll = threshold + 1;
        const Rolled r = roll_with(intellect, profession + Script{{100, literacy_roll}, {20, knowledge_die}} + employed);
        expect_trade(p, r);
        EXPECT_EQ(r.c.literacy_pct, 0);
        EXPECT_EQ(r.c.knowledge_pct, intellect / 3 + p.knowledge_illiterate + knowledge_die);
    }
}

INSTANTIATE_TEST_SUITE_P(RangeEdges, ProfessionRow, ::testing::ValuesIn(profession_cases),
                         ::testing::PrintToStringParamName());

// A count of 0 would mean a gap between the ranges and 2 an overlap. The second check asks the
// lookup itself, which could pick the wrong row even from a sound table.
TEST(Profession, EveryRollHasExactlyOneRow)
{
    for (std::int16_t roll = 1; roll <= 100; ++roll) {
        SCOPED_TRACE(roll);
        // Both bounds belong to the row, so a row for a single roll has equal bounds.
        const auto holds = [roll](const Profession& p) { return p.roll_min <= roll && roll <= p.roll_max; };
        EXPECT_EQ(std::count_if(professions().begin(), professions().end(), holds), 1);
        EXPECT_TRUE(holds(profession_for(roll)));
    }
}

// With an intellect of 0 the threshold is exactly 100, and a literacy roll of
// 100 still passes.
TEST(Profession, KirjuriAlwaysReads)
{
    // Threshold 0 / 3 + 100 = 100, then 64 as the literacy percentage, and knowledge 0 + 40 + 3 =
    // 43.
    const Rolled r = roll_with(0, {{100, 90}, {100, 100}, {100, 64}, {20, 3}, {100, 31}});
    EXPECT_EQ(r.c.literacy_threshold, 100);
    EXPECT_EQ(r.c.literacy_pct, 64);
    EXPECT_EQ(r.c.knowledge_pct, 43);
}

// A third of 14 is 4, so the threshold is 4 + 6 = 10.
TEST(Profession, KalastajaWithIntellect14)
{
    // 11 is one above the threshold, so the knowledge d20 follows it directly. The d10 before it
    // is the fisher's food.
    const Rolled illiterate = roll_with(14, {{100, 91}, {10, 6}, {100, 11}, {20, 9}, {100, 31}});
    EXPECT_EQ(illiterate.c.literacy_threshold, 10);
    EXPECT_EQ(illiterate.c.literacy_pct, 0);
    EXPECT_EQ(illiterate.c.knowledge_pct, 4 + 5 + 9);
    EXPECT_EQ(illiterate.c.food_days, 6);

    // The same character with a literacy roll of 10 passes, so one more d100 is drawn and the
    // higher knowledge base applies.
    const Rolled literate = roll_with(14, {{100, 91}, {10, 6}, {100, 10}, {100, 55}, {20, 9}, {100, 31}});
    EXPECT_EQ(literate.c.literacy_pct, 55);
    EXPECT_EQ(literate.c.knowledge_pct, 4 + 25 + 9);
}

// The routine starts the ZOX addition from 0 itself, even for a row that adds none.
TEST(Profession, ClearsZoxBonusFirst)
{
    Character before;
    before.zox_bonus = 999;
    // Roll 77 is seppä, whose row brings no ZOX, so a leftover 999 could not be hidden by an
    // addition.
    const Rolled r = roll_with(30, {{100, 77}, {100, 100}, {20, 1}, {100, 31}}, before);
    EXPECT_EQ(r.c.zox_bonus, 0);
}

// A trade with its unemployment roll and the bonuses expected after any halving.
struct UnemploymentCase {
    std::string name;
    Script trade;  // the profession d100 and the row's dice
    std::int16_t unemployment_roll;
    std::string printed;
    std::int16_t zox_bonus;
    std::int16_t nox_bonus;
    std::int32_t food_days;
};

// Used in failure messages. The test names come from the same field, which is why it spells the
// trades in plain ASCII letters.
void PrintTo(const UnemploymentCase& c, std::ostream* os) { *os << c.name; }

// Out of work at 30 or less: food, ZOX and NOX additions halve, rounding down,
// and " (työtön)" follows the name at once.
const std::vector<UnemploymentCase> unemployment_cases{
    {"PorvariAt30", {{100, 87}, {4, 3}}, 30, "porvari (työtön)", 150, 0, 0},
    {"PorvariAt31", {{100, 87}, {4, 3}}, 31, "porvari", 300, 0, 0},
    {"MaatyolainenOneDayOfFood", {{100, 1}, {20, 1}}, 30, "maatyöläinen (työtön)", 0, 0, 0},
    {"MaatyolainenAt31", {{100, 39}, {20, 1}}, 31, "maatyöläinen", 0, 0, 1},
    {"Varas", {{100, 75}}, 1, "varas (työtön)", 12, 0, 0},
    {"TyhjantoimittajaNox", {{100, 40}, {20, 17}}, 30, "tyhjäntoimittaja (työtön)", 0, 8, 0},
    {"KalastajaFood", {{100, 91}, {10, 7}}, 2, "kalastaja (työtön)", 0, 0, 3},
    {"SekatyomiesOddZox", {{100, 51}, {20, 20}, {20, 20}, {20, 19}}, 30, "sekatyömies (työtön)", 29, 0, 0},
    {"PorvarillaToissaAt100", {{100, 61}, {100, 100}}, 100, "porvarilla töissä", 120, 0, 0},
};

class Unemployment : public ::testing::TestWithParam<UnemploymentCase> {};

// Halving applies to the finished sum, not to each die: 20 + 20 + 19 = 59 becomes 29. One day of
// food becomes 0, and the fixed 25 of varas becomes 12.
TEST_P(Unemployment, HalvesWhatTheTradeBrings)
{
    const UnemploymentCase& u = GetParam();
    // Intellect 30 and a literacy roll of 100: no row here can read.
    const Rolled r = roll_with(30, u.trade + Script{{100, 100}, {20, 1}, {100, u.unemployment_roll}});
    EXPECT_EQ(r.printed, u.printed);
    EXPECT_EQ(r.c.unemployment_roll, u.unemployment_roll);
    EXPECT_EQ(r.c.zox_bonus, u.zox_bonus);
    EXPECT_EQ(r.c.nox_bonus, u.nox_bonus);
    EXPECT_EQ(r.c.food_days, u.food_days);
}

INSTANTIATE_TEST_SUITE_P(Cases, Unemployment, ::testing::ValuesIn(unemployment_cases),
                         [](const ::testing::TestParamInfo<UnemploymentCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hahmot
