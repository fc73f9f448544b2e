#pragma once

#include "core/rules/body_plans.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot::volume1 {

/// Three tentacles, the chest, the belly, two legs and the head (body plan 3).
inline constexpr HitLocationRows tentacle_locations{
    {.roll = "1", .name = "Lonkero", .slot = body_plan_3_slots::tentacles},
    {.roll = "2", .name = "Lonkero", .slot = body_plan_3_slots::tentacles},
    {.roll = "3", .name = "Lonkero", .slot = body_plan_3_slots::tentacles},
    {.roll = "4", .name = "Rinta", .slot = body_plan_3_slots::chest, .vital = true},
    {.roll = "5", .name = "Vatsa", .slot = body_plan_3_slots::belly, .vital = true},
    {.roll = "6", .name = "Jalka", .slot = body_plan_3_slots::legs},
    {.roll = "7", .name = "Jalka", .slot = body_plan_3_slots::legs},
    {.roll = "8", .name = "Pää", .slot = body_plan_3_slots::head, .vital = true},
};

}  // namespace hahmot::volume1
