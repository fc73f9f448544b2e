/*
 * Holds the rules of Ortox and the layout of its text sheet as two constants that are joined by
 * address in the volume's table.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume2 {

// Designated initialisers must follow the order in which RaceProfile declares its fields, and a
// field left out, such as move_second_factor, takes its default. Strength is one die of 78 faces,
// from 1+10 = 11 to 78+10 = 88.
inline constexpr RaceProfile ortox{
    .name = "Ortox",
    .rolls =
        {
            .strength = dice("d78+10 [11..88]"),
            .intellect = dice("2d6 [2..12]"),
            .air = dice("2d4 [2..8]"),
            .water = dice("d10 [1..10]"),
            .fire = dice("d20 [1..20]"),
            .earth = dice("d4 [1..4]"),
            .resistance = dice("d12+d6+1 [3..19]"),
            .magic = dice("d4 [1..4]"),
            .endurance = dice("2d8 [2..16]"),
            .hit_pct = dice("3d10+3 [6..33]"),
            .dodge_pct = dice("3d10+3 [6..33]"),
            .speed = dice("d2 [1..2]"),
            .size = dice("2d4+2 [4..10]"),
            .move = dice("d10+40 [41..50]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("2d20 [2..40]"),
        },
    .feature_chance = dice("d3"),
    .armour_chance = dice("d8"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_6,
    .eat = {200, 1000},
    .height = {15, 150},
    .weight = {20, 70},
    .drink = {2, 6},
    .location_die = "d4",
    .hit_locations = lolly_two_arms_locations,
};

inline constexpr TextLayout ortox_text{
    .header = "\n\n\nOrtox\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
};

// The location die and the location rows are separate fields, so changing the d4 alone means
// choosing other rows as well.
static_assert(locations_use_written_slots(ortox) && locations_cover_die(ortox) &&
              size_strength_covers_sizes(ortox));
// This needs both constants and therefore stands after the layout.
static_assert(fits_race(ortox_text, ortox));

}  // namespace hahmot::volume2
