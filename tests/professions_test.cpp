// The former life, checked from the profession table's own rows: the roll
// that picks each row, the dice its gain draws, the literacy and knowledge
// its bases give and what unemployment halves.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/rules/character.hpp"
#include "core/rules/dice_formula.hpp"
#include "core/rules/professions.hpp"
#include "tests/scripted_dice.hpp"

namespace hahmot {
namespace {

using testing::Faces;
using testing::formula_draws;
using testing::formula_value;
using testing::ScriptedDice;
using Script = std::vector<ScriptedDice::Draw>;

Script operator+(Script a, const Script& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Profession, EveryRollPicksTheRowThatHoldsIt)
{
    for (std::int16_t roll = 1; roll <= 100; ++roll) {
        const Profession& p = profession_for(roll);
        EXPECT_TRUE(p.roll_min <= roll && roll <= p.roll_max)
            << "d100 " << roll << " picks " << p.name.view() << " of " << p.roll_min << " to " << p.roll_max;
    }
}

// What a row adds to the ZOX, NOX and food figures.
struct Gains {
    int zox_bonus = 0;
    int nox_bonus = 0;
    int food_days = 0;

    bool operator==(const Gains&) const = default;
};

void PrintTo(const Gains& g, std::ostream* os)
{
    *os << "ZOX " << g.zox_bonus << ", NOX " << g.nox_bonus << ", food " << g.food_days;
}

Gains gains_of(const Character& c) { return {c.zox_bonus, c.nox_bonus, c.food_days}; }

Gains gain_of(const Profession& p, int amount)
{
    Gains g;
    switch (p.gain) {
    case Gain::zox_bonus: g.zox_bonus = amount; break;
    case Gain::nox_bonus: g.nox_bonus = amount; break;
    case Gain::food_days: g.food_days = amount; break;
    case Gain::none: break;
    }
    return g;
}

// What a row's gain gives when formula_draws() are its dice.
int gain_amount(const Profession& p, Faces faces) { return formula_value(p.amount, faces) * p.multiplier; }

struct Rolled {
    Character c;
    std::string printed;
};

// A third of 14 is 4, the remainder dropped; it adds to literacy and knowledge.
constexpr std::int16_t intellect = 14;
constexpr std::int16_t third_of_intellect = 4;
constexpr std::int16_t knowledge_die = 7;

// Roll the former life of a character with the intellect above, whose ZOX
// addition holds a stale value the routine must clear; the script must be
// used up exactly.
Rolled roll_with(const Script& script)
{
    Rolled rolled;
    rolled.c.intellect = intellect;
    rolled.c.zox_bonus = 999;
    ScriptedDice dice(script);
    const ProfessionOutcome trade = roll_profession(rolled.c, dice);
    EXPECT_EQ(dice.remaining(), 0u) << "the routine drew fewer dice than scripted";
    rolled.printed = std::string(trade.name) + (trade.unemployed ? " (työtön)" : "");
    return rolled;
}

class ProfessionRow : public ::testing::TestWithParam<std::size_t> {
protected:
    const Profession& row() const { return profession_table[GetParam()]; }
    std::int16_t threshold() const { return static_cast<std::int16_t>(third_of_intellect + row().literacy_base); }

    // The row's name, bases and key, and the trade's draws as scripted.
    void expect_trade(const Rolled& r, std::int16_t roll) const
    {
        EXPECT_EQ(r.c.profession_roll, roll);
        EXPECT_EQ(r.c.literacy_threshold, threshold());
        EXPECT_EQ(r.c.knowledge_base_illiterate, row().knowledge_base_illiterate);
        EXPECT_EQ(r.c.knowledge_base_literate, row().knowledge_base_literate);
        EXPECT_EQ(r.c.equipment_key, row().equipment_key);
        EXPECT_EQ(r.c.knowledge_roll, knowledge_die);
    }
};

// Both ends of the row's range pick it, its gain drawn with its dice lowest at
// one end and highest at the other. A literacy roll equal to the threshold
// passes and draws the literacy d100, and even the lowest literacy of 1 counts
// as reading; one above it fails and draws nothing more. A threshold of 100 or
// more passes every roll.
TEST_P(ProfessionRow, PicksDrawsAndReadsAtItsEdges)
{
    const Profession& p = row();
    const Script employed{{100, unemployment_limit + 1}};
    {
        SCOPED_TRACE("d100 " + std::to_string(p.roll_min) + ", lowest dice, literacy roll at the threshold");
        const std::int16_t literacy_roll = std::min<std::int16_t>(threshold(), 100);
        const Rolled r = roll_with(Script{{100, p.roll_min}} + formula_draws(p.amount, Faces::lowest) +
                                   Script{{100, literacy_roll}, {100, 1}, {20, knowledge_die}} + employed);
        EXPECT_EQ(r.printed, p.name.view());
        expect_trade(r, p.roll_min);
        EXPECT_EQ(gains_of(r.c), gain_of(p, gain_amount(p, Faces::lowest)));
        EXPECT_EQ(r.c.literacy_roll, literacy_roll);
        EXPECT_EQ(r.c.literacy_pct, 1);
        EXPECT_EQ(r.c.knowledge_pct, third_of_intellect + p.knowledge_base_literate + knowledge_die);
    }
    {
        SCOPED_TRACE("d100 " + std::to_string(p.roll_max) + ", highest dice, literacy roll above the threshold");
        const bool can_fail = threshold() < 100;
        const auto literacy_roll = static_cast<std::int16_t>(can_fail ? threshold() + 1 : 100);
        const Script literacy = can_fail ? Script{{100, literacy_roll}} : Script{{100, literacy_roll}, {100, 100}};
        const Rolled r = roll_with(Script{{100, p.roll_max}} + formula_draws(p.amount, Faces::highest) + literacy +
                                   Script{{20, knowledge_die}} + employed);
        EXPECT_EQ(r.printed, p.name.view());
        expect_trade(r, p.roll_max);
        EXPECT_EQ(gains_of(r.c), gain_of(p, gain_amount(p, Faces::highest)));
        EXPECT_EQ(r.c.literacy_pct, can_fail ? 0 : 100);
        const std::int16_t base = can_fail ? p.knowledge_base_illiterate : p.knowledge_base_literate;
        EXPECT_EQ(r.c.knowledge_pct, third_of_intellect + base + knowledge_die);
    }
}

// Out of work at the limit or less: food, ZOX and NOX additions halve,
// dropping the remainder, and " (työtön)" follows the name at once. One above
// the limit was checked with the row's edges. A literacy roll of 1 is within
// every threshold here, so the character reads.
TEST_P(ProfessionRow, UnemploymentHalvesTheGain)
{
    const Profession& p = row();
    for (const Faces faces : {Faces::lowest, Faces::highest}) {
        SCOPED_TRACE(faces == Faces::lowest ? "lowest dice" : "highest dice");
        const Rolled r = roll_with(Script{{100, p.roll_min}} + formula_draws(p.amount, faces) +
                                   Script{{100, 1}, {100, 50}, {20, knowledge_die}, {100, unemployment_limit}});
        EXPECT_EQ(r.printed, std::string(p.name.view()) + " (työtön)");
        EXPECT_EQ(r.c.unemployment_roll, unemployment_limit);
        EXPECT_EQ(gains_of(r.c), gain_of(p, gain_amount(p, faces) / 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ProfessionRow, ::testing::Range<std::size_t>(0, profession_table.size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             const Profession& p = profession_table[info.param];
                             return "Rolls" + std::to_string(p.roll_min) + "To" + std::to_string(p.roll_max);
                         });

// The compile-time check that guards the table must reject each kind of
// broken table, or a typo in a row would build silently.
constexpr Profession sample_row(std::int16_t min, std::int16_t max)
{
    return {min, max, "ammatti", 6, 5, 25, Gain::none, Formula{}, 1, 0};
}

// Sound rows of 1 to 50 and of 51 to 100, the second one changed.
constexpr std::array<Profession, 2> second_row(auto change)
{
    std::array<Profession, 2> rows{sample_row(1, 50), sample_row(51, 100)};
    change(rows[1]);
    return rows;
}

constexpr auto sound = second_row([](Profession& p) {
    p.gain = Gain::zox_bonus;
    p.amount = dice("d100+20");
});
constexpr std::array<Profession, 2> gap{{sample_row(1, 50), sample_row(52, 100)}};
constexpr std::array<Profession, 2> overlap{{sample_row(1, 50), sample_row(50, 100)}};
constexpr std::array<Profession, 2> from_two{{sample_row(2, 50), sample_row(51, 100)}};
constexpr std::array<Profession, 2> short_of_100{{sample_row(1, 50), sample_row(51, 99)}};
constexpr std::array<Profession, 2> past_100{{sample_row(1, 50), sample_row(51, 101)}};
constexpr std::array<Profession, 3> reversed{{sample_row(1, 50), sample_row(51, 50), sample_row(51, 100)}};
constexpr auto gain_of_nothing = second_row([](Profession& p) { p.gain = Gain::zox_bonus; });
constexpr auto dice_for_no_gain = second_row([](Profession& p) { p.amount = dice("d20"); });
constexpr auto two_kinds_of_dice = second_row([](Profession& p) {
    p.gain = Gain::zox_bonus;
    p.amount = dice("d20+d4");
});
constexpr auto no_multiplier = second_row([](Profession& p) { p.multiplier = 0; });
constexpr auto negative_literacy = second_row([](Profession& p) { p.literacy_base = -1; });
constexpr auto negative_illiterate = second_row([](Profession& p) { p.knowledge_base_illiterate = -1; });
constexpr auto negative_literate = second_row([](Profession& p) { p.knowledge_base_literate = -1; });
constexpr auto negative_key = second_row([](Profession& p) { p.equipment_key = -1; });
constexpr auto nameless = second_row([](Profession& p) { p.name = ""; });

static_assert(is_well_formed(sound));
static_assert(!is_well_formed(std::span<const Profession>{}));
static_assert(!is_well_formed(gap));
static_assert(!is_well_formed(overlap));
static_assert(!is_well_formed(from_two));
static_assert(!is_well_formed(short_of_100));
static_assert(!is_well_formed(past_100));
static_assert(!is_well_formed(reversed));
static_assert(!is_well_formed(gain_of_nothing));
static_assert(!is_well_formed(dice_for_no_gain));
static_assert(!is_well_formed(two_kinds_of_dice));
static_assert(!is_well_formed(no_multiplier));
static_assert(!is_well_formed(negative_literacy));
static_assert(!is_well_formed(negative_illiterate));
static_assert(!is_well_formed(negative_literate));
static_assert(!is_well_formed(negative_key));
static_assert(!is_well_formed(nameless));

}  // namespace
}  // namespace hahmot
