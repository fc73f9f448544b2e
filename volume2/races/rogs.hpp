#pragma once

#include "core/rules/race_profile.hpp"
#include "volume2/body_plans.hpp"

namespace hahmot::volume2 {

inline constexpr RaceProfile rogs{
    .name = "Rogs",
    .header_text = "\n\n\nRogs\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .rolls =
        {
            .strength = dice("2d20 [2..40]"),
            .intellect = dice("2d8 [2..16]"),
            .air = dice("d20 [1..20]"),
            .water = dice("d8 [1..8]"),
            .fire = dice("d2 [1..2]"),
            .earth = dice("d10 [1..10]"),
            .resistance = dice("2d6 [2..12]"),
            .magic = dice("d6 [1..6]"),
            .endurance = dice("d12+5 [6..17]"),
            .hit_pct = dice("3d10+3 [6..33]"),
            .dodge_pct = dice("d10 [1..10]"),
            .speed = dice("d4 [1..4]"),
            .size = dice("d4+3 [4..7]"),
            .move = dice("d12+48 [49..60]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("d100+100 [101..200]"),
        },
    .feature_chance = dice("d6"),
    .armor_chance = dice("d4"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_11,
    .kan_lead = kan_after_tabs,
    .eat = {200, 1000},
    .height = {10, 130},
    .weight = {15, 65},
    .drink = {2, 10},
    .die_text = "\t\td8\t\t\t",
    .cells =
        {
            .magia = {"\t\t1 = Jalka\t/", slot(4), "\t"},
            .kesto = {"\t\t2 = Jalka\t/", slot(4), "\t"},
            .os = {"\t\t3 = Lyöntihäntä\t/", slot(1), "\t"},
            .va_to = {"\t\t4 = Tart.koura \t/", slot(4), "\t"},
            .nopeus = {"\t\t5 = Tart.koura \t/", slot(4), "\t"},
            .koko = {"\t\t6 = Pistokäsi\t/", slot(1), "\t"},
            .liik_nop = {"\t\t7 = Vatsa *\t/", slot(7), "\t"},
            .zox = {"\t\t8 = Pää\t*\t/", slot(9)},
            .nox = no_location,
        },
    .zox_row_extras = {{
        {.when = {}, .items = {"\t", "Katso hyökkäykset! (s.24)"}},
    }},
};

static_assert(prints_only_written_slots(rogs) && size_strength_covers_sizes(rogs));

}  // namespace hahmot::volume2
