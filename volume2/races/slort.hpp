/*
 * Gives Slort its dice, limits and sheet spacing as constants, using a hit location table and a
 * body plan that are defined outside this volume's own files.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume2 {

// The second move factor is 2 here, against 4 for qix. Size is 2d2, so it runs from 2 to 4, and
// dodge_pct is 4d12+10, from 4+10 = 14 to 48+10 = 58.
inline constexpr RaceProfile slort{
    .name = "Slort",
    .rolls =
        {
            .strength = dice("3d10 [3..30]"),
            .intellect = dice("6d10 [6..60]"),
            .air = dice("d20+5 [6..25]"),
            .water = dice("d12+5 [6..17]"),
            .fire = dice("2d6+1 [3..13]"),
            .earth = dice("d4+1 [2..5]"),
            .resistance = dice("d8+10 [11..18]"),
            .magic = dice("d10+5 [6..15]"),
            .endurance = dice("d12+5 [6..17]"),
            .hit_pct = dice("3d8 [3..24]"),
            .dodge_pct = dice("4d12+10 [14..58]"),
            .speed = dice("d3+1 [2..4]"),
            .size = dice("2d2 [2..4]"),
            .move = dice("d20+40 [41..60]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("d20+40 [41..60]"),
        },
    .feature_chance = dice("d12"),
    .armour_chance = dice("d8"),
    .move_second_factor = 2,
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 0},
    .body_plan = body_plan_1,
    .eat = {200, 300},
    .height = {30, 50},
    .weight = {10, 30},
    .drink = {1, 6},
    .location_die = "d8",
    .hit_locations = legs_wings_arm_locations,
};

// The lists name rolls of the shared location rows, so a change to how those rows are numbered has
// to be followed here.
inline constexpr TextLayout slort_text{
    .header = "\n\n\nSlort\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    .space_after_name = {"4", "5"},
    .mark_after_tab = {"8"},
};

static_assert(locations_use_written_slots(slort) && locations_cover_die(slort) &&
              size_strength_covers_sizes(slort));
// A layout can be wrong for a race even when its rules hold, hence a separate check.
static_assert(fits_race(slort_text, slort));

}  // namespace hahmot::volume2
