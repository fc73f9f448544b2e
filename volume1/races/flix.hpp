/*
 * Describes the Flix race as constant data with a bow ability of its own. Two race rolls fill two
 * Character fields: one decides whether the race line appears, the other is the number printed in
 * it. The body plan and location table are shared with Gezziw.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// With a bow check of 50 and a bonus of 12 the line reads "Jouset + 12 %"; with a check of 51 it
// is left out, whatever the bonus. The spaces around the number are part of the literal pieces,
// because the line is put together from text, field and text. Both fields must be listed in the
// race rolls for the line to rest on rolled values.
inline constexpr RaceProfile flix{
    .name = "Flix",
    .rolls =
        {
            .strength = dice("d12+d6 [2..18]"),
            .intellect = dice("4d10+6 [10..46]"),
            .air = dice("d6 [1..6]"),
            .water = dice("d8 [1..8]"),
            .fire = dice("2d20 [2..40]"),
            .earth = dice("d8 [1..8]"),
            .resistance = dice("2d8 [2..16]"),
            .magic = dice("d12 [1..12]"),
            .endurance = dice("d6+6 [7..12]"),
            .hit_pct = dice("3d6+4 [7..22]"),
            .dodge_pct = dice("3d12 [3..36]"),
            .speed = dice("d4+1 [2..5]"),
            .size = dice("d6+2 [3..8]"),
            .move = dice("d10+50 [51..60]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("d8 [1..8]"),
        },
    .feature_chance = dice("2d6 [2..12]"),
    .armour_chance = dice("d6 [1..6]"),
    .race_rolls = {{{&Character::bow_check, dice("d100")}, {&Character::bow_bonus, dice("d20")}}},
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_7,
    .eat = {200, 500},
    .height = {16, 90},
    .weight = {8, 30},
    .drink = {2, 10},
    .location_die = "d8",
    .hit_locations = three_legs_three_arms_locations,
    .race_lines = {
        {.when = when_at_most(&Character::bow_check, 50), .items = {"Jouset + ", field(&Character::bow_bonus), " %"}},
    },
};

// Rows 4, 5 and 8 are named by their roll text, the same three as for Gezziw, since both races
// print the same location table.
inline constexpr TextLayout flix_text{
    .header = "\n\n\nFlix\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
    .space_after_name = {"4", "5"},
    .mark_after_tab = {"8"},
    .zox_row_lead = "\t",
};

// Keeps the d8 and the shared table of legs and arms in step at compile time.
static_assert(locations_use_written_slots(flix) && locations_cover_die(flix) &&
              size_strength_covers_sizes(flix));
static_assert(fits_race(flix_text, flix));

}  // namespace hahmot::volume1
