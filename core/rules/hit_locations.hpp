#pragma once

#include "core/rules/race_profile.hpp"
#include "core/rules/rolled_character.hpp"

namespace hahmot {

/// A race's hit locations as a sheet lists them, with every maximum still 0.
constexpr HitLocationList hit_location_list(const RaceProfile& race)
{
    HitLocationList list;
    for (const HitLocationRow& row : race.hit_locations) {
        list.items[list.count++] = {.roll = row.roll.view(),
                                    .name = row.name.view(),
                                    .vital = row.vital,
                                    .slot = row.slot,
                                    .parts = row.parts};
    }
    return list;
}

}  // namespace hahmot
