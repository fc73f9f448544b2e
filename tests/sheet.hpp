#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/rules/generation.hpp"
#include "core/sheet/text_layout.hpp"
#include "core/sheet/text_sheet.hpp"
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
    if (volume1::volume.number_of(race) != 0) return TextLayouts{volume1::text_layouts}.of(race);
    if (volume2::volume.number_of(race) != 0) return TextLayouts{volume2::text_layouts}.of(race);
    throw std::invalid_argument("no text layout for " + std::string(race.name.view()));
}

inline Sheet sheet_of(RolledCharacter rolled, const TextLayout& layout)
{
    std::string text = text_sheet(rolled, layout);
    Sheet sheet{std::move(rolled), {}, std::move(text)};
    sheet.character = sheet.rolled.record;
    return sheet;
}

/// Generate one character of a race with the game's dice seeded by a clock
/// reading, and capture its sheet in UTF-8 as a pipe would (no clearing).
inline Sheet sheet_for(const RaceProfile& race, std::int64_t clock_seconds)
{
    LcgDice dice;
    return sheet_of(generate_character(race, static_cast<std::int32_t>(clock_seconds), dice), layout_of(race));
}

/// Generate one character with the given dice, and capture its sheet.
inline Sheet sheet_with(const RaceProfile& race, Dice& dice)
{
    return sheet_of(generate_character(race, 0, dice), layout_of(race));
}

/// The same for a race of a test's own, laid out by its own layout.
inline Sheet sheet_with(const RaceProfile& race, const TextLayout& layout, Dice& dice)
{
    return sheet_of(generate_character(race, 0, dice), layout);
}

/// The whole number that starts at a place in a text; none when no digits stand there.
inline std::optional<std::int64_t> number_at(std::string_view text, std::size_t at)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data() + at) return std::nullopt;
    return value;
}

/// The whole number right after the first place a label stands in a text.
inline std::optional<std::int64_t> number_after(std::string_view text, std::string_view label)
{
    const std::size_t at = text.find(label);
    return at == std::string_view::npos ? std::nullopt : number_at(text, at + label.size());
}

/// The line of a sheet that starts with a row label, without its line end.
inline std::string line_starting(std::string_view sheet, std::string_view label)
{
    std::istringstream lines{std::string(sheet)};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(label)) return line;
    }
    return "(no line starting with '" + std::string(label) + "')";
}

}  // namespace hahmot::testing
