#pragma once

#include <cstdint>
#include <functional>

#include "character.hpp"
#include "console.hpp"
#include "dice.hpp"
#include "race_profile.hpp"

namespace hahmot {

/// The calendar time in whole seconds; only its low 16 bits seed the dice.
using Clock = std::function<std::int64_t()>;

/// Roll one character of a race into an all-zero record and print its sheet:
/// clear the screen, seed the dice from the clock, draw every roll in order,
/// then print the sheet, drawing the former life as the sheet reaches it.
void generate_character(const RaceProfile& race, Character& c, Dice& dice, Console& out, const Clock& clock);

}  // namespace hahmot
