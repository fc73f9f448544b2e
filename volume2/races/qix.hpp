/*
 * Sets out Qix, a race with its own hit location table, as compile-time data. The rows name places
 * of body plan 10, whose bands turn a KK total into points for each place. The layout refers back
 * to those rows by their roll, and the checks at the end tie the pieces together.
 */
#pragma once

#include "core/rules/race_profile.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume2/body_plans.hpp"

namespace hahmot::volume2 {

// Several rows share a slot and so have equal points: a KK total of 20 lies in the band 19 to 21,
// which gives rolls 1 and 3 seven points, roll 4 eight and the remaining five rows six. The second
// move factor is set here, as in slort; the other races of this volume leave it at its default.
inline constexpr RaceProfile qix{
    .name = "Qix",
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
    .armour_chance = dice("d4"),
    .move_second_factor = 4,
    .zox_extra_chance = dice("0"),
    .size_strength = {.die = 0},
    .body_plan = body_plan_10,
    .eat = {100, 300},
    .height = {10, 120},
    .weight = {10, 25},
    .drink = {1, 6},
    .location_die = "d8",
    .hit_locations =
        {
            {.roll = "1", .name = "Jalka", .slot = body_plan_10_slots::leg_and_belly},
            {.roll = "2", .name = "Häntä", .slot = body_plan_10_slots::tail_arm_wings_and_head},
            {.roll = "3", .name = "Vatsa", .slot = body_plan_10_slots::leg_and_belly, .vital = true},
            {.roll = "4", .name = "Rinta", .slot = body_plan_10_slots::chest, .vital = true},
            {.roll = "5", .name = "Käsi", .slot = body_plan_10_slots::tail_arm_wings_and_head},
            {.roll = "6", .name = "Siipi", .slot = body_plan_10_slots::tail_arm_wings_and_head},
            {.roll = "7", .name = "Siipi", .slot = body_plan_10_slots::tail_arm_wings_and_head},
            {.roll = "8", .name = "Pää", .slot = body_plan_10_slots::tail_arm_wings_and_head, .vital = true},
        },
};

// Rolls 3, 4 and 8 are vital, yet only 8 is listed. The entry is the text of a roll, not a
// position, so renumbering the rows means changing it too.
inline constexpr TextLayout qix_text{
    .header = "\n\n\nQix\t\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    .mark_after_tab = {"8"},
};

static_assert(locations_use_written_slots(qix) && locations_cover_die(qix) &&
              size_strength_covers_sizes(qix));
static_assert(fits_race(qix_text, qix));

}  // namespace hahmot::volume2
