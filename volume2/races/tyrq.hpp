/*
 * Defines Tyrq as constant rules and a constant sheet layout, on the same hit location rows and
 * body plan as tyrek but with its own dice.
 */
#pragma once

#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume2/body_plans.hpp"
#include "volume2/shared_hit_locations.hpp"

namespace hahmot::volume2 {

// An edit to the shared rows or to plan 12 changes tyrek as well. With a KK total of 12, in the
// band 11 to 15, the head on rolls 2 to 4 has 4 points and the arm on roll 1 has 2.
inline constexpr RaceProfile tyrq{
    .name = "Tyrq",
    .rolls =
        {
            .strength = dice("d12 [1..12]"),
            .intellect = dice("2d20+30 [32..70]"),
            .air = dice("2d20 [2..40]"),
            .water = dice("d10 [1..10]"),
            .fire = dice("2d20+5 [7..45]"),
            .earth = dice("d12 [1..12]"),
            .resistance = dice("d20 [1..20]"),
            .magic = dice("d20 [1..20]"),
            .endurance = dice("d12 [1..12]"),
            .hit_pct = dice("d6 [1..6]"),
            .dodge_pct = dice("5d10 [5..50]"),
            .speed = dice("d6 [1..6]"),
            .size = dice("d3+1 [2..4]"),
            .move = dice("d10+15 [16..25]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("2d12 [2..24]"),
        },
    .feature_chance = dice("d4"),
    .armour_chance = dice("2d8 [2..16]"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 0},
    .body_plan = body_plan_12,
    .eat = {100, 200},
    .height = {20, 70},
    .weight = {10, 20},
    .drink = {1, 4},
    .location_die = "d4",
    .hit_locations = arm_and_head_locations,
};

// The lead before the KAN part is the one for tabs, whereas tyrek takes the one for spaces, so the
// two layouts are not interchangeable.
inline constexpr TextLayout tyrq_text{
    .header = "\n\n\nTyrq\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
};

static_assert(locations_use_written_slots(tyrq) && locations_cover_die(tyrq) &&
              size_strength_covers_sizes(tyrq));
static_assert(fits_race(tyrq_text, tyrq));

}  // namespace hahmot::volume2
