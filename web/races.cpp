/*
 * Finds a race by its volume's code and its own name or number, and rolls characters for it. Both
 * lookups end in the same search of one constant table. A WebRace points into that table, which
 * lives as long as the program.
 */
#include "web/races.hpp"

#include <array>

#include "core/rules/dice.hpp"
#include "core/rules/generation.hpp"
#include "web/page_texts.hpp"
#include "volume1/volume.hpp"
#include "volume2/volume.hpp"

namespace hahmot::web {

namespace {

constexpr std::array<WebVolume, 2> volumes{{
    {"ag", &volume1::volume, {volume1::text_layouts}, texts::group_ag},
    {"ho", &volume2::volume, {volume2::text_layouts}, texts::group_ho},
}};

}  // namespace

std::span<const WebVolume> web_volumes() { return volumes; }

std::optional<WebRace> find_web_race(std::string_view volume, std::string_view race)
{
    for (const WebVolume& candidate : volumes) {
        if (candidate.code != volume) continue;
        const RaceLookup lookup = find_race(*candidate.races, race);
        // Any outcome but a single found race gives nullopt, without trying the other volume.
        if (lookup.kind != RaceLookup::Kind::found) return std::nullopt;
        return WebRace{&candidate, lookup.number};
    }
    return std::nullopt;
}

std::optional<WebRace> find_web_race(std::string_view volume_and_race)
{
    // Only the first slash divides: "ag/2" becomes "ag" and "2".
    const std::size_t slash = volume_and_race.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return find_web_race(volume_and_race.substr(0, slash), volume_and_race.substr(slash + 1));
}

RolledCharacter roll_character(const WebRace& race, std::uint16_t seed)
{
    // Fresh dice for each call, so nothing carries over from an earlier roll.
    LcgDice dice;
    return generate_character(race.profile(), seed, dice);
}

}  // namespace hahmot::web
