#pragma once

#include <cstdint>

#include "core/rules/dice.hpp"
#include "core/rules/race_profile.hpp"
#include "core/rules/rolled_character.hpp"

namespace hahmot {

/// Roll one character of a race from an all-zero record: seed the dice from
/// the clock reading's low 16 bits, draw every roll in order, then work out
/// everything the sheet shows, drawing the former life in the order in which
/// the sheet reaches it (profession, its skill, equipment, weapon skill).
RolledCharacter generate_character(const RaceProfile& race, std::int32_t seed_time, Dice& dice);

/// The same with the race's hit locations already laid out
/// (hit_location_list(race)), for a run of many characters of one race.
RolledCharacter generate_character(const RaceProfile& race, const HitLocationList& layout, std::int32_t seed_time,
                                   Dice& dice);

/// The same with the game's own dice, drawn without a virtual call: the
/// same character, in fewer instructions.
RolledCharacter generate_character(const RaceProfile& race, const HitLocationList& layout, std::int32_t seed_time,
                                   LcgDice& dice);

}  // namespace hahmot
