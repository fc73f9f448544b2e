#pragma once

#include "console.hpp"
#include "dice.hpp"

namespace hahmot {

/// Roll whether the character keeps an old weapon skill, which group and how
/// large a bonus, and print it with the line end that closes the sheet.
void roll_weapon_skill(Dice& dice, Console& out);

}  // namespace hahmot
