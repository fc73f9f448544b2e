#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/rules/rolled_character.hpp"
#include "core/sheet/html_sheet.hpp"
#include "web/races.hpp"
#include "web/store.hpp"

namespace hahmot::web {

/// A roll of the table with the character it stands for.
struct TableSheet {
    WebRace race;
    RolledCharacter character;
    StoredRoll roll;
};

/// The character of a stored roll; nullopt when the roll names no race.
std::optional<TableSheet> table_sheet(const StoredRoll& roll);

/// The characters of the rolls that name a race, in the same order.
std::vector<TableSheet> table_sheets(std::span<const StoredRoll> rolls);

/// One hahmot-sheet JSON document of the table's characters, each with its
/// program, names, time and id.
std::string table_json(std::span<const TableSheet> sheets);

/// The sheets as one printable HTML document, one A4 form a character with
/// the names written in, under the title; the links are shown above the
/// forms on a screen, never printed.
std::string table_html(std::span<const TableSheet> sheets, std::string title, std::vector<ScreenLink> links = {});

/// A sheet by its seed as the program prints it: text, JSON or HTML.
std::string program_text(const WebRace& race, std::uint16_t seed);
std::string program_json(const WebRace& race, std::uint16_t seed);
std::string program_html(const WebRace& race, std::uint16_t seed);

}  // namespace hahmot::web
