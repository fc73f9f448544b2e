#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot::volume1 {

inline constexpr RaceProfile cer{
    .name = "Cer",
    .header_text = "\n\n\nCer\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .rolls =
        {
            .strength = dice("d20+10 [11..30]"),
            .intellect = dice("d12+d10 [2..22]"),
            .air = dice("d6 [1..6]"),
            .water = dice("d8 [1..8]"),
            .fire = dice("d8 [1..8]"),
            .earth = dice("d8 [1..8]"),
            .resistance = dice("d8 [1..8]"),
            .magic = dice("d8 [1..8]"),
            .endurance = dice("d20 [1..20]"),
            .hit_pct = dice("3d20 [3..60]"),
            .dodge_pct = dice("2d20+35 [37..75]"),
            .speed = dice("d6+2 [3..8]"),
            .size = dice("d6+1 [2..7]"),
            .move = dice("d10+10 [11..20]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("d20 [1..20]"),
        },
    .feature_chance = dice("d6 [1..6]"),
    .armor_chance = dice("d6 [1..6]"),
    .move_second_factor = 4,
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_4,
    .kan_lead = kan_after_spaces,
    .eat = {200, 500},
    .height = {10, 140},
    .weight = {8, 40},
    .drink = {2, 10},
    .die_text = "\t\td10\t\t\t",
    .cells =
        {
            .magia = {"\t\t1 = Lölly\t/", slot(2), "\t"},
            .kesto = {"\t\t2 = Häntä\t/", slot(3), "\t"},
            .os = {"\t\t3-4 = Käsi\t/", slot(11), "\t"},
            .va_to = {"\t\t5-6 = Siipi\t/", slot(3), "\t"},
            .nopeus = {"\t\t7-8 = Siipi\t/", slot(3), "\t"},
            .koko = {"\t\t9 = Rinta *\t/", slot(6), "\t"},
            .liik_nop = {" / ", field(&Character::move_second), "\t10 = Pää *\t/", slot(9), "\t"},
            .zox = {},
            .nox = no_location,
        },
};

static_assert(prints_only_written_slots(cer) && size_strength_covers_sizes(cer));

}  // namespace hahmot::volume1
