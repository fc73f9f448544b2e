/*
 * Describes the Carh race as a constant profile and a constant sheet layout. Its hit locations
 * come from the tentacle table of this volume, which Chrim and Elen also use, so a change to that
 * table reaches all three races.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume1/shared_hit_locations.hpp"

namespace hahmot::volume1 {

// A roll may add different dice: earth is d8+d20+1, which gives 1 + 1 + 1 = 3 at the lowest and 8
// + 20 + 1 = 29 at the highest, as its brackets say. No second move factor is given, so the
// default of the profile type applies. The tentacle table goes with body_plan_3 and a d8.
inline constexpr RaceProfile carh{
    .name = "Carh",
    .rolls =
        {
            .strength = dice("d12+5 [6..17]"),
            .intellect = dice("2d20+1 [3..41]"),
            .air = dice("2d10 [2..20]"),
            .water = dice("2d12+5 [7..29]"),
            .fire = dice("2d8 [2..16]"),
            .earth = dice("d8+d20+1 [3..29]"),
            .resistance = dice("d8+4 [5..12]"),
            .magic = dice("d4+14 [15..18]"),
            .endurance = dice("2d4+4 [6..12]"),
            .hit_pct = dice("4d6+3 [7..27]"),
            .dodge_pct = dice("2d8 [2..16]"),
            .speed = dice("d4 [1..4]"),
            .size = dice("d6+1 [2..7]"),
            .move = dice("d10+50 [51..60]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("d100 [1..100]"),
        },
    .feature_chance = dice("d6 [1..6]"),
    .armour_chance = dice("d8+3 [4..11]"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_3,
    .eat = {200, 500},
    .height = {10, 130},
    .weight = {5, 30},
    .drink = {1, 10},
    .location_die = "d8",
    .hit_locations = tentacle_locations,
};

// The name appears again inside the header text with its own tabs, so renaming the race means
// editing both objects.
inline constexpr TextLayout carh_text{
    .header = "\n\n\nCarh\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    .mark_after_tab = {"8"},
};

// The tentacle table is shared, so this check also catches an edit made there that no longer suits
// the d8 of this race.
static_assert(locations_use_written_slots(carh) && locations_cover_die(carh) &&
              size_strength_covers_sizes(carh));
static_assert(fits_race(carh_text, carh));

}  // namespace hahmot::volume1
