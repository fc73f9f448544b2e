/*
 * Describes the Bez race as two constants, the rules data and the sheet layout. Unlike races that
 * borrow a shared location table, it spells out its own rows, and the layout then picks out some
 * of those rows by their roll text. An edit to a row can therefore need an edit in both objects.
 */
#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot::volume1 {

// The location rows must account for each face of the d10 once: the row 3-5 takes three faces and
// the other seven rows one each, 3 + 7 = 10. Rows may share a slot, as the two wings and the chest
// do, but the slots have to come from the same body plan that the profile names. The arms row sets
// parts to 3 to match the three numbers in its name. Move is the plain number 40, so it has no
// dice and no range.
inline constexpr RaceProfile bez{
    .name = "Bez",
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
    .armour_chance = dice("d8 [1..8]"),
    .move_second_factor = 2,
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_2,
    .eat = {200, 500},
    .height = {13, 130},
    .weight = {10, 50},
    .drink = {2, 10},
    .location_die = "d10",
    .hit_locations =
        {
            {.roll = "1", .name = "Lpesäke", .slot = body_plan_2_slots::lpesake},
            {.roll = "2", .name = "Lpesäke", .slot = body_plan_2_slots::lpesake},
            {.roll = "3-5", .name = "Kädet 1/2/3", .slot = body_plan_2_slots::arms, .parts = 3},
            {.roll = "6", .name = "Siipi", .slot = body_plan_2_slots::wings_and_chest},
            {.roll = "7", .name = "Siipi", .slot = body_plan_2_slots::wings_and_chest},
            {.roll = "8", .name = "Vatsa", .slot = body_plan_2_slots::belly, .vital = true},
            {.roll = "9", .name = "Rinta", .slot = body_plan_2_slots::wings_and_chest, .vital = true},
            {.roll = "10", .name = "Pää", .slot = body_plan_2_slots::head, .vital = true},
        },
};

// The entries 3-5 and 6 repeat the roll text of the arms row and the first wing row exactly.
// Splitting or renumbering those rows means changing the entries here as well.
inline constexpr TextLayout bez_text{
    .header = "\n\n\nBez\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    .space_after_name = {"3-5", "6"},
};

// Guards the hand-written rows above: dropping row 7, for example, would leave a face of the d10
// without a location.
static_assert(locations_use_written_slots(bez) && locations_cover_die(bez) &&
              size_strength_covers_sizes(bez));
static_assert(fits_race(bez_text, bez));

}  // namespace hahmot::volume1
