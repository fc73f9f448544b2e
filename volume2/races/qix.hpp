#pragma once

#include "core/rules/race_profile.hpp"
#include "volume2/body_plans.hpp"

namespace hahmot::volume2 {

inline constexpr RaceProfile qix{
    .name = "Qix",
    .header_text = "\n\n\nQix\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .rolls =
        {
            .strength = dice("d10+10 [11..20]"),
            .intellect = dice("d20+10 [11..30]"),
            .air = dice("d10 [1..10]"),
            .water = dice("2d20 [2..40]"),
            .fire = dice("d20 [1..20]"),
            .earth = dice("3d12 [3..36]"),
            .resistance = dice("d6 [1..6]"),
            .magic = dice("d20 [1..20]"),
            .endurance = dice("d8+2 [3..10]"),
            .hit_pct = dice("d12+18 [19..30]"),
            .dodge_pct = dice("d20+20 [21..40]"),
            .speed = dice("d4 [1..4]"),
            .size = dice("d3+1 [2..4]"),
            .move = dice("d12+13 [14..25]"),
            .zox = dice("3d4 [3..12]"),
            .nox = dice("d1000+200 [201..1200]"),
        },
    .feature_chance = dice("d6"),
    .armor_chance = dice("d4"),
    .move_second_factor = 4,
    .zox_extra_chance = dice("0"),
    .size_strength = {.die = 0},
    .body_plan = body_plan_10,
    .kan_lead = kan_after_spaces,
    .eat = {100, 300},
    .height = {10, 120},
    .weight = {10, 25},
    .drink = {1, 6},
    .die_text = "\t\td8\t\t\t",
    .cells =
        {
            .magia = {"\t\t1 = Jalka\t/", slot(4), "\t"},
            .kesto = {"\t\t2 = Häntä\t/", slot(9), "\t"},
            .os = {"\t\t3 = Vatsa *\t/", slot(4), "\t"},
            .va_to = {"\t\t4 = Rinta *\t/", slot(6), "\t"},
            .nopeus = {"\t\t5 = Käsi\t/", slot(9), "\t"},
            .koko = {"\t\t6 = Siipi\t/", slot(9), "\t"},
            .liik_nop = {" / ", field(&Character::move_second), "\t7 = Siipi\t/", slot(9), "\t"},
            .zox = {"\t\t8 = Pää\t*\t/", slot(9)},
            .nox = no_location,
        },
};

static_assert(prints_only_written_slots(qix) && size_strength_covers_sizes(qix));

}  // namespace hahmot::volume2
