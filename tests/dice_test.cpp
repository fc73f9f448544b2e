/*
 * Pins the exact number sequence of LcgDice and the way dice formulas draw from a die. Known
 * outputs and a slower reference generator check the raw sequence, and the faces are derived from
 * the same draws. The formula tests use ScriptedDice instead, whose list of faces and values sets
 * the order of draws, and its remaining count shows whether that list was used up. The
 * static_asserts check the formulas' ranges during compilation.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/rules/dice.hpp"
#include "core/rules/dice_formula.hpp"
#include "tests/scripted_dice.hpp"

namespace hahmot {
namespace {

using testing::ScriptedDice;

// The generator computed the long way, in 64-bit arithmetic with an explicit
// modulus, so that a wrong wrap or a wrong bit window in LcgDice shows.
class ReferenceGenerator {
public:
    explicit ReferenceGenerator(std::uint16_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        // The state stays below 2^32 and the factor is below 2^25, so the product plus one fits in
        // 64 bits before the modulus cuts it.
        state_ = (state_ * 22695477u + 1u) % (std::uint64_t{1} << 32);
        // The division drops the low 16 bits and the modulus keeps 15 of the rest: state 22695478
        // gives 346.
        return (state_ / 65536u) % 32768u;
    }

private:
    std::uint64_t state_;
};

TEST(Dice, SeedZeroStartsWithKnownOutputs)
{
    LcgDice dice;
    dice.seed_dice(0);
    EXPECT_EQ(dice.next_random(), 0);
    EXPECT_EQ(dice.next_random(), 346);
    EXPECT_EQ(dice.next_random(), 130);
}

TEST(Dice, SeedZeroAsD20GivesOneSevenEleven)
{
    LcgDice dice;
    dice.seed_dice(0);
    // The raw outputs 0, 346 and 130 leave remainders 0, 6 and 10 by 20, so the faces are 1, 7 and
    // 11.
    EXPECT_EQ(dice.roll_die(20), 1);
    EXPECT_EQ(dice.roll_die(20), 7);
    EXPECT_EQ(dice.roll_die(20), 11);
}

// One step from state 0 lands on state 1, so seed 1 replays seed 0 a step on.
TEST(Dice, SeedOneIsSeedZeroShiftedByOne)
{
    LcgDice zero;
    zero.seed_dice(0);
    zero.next_random();
    LcgDice one;
    one.seed_dice(1);
    for (int step = 0; step < 1000; ++step) ASSERT_EQ(one.next_random(), zero.next_random()) << "step " << step;
}

TEST(Dice, ReseedingRestartsTheSequence)
{
    LcgDice dice;
    dice.seed_dice(4660);
    for (int i = 0; i < 17; ++i) dice.next_random();
    dice.seed_dice(0);
    EXPECT_EQ(dice.next_random(), 0);
    EXPECT_EQ(dice.next_random(), 346);
}

TEST(Dice, OneFacedDieShowsOneAndStillAdvances)
{
    LcgDice dice;
    dice.seed_dice(0);
    EXPECT_EQ(dice.roll_die(1), 1);
    EXPECT_EQ(dice.roll_die(1), 1);
    // The two one-faced rolls used up the outputs 0 and 346, so the third output, 130, comes next.
    EXPECT_EQ(dice.next_random(), 130);
}

TEST(Dice, LongRunWrapsModuloTwoToThe32)
{
    for (std::uint16_t seed : {0, 1, 4660, 65535}) {
        SCOPED_TRACE(seed);
        LcgDice dice;
        dice.seed_dice(seed);
        ReferenceGenerator reference(seed);
        for (int step = 0; step < 200000; ++step) ASSERT_EQ(dice.next_random(), reference.next()) << "step " << step;
    }
}

// The face is the plain remainder plus one: no draw is rejected or rescaled.
TEST(Dice, FaceIsRemainderPlusOne)
{
    for (std::int16_t faces : {2, 3, 20, 78, 100, 1000, 32767}) {
        SCOPED_TRACE(faces);
        LcgDice dice;
        dice.seed_dice(12345);
        ReferenceGenerator reference(12345);
        for (int step = 0; step < 20000; ++step) {
            ASSERT_EQ(dice.roll_die(faces), static_cast<std::int16_t>(reference.next() % faces + 1)) << "step " << step;
        }
    }
}

TEST(DiceFormula, RollDrawsLeftToRightThenAddsTheConstant)
{
    ScriptedDice d12_then_d10({{12, 12}, {10, 3}});
    EXPECT_EQ(roll(dice("d12+d10"), d12_then_d10), 15);
    EXPECT_EQ(d12_then_d10.remaining(), 0u);

    ScriptedDice three_d20_then_d6({{20, 1}, {20, 20}, {20, 7}, {6, 6}});
    // The d20s give 1 + 20 + 7, the d6 gives 6 and the constant 10, together 44.
    EXPECT_EQ(roll(dice("3d20+d6+10"), three_d20_then_d6), 44);
    EXPECT_EQ(three_d20_then_d6.remaining(), 0u);

    ScriptedDice d100({{100, 1}});
    EXPECT_EQ(roll(dice("d100+20"), d100), 21);
    EXPECT_EQ(d100.remaining(), 0u);
}

TEST(DiceFormula, ConstantAloneDrawsNothing)
{
    ScriptedDice none;
    EXPECT_EQ(roll(dice("25"), none), 25);
    EXPECT_EQ(none.drawn(), 0);
}

static_assert(dice("d12+d10").min() == 2 && dice("d12+d10").max() == 22);
static_assert(dice("3d20").min() == 3 && dice("3d20").max() == 60);
static_assert(dice("d100+20").min() == 21 && dice("d100+20").max() == 120);
// The lowest total is 2 + 1 + 10 and the highest 24 + 6 + 10.
static_assert(dice("2d12+d6+10").min() == 13 && dice("2d12+d6+10").max() == 40);
static_assert(dice("25").min() == 25 && dice("25").max() == 25);
static_assert(dice("d1000 [1..1000]").max() == 1000);

}  // namespace
}  // namespace hahmot
