/*
 * Describes Ocif as constant data, the rules in one object and the sheet spacing in another, and
 * lets the compiler test them against each other.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume2 {

// The brackets state the lowest and highest result, so they change with the dice: d12+d6+10 runs
// from 1+1+10 = 12 to 12+6+10 = 28.
inline constexpr RaceProfile ocif{
    .name = "Ocif",
    .rolls =
        {
            .strength = dice("5d10 [5..50]"),
            .intellect = dice("5d10 [5..50]"),
            .air = dice("3d6 [3..18]"),
            .water = dice("3d6 [3..18]"),
            .fire = dice("3d6 [3..18]"),
            .earth = dice("3d6 [3..18]"),
            .resistance = dice("2d12 [2..24]"),
            .magic = dice("d12+6 [7..18]"),
            .endurance = dice("d20 [1..20]"),
            .hit_pct = dice("d12+d6+10 [12..28]"),
            .dodge_pct = dice("3d4 [3..12]"),
            .speed = dice("2d2 [2..4]"),
            .size = dice("d8+1 [2..9]"),
            .move = dice("d10+50 [51..60]"),
            .zox = dice("2d4 [2..8]"),
            .nox = dice("d10 [1..10]"),
        },
    .feature_chance = dice("d20"),
    .armour_chance = dice("d2"),
    .zox_extra_chance = dice("12"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_5,
    .eat = {100, 700},
    .height = {10, 170},
    .weight = {10, 60},
    .drink = {2, 8},
    .location_die = "d12",
    .hit_locations = spider_locations,
};

// No location row needs its own spacing here, so the lists of rolls keep their defaults.
inline constexpr TextLayout ocif_text{
    .header = "\n\n\nOcif\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
};

// The rows and the body plan are defined elsewhere and shared, so an edit made there is tested
// again here.
static_assert(locations_use_written_slots(ocif) && locations_cover_die(ocif) &&
              size_strength_covers_sizes(ocif));
static_assert(fits_race(ocif_text, ocif));

}  // namespace hahmot::volume2
