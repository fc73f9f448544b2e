#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/location_columns.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot::volume1 {

inline constexpr RaceProfile gezziw{
    .name = "Gezziw",
    .header_text = "\n\n\nGezziw\t\t(Nimi:\t\tPelaaja:\t)\n\n",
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
    .armor_chance = dice("3d6 [3..18]"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 3},
    .body_plan = body_plan_7,
    .kan_lead = kan_after_tabs,
    .eat = {200, 1000},
    .height = {5, 180},
    .weight = {5, 80},
    .drink = {2, 14},
    .die_text = "\t\td8\t\t\t",
    .cells = three_legs_three_arms_cells,
};

static_assert(prints_only_written_slots(gezziw) && size_strength_covers_sizes(gezziw));

}  // namespace hahmot::volume1
