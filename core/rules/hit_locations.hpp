#pragma once

#include "core/rules/race_profile.hpp"
#include "core/rules/rolled_character.hpp"

namespace hahmot {

/// A race's hit locations as a sheet lists them, with every maximum still 0.
constexpr HitLocationList hit_location_list(const RaceProfile& race)
{
    HitLocationList list;
    for (const HitLocationSpec& spec : race.hit_locations) {
        list.items[list.count++] = {.roll = spec.roll.view(),
                                    .name = spec.name.view(),
                                    .vital = spec.vital,
                                    .slot = spec.slot,
                                    .parts = spec.parts};
    }
    return list;
}

}  // namespace hahmot
