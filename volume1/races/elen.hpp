/*
 * Describes the Elen race as a constant profile and a constant sheet layout. What sets it apart
 * from Carh and Chrim, which share its tentacle body, is that its armour does not depend on a
 * rolled chance.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume1/shared_hit_locations.hpp"

namespace hahmot::volume1 {

// The empty armour_chance and the fixed chance of 100 belong together: the first gives no dice, so
// the second has to supply the chance. Removing only the fixed value would leave the race without
// its certain armour. NOX is d100+12, from 13 to 112, so code that uses it cannot take 100 as its
// upper limit.
inline constexpr RaceProfile elen{
    .name = "Elen",
    .rolls =
        {
            .strength = dice("2d12+6 [8..30]"),
            .intellect = dice("4d8 [4..32]"),
            .air = dice("d12+3 [4..15]"),
            .water = dice("d20+2 [3..22]"),
            .fire = dice("d8+3 [4..11]"),
            .earth = dice("d8+4 [5..12]"),
            .resistance = dice("d20 [1..20]"),
            .magic = dice("3d6 [3..18]"),
            .endurance = dice("3d6+1 [4..19]"),
            .hit_pct = dice("4d8+2 [6..34]"),
            .dodge_pct = dice("d10+1 [2..11]"),
            .speed = dice("d3+1 [2..4]"),
            .size = dice("d6+2 [3..8]"),
            .move = dice("d10+50 [51..60]"),
            .zox = dice("2d4 [2..8]"),
            .nox = dice("d100+12 [13..112]"),
        },
    .feature_chance = dice("d3 [1..3]"),
    .armour_chance = {},
    // Natural armour on every sheet: a d6, with no second die and no 3 made 7.
    .fixed_armour_chance = 100,
    .armour = {.die = 6, .three_counts_as_seven = false, .twelve_brings_second_die = false},
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_3,
    .eat = {200, 700},
    .height = {12, 150},
    .weight = {15, 40},
    .drink = {2, 10},
    .location_die = "d8",
    .hit_locations = tentacle_locations,
};

// The header holds its own copy of the race name and its own run of tabs, so neither follows a
// change to the name in the profile.
inline constexpr TextLayout elen_text{
    .header = "\n\n\nElen\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    .mark_after_tab = {"8"},
};

// Only the locations and sizes are tested here; the armour settings above are not named in this
// condition and need care by hand.
static_assert(locations_use_written_slots(elen) && locations_cover_die(elen) &&
              size_strength_covers_sizes(elen));
// The layout comes first and the race second in this call.
static_assert(fits_race(elen_text, elen));

}  // namespace hahmot::volume1
