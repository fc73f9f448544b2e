#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/location_columns.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot::volume1 {

inline constexpr RaceProfile gornox{
    .name = "Gornox",
    .header_text = "\n\n\nGornox\t\t(Nimi:\t\tPelaaja:\t)\n\n",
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
    .armor_chance = dice("d20 [1..20]"),
    .zox_extra_chance = dice("19"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_8,
    // The armour line first and with no empty line under it; the feature is two.
    .notices = {.armour_first = true,
                .feature_line = "Sait 2 kpl satunnaisia ominaisuuksia!\n",
                .armour_tail = " pojoa!!!"},
    .kan_lead = kan_after_spaces,
    .eat = {200, 300},
    .height = {30, 40},
    .weight = {15, 10},
    .drink = {2, 6},
    .die_text = "\t\td6\t\t\t",
    .cells = two_heads_cells,
};

static_assert(prints_only_written_slots(gornox) && size_strength_covers_sizes(gornox));

}  // namespace hahmot::volume1
