#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/location_columns.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot::volume1 {

inline constexpr RaceProfile eferqe{
    .name = "Eferqe",
    .header_text = "\n\n\nEferqe\t\t(Nimi:\t\tPelaaja:\t)\n\n",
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
    .armor_chance = dice("3d20 [3..60]"),
    .race_rolls = {{{&Character::ambidexter_check, dice("d100")}}},
    .zox_extra_chance = dice("3d20 [3..60]"),
    // With neither a random feature nor natural armour the extra ZOX die is certain.
    .plain_zox_chance_raise = 100,
    .size_strength = {.die = 2},
    .body_plan = body_plan_6,
    .kan_lead = kan_after_spaces,
    .eat = {100, 500},
    .height = {20, 50},
    .weight = {10, 25},
    .drink = {2, 10},
    .die_text = "\t\td4\t\t\t",
    .cells = lolly_two_arms_cells,
    .zox_row_extras = {{
        {.when = {}, .items = {"\t\t\t\t"}},
        {.when = when_at_most(&Character::ambidexter_check, 40), .items = {"\tMolemmat kädet hyviä!"}},
    }},
};

static_assert(prints_only_written_slots(eferqe) && size_strength_covers_sizes(eferqe));

}  // namespace hahmot::volume1
