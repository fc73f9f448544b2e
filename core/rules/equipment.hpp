#pragma once

#include <string>
#include <string_view>

#include "core/rules/character.hpp"
#include "core/rules/dice.hpp"

namespace hahmot {

/// Roll the experience die and the starting equipment of the character's
/// equipment key, rolling a weapon, bow or boat where it has one; returns
/// the equipment's text, empty for a key with none.
std::string roll_equipment(Character& c, Dice& dice);

/// Draw a d10 and return the weapon it picks.
std::string_view roll_weapon(Dice& dice);

/// Draw a d8 and return the bow it picks.
std::string_view roll_bow(Dice& dice);

/// Draw a d100 and return the boat it picks; most rolls give no boat (empty).
std::string_view roll_boat(Dice& dice);

}  // namespace hahmot
