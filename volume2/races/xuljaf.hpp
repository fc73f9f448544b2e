/*
 * Defines Xuljaf as constant rules and a constant sheet layout, sharing its hit location rows and
 * body plan 9 with morstos.
 */
#pragma once

#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume2/body_plans.hpp"
#include "volume2/shared_hit_locations.hpp"

namespace hahmot::volume2 {

// The two slots of plan 9 differ in points only for KK totals from 15 to 48: a total of 46 gives
// 19 to rolls 4 and 5 and 18 to the rest, while from 49 up all eight rows have 19.
inline constexpr RaceProfile xuljaf{
    .name = "Xuljaf",
    .rolls =
        {
            .strength = dice("3d8 [3..24]"),
            .intellect = dice("8d8 [8..64]"),
            .air = dice("d10+6 [7..16]"),
            .water = dice("d10+6 [7..16]"),
            .fire = dice("d10+6 [7..16]"),
            .earth = dice("d10+6 [7..16]"),
            .resistance = dice("5d6 [5..30]"),
            .magic = dice("5d6 [5..30]"),
            .endurance = dice("3d4 [3..12]"),
            .hit_pct = dice("d20 [1..20]"),
            .dodge_pct = dice("4d8+4 [8..36]"),
            .speed = dice("d4 [1..4]"),
            .size = dice("d3+1 [2..4]"),
            .move = dice("d20+60 [61..80]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("d10+12 [13..22]"),
        },
    .feature_chance = dice("d8"),
    .armour_chance = dice("d8"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_9,
    .eat = {200, 1000},
    .height = {10, 100},
    .weight = {5, 45},
    .drink = {2, 10},
    .location_die = "d8",
    .hit_locations = leiju_wings_locations,
};

// The tab entry matches the one in morstos, since both lay out the same rows; a change to row 8
// concerns both.
inline constexpr TextLayout xuljaf_text{
    .header = "\n\n\nXuljaf\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
    .mark_after_tab = {"8"},
};

static_assert(locations_use_written_slots(xuljaf) && locations_cover_die(xuljaf) &&
              size_strength_covers_sizes(xuljaf));
static_assert(fits_race(xuljaf_text, xuljaf));

}  // namespace hahmot::volume2
