/*
 * Describes the Gatra race as a constant profile and a constant sheet layout. It takes its body
 * plan, d4 and location table from the same source as Eferqe, but has no race rolls or race lines.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// A die may have an unusual number of sides: intellect is d78+10, from 1 + 10 = 11 to 78 + 10 =
// 88. The size_strength die is 0 here against 2 for Eferqe, so it must not be copied along with
// the body plan.
inline constexpr RaceProfile gatra{
    .name = "Gatra",
    .rolls =
        {
            .strength = dice("2d6+6 [8..18]"),
            .intellect = dice("d78+10 [11..88]"),
            .air = dice("d12+1 [2..13]"),
            .water = dice("d4 [1..4]"),
            .fire = dice("3d6 [3..18]"),
            .earth = dice("3d10 [3..30]"),
            .resistance = dice("2d10+1 [3..21]"),
            .magic = dice("3d8 [3..24]"),
            .endurance = dice("d6+2 [3..8]"),
            .hit_pct = dice("d8+2 [3..10]"),
            .dodge_pct = dice("3d12 [3..36]"),
            .speed = dice("d3+2 [3..5]"),
            .size = dice("d3+2 [3..5]"),
            .move = dice("d10+45 [46..55]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("3d12 [3..36]"),
        },
    .feature_chance = dice("d6 [1..6]"),
    .armour_chance = dice("2d6+1 [3..13]"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 0},
    .body_plan = body_plan_6,
    .eat = {200, 300},
    .height = {11, 80},
    .weight = {10, 10},
    .drink = {2, 5},
    .location_die = "d4",
    .hit_locations = lolly_two_arms_locations,
};

// The header has two tabs after the name, where Crops and Chrim, names of the same length, have
// three. The tabs are written out for each race and are not worked out from the name.
inline constexpr TextLayout gatra_text{
    .header = "\n\n\nGatra\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
};

// A change made to the shared two-arm table for the sake of Eferqe is tested against this race
// here.
static_assert(locations_use_written_slots(gatra) && locations_cover_die(gatra) &&
              size_strength_covers_sizes(gatra));
static_assert(fits_race(gatra_text, gatra));

}  // namespace hahmot::volume1
