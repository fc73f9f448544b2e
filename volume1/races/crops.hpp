/*
 * Describes the Crops race as a constant profile and a constant sheet layout. It shares body plan,
 * d12 and spider locations with Corq but has no race rolls or race lines, so its sheet gets no
 * text that depends on a special check.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// The bracketed range includes the fixed addition: water is 3d12+2, so 3 + 2 = 5 up to 36 + 2 =
// 38. The size_strength die is written as 0 on purpose of its own value, where Corq with the same
// body has 2, so the setting belongs to the race and not to the body plan.
inline constexpr RaceProfile crops{
    .name = "Crops",
    .rolls =
        {
            .strength = dice("2d10 [2..20]"),
            .intellect = dice("4d20 [4..80]"),
            .air = dice("d6 [1..6]"),
            .water = dice("3d12+2 [5..38]"),
            .fire = dice("d8 [1..8]"),
            .earth = dice("3d6 [3..18]"),
            .resistance = dice("2d12 [2..24]"),
            .magic = dice("d20+10 [11..30]"),
            .endurance = dice("d8+3 [4..11]"),
            .hit_pct = dice("2d10+3 [5..23]"),
            .dodge_pct = dice("2d12 [2..24]"),
            .speed = dice("2d2 [2..4]"),
            .size = dice("2d4 [2..8]"),
            .move = dice("d8+40 [41..48]"),
            .zox = dice("2d4 [2..8]"),
            .nox = dice("d100 [1..100]"),
        },
    .feature_chance = dice("2d12 [2..24]"),
    .armour_chance = dice("d8 [1..8]"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 0},
    .body_plan = body_plan_5,
    .eat = {100, 500},
    .height = {16, 160},
    .weight = {10, 30},
    .drink = {2, 6},
    .location_die = "d12",
    .hit_locations = spider_locations,
};

// The KAN lead uses tabs here, while Corq uses spaces, so the two layouts are not interchangeable
// although the locations are the same.
inline constexpr TextLayout crops_text{
    .header = "\n\n\nCrops\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
};

// An edit to the spider table is tested again here for this race, apart from the check made for
// Corq.
static_assert(locations_use_written_slots(crops) && locations_cover_die(crops) &&
              size_strength_covers_sizes(crops));
static_assert(fits_race(crops_text, crops));

}  // namespace hahmot::volume1
