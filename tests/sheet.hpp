#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "core/console.hpp"
#include "core/generation.hpp"

namespace hahmot::testing {

/// A generated character and the exact bytes of its sheet.
struct Sheet {
    Character character;
    std::string text;
};

/// Generate one character of a race with the game's dice seeded by a clock
/// reading, and capture its sheet as a pipe would (no clearing).
inline Sheet sheet_for(const RaceProfile& race, std::int64_t clock_seconds, Encoding encoding = Encoding::utf8)
{
    Sheet sheet;
    std::ostringstream out;
    Console console(out, encoding, false);
    LcgDice dice;
    generate_character(race, sheet.character, dice, console, [clock_seconds] { return clock_seconds; });
    sheet.text = out.str();
    return sheet;
}

/// Generate one character with the given dice, and capture its sheet.
inline Sheet sheet_with(const RaceProfile& race, Dice& dice)
{
    Sheet sheet;
    std::ostringstream out;
    Console console(out, Encoding::utf8, false);
    generate_character(race, sheet.character, dice, console, [] { return std::int64_t{0}; });
    sheet.text = out.str();
    return sheet;
}

}  // namespace hahmot::testing
