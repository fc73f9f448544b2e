/*
 * Describes the Cer race as a constant profile with its own hit location rows, and a sheet layout
 * that adds little to the defaults. The rows, the die and the body plan depend on one another, and
 * the compile-time checks hold them together.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// The seven location rows share out the ten faces of the d10: four rows take one face each and
// three take two, 4 + 6 = 10. The tail and both wings point at one slot, so several rows may lead
// to the same place on the sheet. The two wing rows have the same name and slot and differ only in
// their rolls, 5-6 and 7-8. The second move factor is set to 4 here in place of the default.
inline constexpr RaceProfile cer{
    .name = "Cer",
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
    .armour_chance = dice("d6 [1..6]"),
    .move_second_factor = 4,
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_4,
    .eat = {200, 500},
    .height = {10, 140},
    .weight = {8, 40},
    .drink = {2, 10},
    .location_die = "d10",
    .hit_locations =
        {
            {.roll = "1", .name = "Lölly", .slot = body_plan_4_slots::lolly},
            {.roll = "2", .name = "Häntä", .slot = body_plan_4_slots::tail_and_wings},
            {.roll = "3-4", .name = "Käsi", .slot = body_plan_4_slots::arm},
            {.roll = "5-6", .name = "Siipi", .slot = body_plan_4_slots::tail_and_wings},
            {.roll = "7-8", .name = "Siipi", .slot = body_plan_4_slots::tail_and_wings},
            {.roll = "9", .name = "Rinta", .slot = body_plan_4_slots::chest, .vital = true},
            {.roll = "10", .name = "Pää", .slot = body_plan_4_slots::head, .vital = true},
        },
};

// No row is singled out for special spacing, so the location rows keep the default form of the
// layout type.
inline constexpr TextLayout cer_text{
    .header = "\n\n\nCer\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
};

// Renumbering a row without adjusting its neighbours would leave a gap or an overlap on the d10,
// so the table is tested here at compile time.
static_assert(locations_use_written_slots(cer) && locations_cover_die(cer) &&
              size_strength_covers_sizes(cer));
static_assert(fits_race(cer_text, cer));

}  // namespace hahmot::volume1
