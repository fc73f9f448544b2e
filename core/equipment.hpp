#pragma once

#include "character.hpp"
#include "console.hpp"
#include "dice.hpp"

namespace hahmot {

/// Roll the experience die and print the starting equipment of the
/// character's equipment key, rolling a weapon, bow or boat where it has one.
void roll_equipment(Character& c, Dice& dice, Console& out);

/// Draw a d10 and print the weapon it picks.
void roll_weapon(Dice& dice, Console& out);

/// Draw a d8 and print the bow it picks.
void roll_bow(Dice& dice, Console& out);

/// Draw a d100 and print the boat it picks; most rolls give no boat.
void roll_boat(Dice& dice, Console& out);

}  // namespace hahmot
