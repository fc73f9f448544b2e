#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot::volume1 {

inline constexpr RaceProfile bez{
    .name = "Bez",
    .header_text = "\n\n\nBez\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .rolls =
        {
            .strength = dice("d20+40 [41..60]"),
            .intellect = dice("d8 [1..8]"),
            .air = dice("d8 [1..8]"),
            .water = dice("d8 [1..8]"),
            .fire = dice("d8 [1..8]"),
            .earth = dice("d8 [1..8]"),
            .resistance = dice("2d12 [2..24]"),
            .magic = dice("2d4 [2..8]"),
            .endurance = dice("3d4 [3..12]"),
            .hit_pct = dice("d10+20 [21..30]"),
            .dodge_pct = dice("d20+5 [6..25]"),
            .speed = dice("2d3 [2..6]"),
            .size = dice("2d3+1 [3..7]"),
            .move = dice("40"),
            .zox = dice("2d4 [2..8]"),
            .nox = dice("d20 [1..20]"),
        },
    .feature_chance = dice("d4+1 [2..5]"),
    .armor_chance = dice("d8 [1..8]"),
    .move_second_factor = 2,
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_2,
    .kan_lead = kan_after_spaces,
    .eat = {200, 500},
    .height = {13, 130},
    .weight = {10, 50},
    .drink = {2, 10},
    .die_text = "\t\td10\t\t\t",
    .cells =
        {
            .magia = {"\t\t1 = Lpesäke\t/", slot(1), "\t"},
            .kesto = {"\t\t2 = Lpesäke\t/", slot(1), "\t"},
            .os = {"\t\t3-5 = Kädet 1/2/3 ", "\t"},
            .va_to = {"\t\t/", slot(0), "\t/", slot(0), "\t/", slot(0), "\t"},
            .nopeus = {"\t\t6 = Siipi \t/", slot(4), "\t"},
            .koko = {"\t\t7 = Siipi\t/", slot(4), "\t"},
            .liik_nop = {" / ", field(&Character::move_second), "\t8 = Vatsa *\t/", slot(7), "\t"},
            .zox = {"\t\t9 = Rinta *\t/", slot(4)},
            .nox = {"\t\t10 = Pää *\t/", slot(9), "\t"},
        },
};

static_assert(prints_only_written_slots(bez) && size_strength_covers_sizes(bez));

}  // namespace hahmot::volume1
