#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "core/cli/console.hpp"
#include "core/rules/generation.hpp"
#include "core/sheet/text_sheet.hpp"

namespace hahmot::testing {

/// A generated character and the exact bytes of its sheet.
struct Sheet {
    RolledCharacter rolled;
    Character character;
    std::string text;
};

inline Sheet sheet_of(RolledCharacter rolled, Encoding encoding)
{
    std::ostringstream out;
    Console console(out, encoding, false);
    write_text_sheet(rolled, console);
    Sheet sheet{std::move(rolled), {}, out.str()};
    sheet.character = sheet.rolled.record;
    return sheet;
}

/// Generate one character of a race with the game's dice seeded by a clock
/// reading, and capture its sheet as a pipe would (no clearing).
inline Sheet sheet_for(const RaceProfile& race, std::int64_t clock_seconds, Encoding encoding = Encoding::utf8)
{
    LcgDice dice;
    return sheet_of(generate_character(race, static_cast<std::int32_t>(clock_seconds), dice), encoding);
}

/// Generate one character with the given dice, and capture its sheet.
inline Sheet sheet_with(const RaceProfile& race, Dice& dice)
{
    return sheet_of(generate_character(race, 0, dice), Encoding::utf8);
}

}  // namespace hahmot::testing
