/*
 * Describes the Chrim race as a constant profile and a constant sheet layout. It has the same body
 * plan, d8 and tentacle table as Carh and Elen, and differs from them in its dice, chances and
 * body measures.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume1/shared_hit_locations.hpp"

namespace hahmot::volume1 {

// Size is d6+4, from 1 + 4 = 5 to 6 + 4 = 10, and the strength that goes with size uses a die of
// 3. Raising the size dice therefore also touches size_strength, which has to cover the largest
// size that can be rolled.
inline constexpr RaceProfile chrim{
    .name = "Chrim",
    .rolls =
        {
            .strength = dice("d100 [1..100]"),
            .intellect = dice("d6 [1..6]"),
            .air = dice("d6 [1..6]"),
            .water = dice("d8 [1..8]"),
            .fire = dice("2d2 [2..4]"),
            .earth = dice("d20 [1..20]"),
            .resistance = dice("d10 [1..10]"),
            .magic = dice("d4 [1..4]"),
            .endurance = dice("2d6 [2..12]"),
            .hit_pct = dice("2d12+6 [8..30]"),
            .dodge_pct = dice("d20 [1..20]"),
            .speed = dice("d3 [1..3]"),
            .size = dice("d6+4 [5..10]"),
            .move = dice("d10+60 [61..70]"),
            .zox = dice("2d4 [2..8]"),
            .nox = dice("d10 [1..10]"),
        },
    .feature_chance = dice("d12 [1..12]"),
    .armour_chance = dice("d6 [1..6]"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 3},
    .body_plan = body_plan_3,
    .eat = {200, 2000},
    .height = {15, 110},
    .weight = {15, 50},
    .drink = {2, 20},
    .location_die = "d8",
    .hit_locations = tentacle_locations,
};

// The entry 8 stands for the head row, where the mark follows a tab and not a space, as in the
// tentacle cells of this volume.
inline constexpr TextLayout chrim_text{
    .header = "\n\n\nChrim\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    .mark_after_tab = {"8"},
};

// Ties the size dice to the size_strength setting as well as the locations to their die, so
// neither side can be changed alone unnoticed.
static_assert(locations_use_written_slots(chrim) && locations_cover_die(chrim) &&
              size_strength_covers_sizes(chrim));
static_assert(fits_race(chrim_text, chrim));

}  // namespace hahmot::volume1
