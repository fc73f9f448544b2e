/*
 * Describes the Gornox race as constant data with its own notices. The profile sets the order and
 * wording of the notices, and the layout sets the empty lines around them, so the two must be read
 * together to see the printed result. The two-headed body is shared with Gax.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// The feature chance is a flat 100 with no dice, where Gax rolls d10+3. The armour tail begins
// with a space because it is joined to the text before it. The weight pair runs 15 then 10, so the
// second number of such a pair is not an upper limit and the two must not be put in rising order.
inline constexpr RaceProfile gornox{
    .name = "Gornox",
    .rolls =
        {
            .strength = dice("2d12 [2..24]"),
            .intellect = dice("3d8 [3..24]"),
            .air = dice("d8+2 [3..10]"),
            .water = dice("d10+3 [4..13]"),
            .fire = dice("d12 [1..12]"),
            .earth = dice("d6+2 [3..8]"),
            .resistance = dice("d6+3 [4..9]"),
            .magic = dice("d10 [1..10]"),
            .endurance = dice("d10 [1..10]"),
            .hit_pct = dice("2d10+10 [12..30]"),
            .dodge_pct = dice("d12+8 [9..20]"),
            .speed = dice("d6 [1..6]"),
            .size = dice("d6+1 [2..7]"),
            .move = dice("d12+48 [49..60]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("d10+35 [36..45]"),
        },
    .feature_chance = dice("100"),
    .armour_chance = dice("d20 [1..20]"),
    .zox_extra_chance = dice("19"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_8,
    // The armour notice first; the feature is two.
    .notices = {.armour_first = true, .feature_line = "Sait 2 kpl satunnaisia ominaisuuksia!", .armour_tail = " pojoa!!!"},
    .eat = {200, 300},
    .height = {30, 40},
    .weight = {15, 10},
    .drink = {2, 6},
    .location_die = "d6",
    .hit_locations = two_heads_locations,
};

// With the armour notice placed first, these two settings keep both notices together and put the
// empty line below the second. Changing the order in the profile alone would put that line between
// them.
inline constexpr TextLayout gornox_text{
    .header = "\n\n\nGornox\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    // An empty line under the feature notice, none under the armour notice.
    .blank_after_feature = true,
    .blank_after_armour = false,
};

// Covers locations and sizes only, so the notice texts and their order are not tested by this
// condition.
static_assert(locations_use_written_slots(gornox) && locations_cover_die(gornox) &&
              size_strength_covers_sizes(gornox));
static_assert(fits_race(gornox_text, gornox));

}  // namespace hahmot::volume1
