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

/// One of the two volumes as the pages name it.
struct WebVolume {
    std::string_view code;   // "ag", as in the addresses
    const Volume* races;     // its races in menu order
    TextLayouts layouts;     // its races' text sheets
    std::string_view group;  // the menu's heading for its races: "Hahmot A-G"
};

/// Both volumes, in the order the pages list them.
std::span<const WebVolume> web_volumes();

/// A race of one of the volumes.
struct WebRace {
    const WebVolume* volume = nullptr;
    std::size_t number = 0;  // in its volume's menu, from 1

    /// The race's profile.
    const RaceProfile& profile() const { return volume->races->race(number); }
};

/// The race a volume's code and a race's number, name or unique prefix
/// name, as --race takes it; nullopt when they name none.
std::optional<WebRace> find_web_race(std::string_view volume, std::string_view race);

/// The race a form names as VOLUME/RACE ("ag/2", "ag/bez", "ho/qix").
std::optional<WebRace> find_web_race(std::string_view volume_and_race);

/// The character a race's sheet shows for a seed, as the programs roll it.
RolledCharacter roll_character(const WebRace& race, std::uint16_t seed);

}  // namespace hahmot::web
