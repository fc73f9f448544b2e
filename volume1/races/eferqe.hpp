/*
 * Describes the Eferqe race as constant data, with one ability of its own and a special rule for
 * the extra ZOX die. The profile rolls a check into a Character field and a race line reads it
 * back, while the layout sets how that line and the ZOX row are indented. Gatra uses the same body
 * plan and locations.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// The ambidexter line is printed when the d100 gives 40 or less, 40 cases in 100. The extra ZOX
// chance is itself rolled, 3d20, and can be as low as 3; a raise of 100 lifts even that to 103,
// which is why the extra die cannot fail in the plain case. A smaller raise, such as 90, would
// leave low rolls short of 100.
inline constexpr RaceProfile eferqe{
    .name = "Eferqe",
    .rolls =
        {
            .strength = dice("3d8+8 [11..32]"),
            .intellect = dice("3d8+8 [11..32]"),
            .air = dice("d8 [1..8]"),
            .water = dice("d12 [1..12]"),
            .fire = dice("d6 [1..6]"),
            .earth = dice("d10 [1..10]"),
            .resistance = dice("d6+2 [3..8]"),
            .magic = dice("d10 [1..10]"),
            .endurance = dice("3d3+1 [4..10]"),
            .hit_pct = dice("3d8+8 [11..32]"),
            .dodge_pct = dice("d10+10 [11..20]"),
            .speed = dice("d6 [1..6]"),
            .size = dice("2d3 [2..6]"),
            .move = dice("d10+50 [51..60]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("d20 [1..20]"),
        },
    .feature_chance = dice("3d20 [3..60]"),
    .armour_chance = dice("3d20 [3..60]"),
    .race_rolls = {{{&Character::ambidexter_check, dice("d100")}}},
    .zox_extra_chance = dice("3d20 [3..60]"),
    // With neither a random feature nor natural armour the extra ZOX die is certain.
    .plain_zox_chance_raise = 100,
    .size_strength = {.die = 2},
    .body_plan = body_plan_6,
    .eat = {100, 500},
    .height = {20, 50},
    .weight = {10, 25},
    .drink = {2, 10},
    .location_die = "d4",
    .hit_locations = lolly_two_arms_locations,
    .race_lines = {
        {.when = when_at_most(&Character::ambidexter_check, 40), .items = {"Molemmat kädet hyviä!"}},
    },
};

// The four tabs before the ZOX row and the single tab before the race line are literal text, so
// their width on screen depends on the tab stops.
inline constexpr TextLayout eferqe_text{
    .header = "\n\n\nEferqe\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    .zox_row_lead = "\t\t\t\t",
    .race_line_lead = "\t",
};

// The d4 leaves room for only four faces, so each change to the shared two-arm table must still
// add up to 1 to 4.
static_assert(locations_use_written_slots(eferqe) && locations_cover_die(eferqe) &&
              size_strength_covers_sizes(eferqe));
static_assert(fits_race(eferqe_text, eferqe));

}  // namespace hahmot::volume1
