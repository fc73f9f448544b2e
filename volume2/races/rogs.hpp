/*
 * Sets out Rogs, with its own hit location table and one extra line on its sheet, as compile-time
 * data. The rows take their points from body plan 11 through the slots they name. The layout adds
 * spacing for chosen rolls and the lead of the extra line, so it has to be kept in step with the
 * profile.
 */
#pragma once

#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume2/body_plans.hpp"

namespace hahmot::volume2 {

// The tail and sting hand have a slot apart from the legs and claws because their points differ in
// the lowest band: a KK total of 8 gives 4 to rolls 3 and 6 but 3 to rolls 1, 2, 4 and 5. From 11
// up the two are equal. The extra line has the condition always, so it depends on no roll.
inline constexpr RaceProfile rogs{
    .name = "Rogs",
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
    .armour_chance = dice("d4"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_11,
    .eat = {200, 1000},
    .height = {10, 130},
    .weight = {15, 65},
    .drink = {2, 10},
    .location_die = "d8",
    .hit_locations =
        {
            {.roll = "1", .name = "Jalka", .slot = body_plan_11_slots::legs_and_claws},
            {.roll = "2", .name = "Jalka", .slot = body_plan_11_slots::legs_and_claws},
            {.roll = "3", .name = "Lyöntihäntä", .slot = body_plan_11_slots::tail_and_sting_hand},
            {.roll = "4", .name = "Tart.koura", .slot = body_plan_11_slots::legs_and_claws},
            {.roll = "5", .name = "Tart.koura", .slot = body_plan_11_slots::legs_and_claws},
            {.roll = "6", .name = "Pistokäsi", .slot = body_plan_11_slots::tail_and_sting_hand},
            {.roll = "7", .name = "Vatsa", .slot = body_plan_11_slots::belly, .vital = true},
            {.roll = "8", .name = "Pää", .slot = body_plan_11_slots::head, .vital = true},
        },
    .race_lines = {
        {.when = always, .items = {"Katso hyökkäykset! (s.24)"}},
    },
};

// Rolls 4 and 5 are the two Tart.koura rows. Roll 7 is vital like roll 8 but is not listed for the
// tab.
inline constexpr TextLayout rogs_text{
    .header = "\n\n\nRogs\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_tabs,
    .space_after_name = {"4", "5"},
    .mark_after_tab = {"8"},
    .race_line_lead = "\t",
};

static_assert(locations_use_written_slots(rogs) && locations_cover_die(rogs) &&
              size_strength_covers_sizes(rogs));
static_assert(fits_race(rogs_text, rogs));

}  // namespace hahmot::volume2
