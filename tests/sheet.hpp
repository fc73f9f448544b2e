#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "core/rules/generation.hpp"
#include "core/sheet/text_sheet.hpp"
#include "core/sheet/text_stream.hpp"
#include "volume1/volume.hpp"
#include "volume2/volume.hpp"

namespace hahmot::testing {

/// A generated character and the exact bytes of its sheet.
struct Sheet {
    RolledCharacter rolled;
    Character character;
    std::string text;
};

/// The text layout of a race of either program. REQUIRES: the race is one of theirs
inline const TextLayout& layout_of(const RaceProfile& race)
{
    for (const auto& layouts : {std::span<const RaceTextLayout>(volume1::text_layouts),
                                std::span<const RaceTextLayout>(volume2::text_layouts)}) {
        for (const RaceTextLayout& entry : layouts) {
            if (entry.race == &race) return *entry.layout;
        }
    }
    throw std::invalid_argument("no text layout for " + std::string(race.name.view()));
}

inline Sheet sheet_of(RolledCharacter rolled, Encoding encoding, const TextLayout& layout)
{
    std::string text = encode(text_sheet(rolled, layout), encoding);
    Sheet sheet{std::move(rolled), {}, std::move(text)};
    sheet.character = sheet.rolled.record;
    return sheet;
}

inline Sheet sheet_of(RolledCharacter rolled, Encoding encoding)
{
    const TextLayout& layout = layout_of(*rolled.race);
    return sheet_of(std::move(rolled), encoding, layout);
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

/// The same for a race of a test's own, laid out by its own layout.
inline Sheet sheet_with(const RaceProfile& race, const TextLayout& layout, Dice& dice)
{
    return sheet_of(generate_character(race, 0, dice), Encoding::utf8, layout);
}

}  // namespace hahmot::testing
