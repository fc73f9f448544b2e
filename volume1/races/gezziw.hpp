/*
 * Describes the Gezziw race as a constant profile and a constant sheet layout. The body plan, d8
 * and location table are those of Flix, but there is no bow ability and hence no race rolls or
 * race lines.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// The highest strength follows from all dice at their top plus the addition: 6d12+6 gives 6 x 12 +
// 6 = 78, and the lowest is 6 + 6 = 12. The size_strength die is 3 here against 2 for Flix, while
// size itself runs from 3 to 7.
inline constexpr RaceProfile gezziw{
    .name = "Gezziw",
    .rolls =
        {
            .strength = dice("6d12+6 [12..78]"),
            .intellect = dice("d10+1 [2..11]"),
            .air = dice("d8 [1..8]"),
            .water = dice("d20+1 [2..21]"),
            .fire = dice("d6+1 [2..7]"),
            .earth = dice("d10 [1..10]"),
            .resistance = dice("2d4 [2..8]"),
            .magic = dice("d6 [1..6]"),
            .endurance = dice("d20 [1..20]"),
            .hit_pct = dice("5d6+1 [6..31]"),
            .dodge_pct = dice("d4+1 [2..5]"),
            .speed = dice("d3 [1..3]"),
            .size = dice("2d3+1 [3..7]"),
            .move = dice("d20+50 [51..70]"),
            .zox = dice("2d4 [2..8]"),
            .nox = dice("3d20 [3..60]"),
        },
    .feature_chance = dice("d10 [1..10]"),
    .armour_chance = dice("3d6 [3..18]"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 3},
    .body_plan = body_plan_7,
    .eat = {200, 1000},
    .height = {5, 180},
    .weight = {5, 80},
    .drink = {2, 14},
    .location_die = "d8",
    .hit_locations = three_legs_three_arms_locations,
};

// The row entries have to agree with the roll labels in the shared table of legs and arms, so
// relabelling rows 4, 5 or 8 there affects this layout and that of Flix.
inline constexpr TextLayout gezziw_text{
    .header = "\n\n\nGezziw\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
    .space_after_name = {"4", "5"},
    .mark_after_tab = {"8"},
};

// Fails the build if the shared location table and the d8 drift apart, or if the size dice outgrow
// the size_strength setting.
static_assert(locations_use_written_slots(gezziw) && locations_cover_die(gezziw) &&
              size_strength_covers_sizes(gezziw));
static_assert(fits_race(gezziw_text, gezziw));

}  // namespace hahmot::volume1
