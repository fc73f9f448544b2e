#pragma once

// Hit locations that races of both programs share. Each goes with the body
// plan named in its comment, whose slots hold their maxima.

#include "core/rules/body_plans.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot {

/// Four legs, two wings, an arm and the head (body plan 1).
inline constexpr HitLocationRows legs_wings_arm_locations{
    {.roll = "1", .name = "Jalka", .slot = body_plan_1_slots::legs},
    {.roll = "2", .name = "Jalka", .slot = body_plan_1_slots::legs},
    {.roll = "3", .name = "Jalka", .slot = body_plan_1_slots::legs},
    {.roll = "4", .name = "Jalka", .slot = body_plan_1_slots::legs},
    {.roll = "5", .name = "Siipi", .slot = body_plan_1_slots::wings},
    {.roll = "6", .name = "Siipi", .slot = body_plan_1_slots::wings},
    {.roll = "7", .name = "Käsi", .slot = body_plan_1_slots::arm},
    {.roll = "8", .name = "Pää", .slot = body_plan_1_slots::head, .vital = true},
};

/// Six spider legs named in two groups of three, the belly, the chest, three
/// arms and the head (body plan 5).
inline constexpr HitLocationRows spider_locations{
    {.roll = "1-3", .name = "Hämähäkjlt 1-3", .slot = body_plan_5_slots::spider_legs, .parts = 3},
    {.roll = "4-6", .name = "Hämähäkjlt 4-6", .slot = body_plan_5_slots::spider_legs, .parts = 3},
    {.roll = "7", .name = "Vatsa", .slot = body_plan_5_slots::belly, .vital = true},
    {.roll = "8", .name = "Rinta", .slot = body_plan_5_slots::chest, .vital = true},
    {.roll = "9-11", .name = "Kädet 1-3", .slot = body_plan_5_slots::arms, .parts = 3},
    {.roll = "12", .name = "Pää", .slot = body_plan_5_slots::head, .vital = true},
};

/// A Lölly, two arms and the head (body plan 6).
inline constexpr HitLocationRows lolly_two_arms_locations{
    {.roll = "1", .name = "Lölly", .slot = body_plan_6_slots::lolly},
    {.roll = "2", .name = "Käsi", .slot = body_plan_6_slots::arms},
    {.roll = "3", .name = "Käsi", .slot = body_plan_6_slots::arms},
    {.roll = "4", .name = "Pää", .slot = body_plan_6_slots::head, .vital = true},
};

/// Three legs, three arms, the belly and the head (body plan 7).
inline constexpr HitLocationRows three_legs_three_arms_locations{
    {.roll = "1", .name = "Jalka", .slot = body_plan_7_slots::legs},
    {.roll = "2", .name = "Jalka", .slot = body_plan_7_slots::legs},
    {.roll = "3", .name = "Jalka", .slot = body_plan_7_slots::legs},
    {.roll = "4", .name = "Käsi", .slot = body_plan_7_slots::arms},
    {.roll = "5", .name = "Käsi", .slot = body_plan_7_slots::arms},
    {.roll = "6", .name = "Käsi", .slot = body_plan_7_slots::arms},
    {.roll = "7", .name = "Vatsa", .slot = body_plan_7_slots::belly, .vital = true},
    {.roll = "8", .name = "Pää", .slot = body_plan_7_slots::head, .vital = true},
};

/// Two arms, the chest, the belly and two heads (body plan 8).
inline constexpr HitLocationRows two_heads_locations{
    {.roll = "1", .name = "Käsi", .slot = body_plan_8_slots::arms},
    {.roll = "2", .name = "Käsi", .slot = body_plan_8_slots::arms},
    {.roll = "3", .name = "Rinta", .slot = body_plan_8_slots::chest, .vital = true},
    {.roll = "4", .name = "Vatsa", .slot = body_plan_8_slots::belly, .vital = true},
    {.roll = "5", .name = "Pää", .slot = body_plan_8_slots::heads, .vital = true},
    {.roll = "6", .name = "Pää", .slot = body_plan_8_slots::heads, .vital = true},
};

}  // namespace hahmot
