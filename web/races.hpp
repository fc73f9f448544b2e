#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/rules/rolled_character.hpp"
#include "core/rules/volume.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::web {

/// One of the two programs as the pages name it.
struct WebProgram {
    std::string_view code;   // "ag", as in the addresses
    const Volume* volume;    // its races in menu order
    TextLayouts layouts;     // its races' text sheets
    std::string_view group;  // the menu's heading for its races: "Hahmot A-G"
};

/// Both programs, in the order the pages list them.
std::span<const WebProgram> web_programs();

/// A race of one of the programs.
struct WebRace {
    const WebProgram* program = nullptr;
    std::size_t number = 0;  // in its program's menu, from 1

    /// The race's profile.
    const RaceProfile& profile() const { return program->volume->race(number); }
};

/// The race a program's code and a race's number, name or unique prefix
/// name, as --race takes it; nullopt when they name none.
std::optional<WebRace> find_web_race(std::string_view program, std::string_view race);

/// The race a form names as PROGRAM/RACE ("ag/2", "ag/bez", "ho/qix").
std::optional<WebRace> find_web_race(std::string_view program_and_race);

/// The character a race's sheet shows for a seed, as the programs roll it.
RolledCharacter roll_character(const WebRace& race, std::uint16_t seed);

}  // namespace hahmot::web
