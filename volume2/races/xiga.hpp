/*
 * Keeps the rules of Xiga and the spacing of its text sheet side by side as constants, with
 * build-time checks on both.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume2 {

// The location die is a d6, so the shared rows have to account for faces 1 to 6. The ranges follow
// from the dice: armour_chance is 2d8+3, from 2+3 = 5 to 16+3 = 19, and earth is d4+6, from 7 to
// 10.
inline constexpr RaceProfile xiga{
    .name = "Xiga",
    .rolls =
        {
            .strength = dice("2d6 [2..12]"),
            .intellect = dice("d100+20 [21..120]"),
            .air = dice("d12+2 [3..14]"),
            .water = dice("d20 [1..20]"),
            .fire = dice("4d4 [4..16]"),
            .earth = dice("d4+6 [7..10]"),
            .resistance = dice("d20 [1..20]"),
            .magic = dice("d10+10 [11..20]"),
            .endurance = dice("d6 [1..6]"),
            .hit_pct = dice("d4+2 [3..6]"),
            .dodge_pct = dice("2d20 [2..40]"),
            .speed = dice("d6 [1..6]"),
            .size = dice("d4+1 [2..5]"),
            .move = dice("d10+35 [36..45]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("d8+32 [33..40]"),
        },
    .feature_chance = dice("d3"),
    .armour_chance = dice("2d8+3 [5..19]"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 0},
    .body_plan = body_plan_8,
    .eat = {100, 300},
    .height = {18, 90},
    .weight = {10, 10},
    .drink = {1, 6},
    .location_die = "d6",
    .hit_locations = two_heads_locations,
};

inline constexpr TextLayout xiga_text{
    .header = "\n\n\nXiga\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
};

// The size check takes the whole profile, so a change to the size dice, now 2 to 5, can fail here
// even if size_strength is untouched.
static_assert(locations_use_written_slots(xiga) && locations_cover_die(xiga) &&
              size_strength_covers_sizes(xiga));
static_assert(fits_race(xiga_text, xiga));

}  // namespace hahmot::volume2
