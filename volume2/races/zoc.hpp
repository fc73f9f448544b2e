/*
 * Defines Zoc through constant rules and a constant sheet layout, with eight-sided hit locations
 * taken from a shared table.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume2 {

// The four elements use the same dice, d12+1, so each runs from 2 to 13. The body plan and the
// location rows belong together, because a row's slot has to be one that the plan writes.
inline constexpr RaceProfile zoc{
    .name = "Zoc",
    .rolls =
        {
            .strength = dice("2d20+5 [7..45]"),
            .intellect = dice("2d20+5 [7..45]"),
            .air = dice("d12+1 [2..13]"),
            .water = dice("d12+1 [2..13]"),
            .fire = dice("d12+1 [2..13]"),
            .earth = dice("d12+1 [2..13]"),
            .resistance = dice("d8+5 [6..13]"),
            .magic = dice("4d8 [4..32]"),
            .endurance = dice("3d10 [3..30]"),
            .hit_pct = dice("2d20 [2..40]"),
            .dodge_pct = dice("5d6 [5..30]"),
            .speed = dice("d4 [1..4]"),
            .size = dice("2d4 [2..8]"),
            .move = dice("d6+44 [45..50]"),
            .zox = dice("2d4+1 [3..9]"),
            .nox = dice("d12+100 [101..112]"),
        },
    .feature_chance = dice("d10"),
    .armour_chance = dice("3d6 [3..18]"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_7,
    .eat = {200, 500},
    .height = {10, 160},
    .weight = {10, 50},
    .drink = {2, 10},
    .location_die = "d8",
    .hit_locations = three_legs_three_arms_locations,
};

// The tabs after the name are set by hand: Zoc has two and the equally short Qix three, so the
// header cannot be worked out from the length of the name.
inline constexpr TextLayout zoc_text{
    .header = "\n\n\nZoc\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
    .space_after_name = {"4", "5"},
    .mark_after_tab = {"8"},
};

static_assert(locations_use_written_slots(zoc) && locations_cover_die(zoc) &&
              size_strength_covers_sizes(zoc));
// Being constexpr, both objects can be compared while compiling, before a sheet is written.
static_assert(fits_race(zoc_text, zoc));

}  // namespace hahmot::volume2
