/*
 * Describes the Adeveq race as constant data: one object holds its dice, chances and body, the
 * other the text shape of its sheet. Nothing is computed at run time here. The layout leans on the
 * profile for its name and its location rows, and the checks at the end stop the build when the
 * two disagree.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// Each roll carries its range in brackets, so new dice need a new range: 5d20 runs from 5 x 1 = 5
// to 5 x 20 = 100. The body plan, the d8 and the shared location table form one set and must be
// changed together.
inline constexpr RaceProfile adeveq{
    .name = "Adeveq",
    .rolls =
        {
            .strength = dice("5d20 [5..100]"),
            .intellect = dice("d4+4 [5..8]"),
            .air = dice("d4 [1..4]"),
            .water = dice("d4 [1..4]"),
            .fire = dice("d6 [1..6]"),
            .earth = dice("d3 [1..3]"),
            .resistance = dice("4d4 [4..16]"),
            .magic = dice("2d4 [2..8]"),
            .endurance = dice("2d10 [2..20]"),
            .hit_pct = dice("d20+12 [13..32]"),
            .dodge_pct = dice("d10+10 [11..20]"),
            .speed = dice("d5 [1..5]"),
            .size = dice("d2 [1..2]"),
            .move = dice("d10+20 [21..30]"),
            .zox = dice("2d4 [2..8]"),
            .nox = dice("d100 [1..100]"),
        },
    .feature_chance = dice("d12 [1..12]"),
    .armour_chance = dice("d4 [1..4]"),
    .move_second_factor = 2,
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_1,
    .eat = {200, 300},
    .height = {20, 80},
    .weight = {20, 80},
    .drink = {1, 5},
    .location_die = "d8",
    .hit_locations = legs_wings_arm_locations,
};

// The quoted 4, 5 and 8 refer to location rows by their roll text, so they depend on how the
// shared table labels its rows.
inline constexpr TextLayout adeveq_text{
    .header = "\n\n\nAdeveq\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    .space_after_name = {"4", "5"},
    .mark_after_tab = {"8"},
};

// These conditions are evaluated while compiling, so a location table that does not suit the die
// stops the build before a character can be rolled.
static_assert(locations_use_written_slots(adeveq) && locations_cover_die(adeveq) &&
              size_strength_covers_sizes(adeveq));
static_assert(fits_race(adeveq_text, adeveq));

}  // namespace hahmot::volume1
