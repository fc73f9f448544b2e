/*
 * Defines Tyrek, a race with just two hit location rows, as constant rules and a constant sheet
 * layout that the compiler checks.
 */
#pragma once

#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume2/body_plans.hpp"
#include "volume2/shared_hit_locations.hpp"

namespace hahmot::volume2 {

// Body plan 12 lists the head before the arm, the reverse of the rows. A KK total of 24 gives the
// head 6 points and the arm 3; at 25 the next band starts and gives 8 and 4, so the head skips 7.
inline constexpr RaceProfile tyrek{
    .name = "Tyrek",
    .rolls =
        {
            .strength = dice("5d10+10 [15..60]"),
            .intellect = dice("3d8+6 [9..30]"),
            .air = dice("d6 [1..6]"),
            .water = dice("d6 [1..6]"),
            .fire = dice("d6 [1..6]"),
            .earth = dice("d6 [1..6]"),
            .resistance = dice("3d10 [3..30]"),
            .magic = dice("2d10 [2..20]"),
            .endurance = dice("3d6 [3..18]"),
            .hit_pct = dice("10d4 [10..40]"),
            .dodge_pct = dice("9d6 [9..54]"),
            .speed = dice("d3 [1..3]"),
            .size = dice("d6+1 [2..7]"),
            .move = dice("d5+25 [26..30]"),
            .zox = dice("2d4 [2..8]"),
            .nox = dice("2d10 [2..20]"),
        },
    .feature_chance = dice("d2"),
    .armour_chance = dice("d4"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_12,
    .eat = {200, 200},
    .height = {20, 80},
    .weight = {20, 60},
    .drink = {1, 4},
    .location_die = "d4",
    .hit_locations = arm_and_head_locations,
};

inline constexpr TextLayout tyrek_text{
    .header = "\n\n\nTyrek\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
};

// Two rows are enough for the d4 because the second, "2-4", stands for three faces.
static_assert(locations_use_written_slots(tyrek) && locations_cover_die(tyrek) &&
              size_strength_covers_sizes(tyrek));
static_assert(fits_race(tyrek_text, tyrek));

}  // namespace hahmot::volume2
