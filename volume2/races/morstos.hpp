/*
 * Fixes the dice, limits and hit locations of Morstos and the spacing of its text sheet as
 * compile-time constants, which the volume table picks up by address.
 */
#pragma once

#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume2/body_plans.hpp"
#include "volume2/shared_hit_locations.hpp"

namespace hahmot::volume2 {

// The location rows are shared with xuljaf. Body plan 9 gives their points: a KK total of 30 falls
// in the band 27 to 32, so rolls 4 and 5 get 16 and the other six get 15.
inline constexpr RaceProfile morstos{
    .name = "Morstos",
    .rolls =
        {
            .strength = dice("7d8 [7..56]"),
            .intellect = dice("2d6 [2..12]"),
            .air = dice("2d6+1 [3..13]"),
            .water = dice("d12 [1..12]"),
            .fire = dice("d6 [1..6]"),
            .earth = dice("d4 [1..4]"),
            .resistance = dice("3d8 [3..24]"),
            .magic = dice("d20 [1..20]"),
            .endurance = dice("3d4 [3..12]"),
            .hit_pct = dice("4d8 [4..32]"),
            .dodge_pct = dice("3d6 [3..18]"),
            .speed = dice("d3 [1..3]"),
            .size = dice("d6+2 [3..8]"),
            .move = dice("d20+100 [101..120]"),
            .zox = dice("2d4 [2..8]"),
            .nox = dice("3d10+2 [5..32]"),
        },
    .feature_chance = dice("d10"),
    .armour_chance = dice("d12"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_9,
    .eat = {200, 1000},
    .height = {12, 120},
    .weight = {8, 50},
    .drink = {2, 15},
    .location_die = "d8",
    .hit_locations = leiju_wings_locations,
};

// Only roll 8 is listed although roll 7 is vital too; leiju_wings_cells has the same split, with a
// space before the mark of 7 and a tab before that of 8.
inline constexpr TextLayout morstos_text{
    .header = "\n\n\nMorstos\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
    .mark_after_tab = {"8"},
};

static_assert(locations_use_written_slots(morstos) && locations_cover_die(morstos) &&
              size_strength_covers_sizes(morstos));
static_assert(fits_race(morstos_text, morstos));

}  // namespace hahmot::volume2
