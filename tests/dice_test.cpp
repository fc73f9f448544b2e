#include <gtest/gtest.h>

#include "core/dice.hpp"
#include "core/dice_formula.hpp"

namespace hahmot {
namespace {

TEST(Dice, SeedZeroStartsWithKnownOutputs)
{
    LcgDice dice;
    dice.seed_dice(0);
    EXPECT_EQ(dice.next_random(), 0);
    EXPECT_EQ(dice.next_random(), 346);
    EXPECT_EQ(dice.next_random(), 130);
}

}  // namespace
}  // namespace hahmot
