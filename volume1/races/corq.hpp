/*
 * Describes the Corq race as constant data with one ability of its own. The profile names a
 * Character field to roll into, and a race line then tests that same field to decide whether its
 * text is printed. The body plan and the spider locations are the same as for Crops.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// The web check is a d100 and its line appears at 25 or less, so a roll of 25 prints it, 26 does
// not, and the chance is 25 in 100. Both places must name the same field, or the line would test a
// value that this roll did not set. The largest size of 16 follows from the size dice, d10+6,
// whose top is 10 + 6.
inline constexpr RaceProfile corq{
    .name = "Corq",
    .rolls =
        {
            .strength = dice("4d20 [4..80]"),
            .intellect = dice("2d10 [2..20]"),
            .air = dice("d6 [1..6]"),
            .water = dice("d6 [1..6]"),
            .fire = dice("d6 [1..6]"),
            .earth = dice("d6 [1..6]"),
            .resistance = dice("d12 [1..12]"),
            .magic = dice("d6 [1..6]"),
            .endurance = dice("d12 [1..12]"),
            .hit_pct = dice("3d12 [3..36]"),
            .dodge_pct = dice("d6+4 [5..10]"),
            .speed = dice("d2 [1..2]"),
            .size = dice("d10+6 [7..16]"),
            .move = dice("d10+40 [41..50]"),
            .zox = dice("2d4 [2..8]"),
            .nox = dice("d100 [1..100]"),
        },
    .feature_chance = dice("3d4 [3..12]"),
    .armour_chance = dice("d2 [1..2]"),
    .race_rolls = {{{&Character::web_check, dice("d100")}}},
    .zox_extra_chance = dice("5"),
    .size_strength = {.die = 2, .largest_size = 16},
    .body_plan = body_plan_5,
    .eat = {200, 1000},
    .height = {10, 180},
    .weight = {10, 60},
    .drink = {2, 10},
    .location_die = "d12",
    .hit_locations = spider_locations,
    .race_lines = {
        {.when = when_at_most(&Character::web_check, 25), .items = {"Osaa kutoa verkkoa"}},
    },
};

// The row lead is a literal tab, kept with the layout because it shapes the text and has no part
// in the rules.
inline constexpr TextLayout corq_text{
    .header = "\n\n\nCorq\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    .zox_row_lead = "\t",
};

// If the size dice grow past 16, largest_size has to grow with them for the size check to hold.
static_assert(locations_use_written_slots(corq) && locations_cover_die(corq) &&
              size_strength_covers_sizes(corq));
static_assert(fits_race(corq_text, corq));

}  // namespace hahmot::volume1
