/*
 * Describes the Gax race as a constant profile and a constant sheet layout. Its two-headed body,
 * d6 and location table are shared with Gornox, while the fallback for the extra ZOX die is set
 * for this race.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// The fallback die stands between size_strength and body_plan because designated initialisers must
// follow the order in which the members are declared; moving it elsewhere would not compile.
// Members left out, such as the second move factor, take their defaults. Move is d8+32, so its
// range is 1 + 32 = 33 to 8 + 32 = 40.
inline constexpr RaceProfile gax{
    .name = "Gax",
    .rolls =
        {
            .strength = dice("d20+5 [6..25]"),
            .intellect = dice("d20+5 [6..25]"),
            .air = dice("d10+2 [3..12]"),
            .water = dice("d10+2 [3..12]"),
            .fire = dice("d10+2 [3..12]"),
            .earth = dice("d10+2 [3..12]"),
            .resistance = dice("d10 [1..10]"),
            .magic = dice("d12+2 [3..14]"),
            .endurance = dice("d10 [1..10]"),
            .hit_pct = dice("d20+10 [11..30]"),
            .dodge_pct = dice("2d8 [2..16]"),
            .speed = dice("d4+1 [2..5]"),
            .size = dice("d4+2 [3..6]"),
            .move = dice("d8+32 [33..40]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("2d10+20 [22..40]"),
        },
    .feature_chance = dice("d10+3 [4..13]"),
    .armour_chance = dice("d10+8 [9..18]"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    // Every Gax has an extra ZOX die: a d8 when the check fails.
    .zox_extra_fallback_die = 8,
    .body_plan = body_plan_8,
    .eat = {200, 500},
    .height = {10, 80},
    .weight = {12, 20},
    .drink = {2, 10},
    .location_die = "d6",
    .hit_locations = two_heads_locations,
};

// Only the header and the KAN lead are set, so the location rows and the notices keep their
// default spacing, unlike those of Gornox.
inline constexpr TextLayout gax_text{
    .header = "\n\n\nGax\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
};

// The two-headed table must fill the six faces of the d6, and its slots must suit the body plan
// chosen above.
static_assert(locations_use_written_slots(gax) && locations_cover_die(gax) &&
              size_strength_covers_sizes(gax));
static_assert(fits_race(gax_text, gax));

}  // namespace hahmot::volume1
