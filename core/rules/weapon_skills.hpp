#pragma once

#include <string>

#include "core/rules/dice.hpp"

namespace hahmot {

/// Roll whether the character keeps an old weapon skill, which group and how
/// large a bonus; returns the text that closes the sheet.
std::string roll_weapon_skill(Dice& dice);

}  // namespace hahmot
