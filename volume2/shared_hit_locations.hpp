#pragma once

#include "core/rules/race_profile.hpp"
#include "volume2/body_plans.hpp"

namespace hahmot::volume2 {

/// Leiju, two wings, two Lpesäke, Tart. koura, an arm and the head (body plan 9).
inline constexpr HitLocationRows leiju_wings_locations{
    {.roll = "1", .name = "Leiju (*)", .slot = body_plan_9_slots::rest},
    {.roll = "2", .name = "Siipi", .slot = body_plan_9_slots::rest},
    {.roll = "3", .name = "Siipi", .slot = body_plan_9_slots::rest},
    {.roll = "4", .name = "Lpesäke (*)", .slot = body_plan_9_slots::lpesake},
    {.roll = "5", .name = "Lpesäke (*)", .slot = body_plan_9_slots::lpesake},
    {.roll = "6", .name = "Tart. koura", .slot = body_plan_9_slots::rest},
    {.roll = "7", .name = "Käsi", .slot = body_plan_9_slots::rest, .vital = true},
    {.roll = "8", .name = "Pää", .slot = body_plan_9_slots::rest, .vital = true},
};

/// One arm and the head on die faces 2 to 4 (body plan 12).
inline constexpr HitLocationRows arm_and_head_locations{
    {.roll = "1", .name = "Käsi", .slot = body_plan_12_slots::arm},
    {.roll = "2-4", .name = "Pää", .slot = body_plan_12_slots::head, .vital = true},
};

}  // namespace hahmot::volume2
