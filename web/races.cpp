#include "web/races.hpp"

#include <array>

#include "core/rules/dice.hpp"
#include "core/rules/generation.hpp"
#include "web/page_texts.hpp"
#include "volume1/volume.hpp"
#include "volume2/volume.hpp"

namespace hahmot::web {

namespace {

constexpr std::array<WebProgram, 2> programs{{
    {"ag", &volume1::volume, {volume1::text_layouts}, texts::group_ag},
    {"ho", &volume2::volume, {volume2::text_layouts}, texts::group_ho},
}};

}  // namespace

std::span<const WebProgram> web_programs() { return programs; }

std::optional<WebRace> find_web_race(std::string_view program, std::string_view race)
{
    for (const WebProgram& candidate : programs) {
        if (candidate.code != program) continue;
        const RaceLookup lookup = find_race(*candidate.volume, race);
        if (lookup.kind != RaceLookup::Kind::found) return std::nullopt;
        return WebRace{&candidate, lookup.number};
    }
    return std::nullopt;
}

std::optional<WebRace> find_web_race(std::string_view program_and_race)
{
    const std::size_t slash = program_and_race.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return find_web_race(program_and_race.substr(0, slash), program_and_race.substr(slash + 1));
}

RolledCharacter roll_character(const WebRace& race, std::uint16_t seed)
{
    LcgDice dice;
    return generate_character(race.profile(), seed, dice);
}

}  // namespace hahmot::web
