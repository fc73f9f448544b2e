#pragma once

#include "core/rules/race_profile.hpp"

namespace hahmot::volume1 {

/// Three tentacles, the chest, the belly, two legs and the head (body plan 3).
inline constexpr HitLocationRows tentacle_locations{
    {.roll = "1", .name = "Lonkero", .slot = 8},
    {.roll = "2", .name = "Lonkero", .slot = 8},
    {.roll = "3", .name = "Lonkero", .slot = 8},
    {.roll = "4", .name = "Rinta", .slot = 6, .vital = true},
    {.roll = "5", .name = "Vatsa", .slot = 7, .vital = true},
    {.roll = "6", .name = "Jalka", .slot = 5},
    {.roll = "7", .name = "Jalka", .slot = 5},
    {.roll = "8", .name = "Pää", .slot = 9, .vital = true},
};

}  // namespace hahmot::volume1
