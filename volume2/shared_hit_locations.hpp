#pragma once

#include "core/rules/race_profile.hpp"

namespace hahmot::volume2 {

/// Leiju, two wings, two Lpesäke, Tart. koura, an arm and the head (body plan 9).
inline constexpr HitLocationRows leiju_wings_locations{
    {.roll = "1", .name = "Leiju (*)", .slot = 4},
    {.roll = "2", .name = "Siipi", .slot = 4},
    {.roll = "3", .name = "Siipi", .slot = 4},
    {.roll = "4", .name = "Lpesäke (*)", .slot = 1},
    {.roll = "5", .name = "Lpesäke (*)", .slot = 1},
    {.roll = "6", .name = "Tart. koura", .slot = 4},
    {.roll = "7", .name = "Käsi", .slot = 4, .vital = true},
    {.roll = "8", .name = "Pää", .slot = 4, .vital = true},
};

/// One arm and the head on die faces 2 to 4 (body plan 12).
inline constexpr HitLocationRows arm_and_head_locations{
    {.roll = "1", .name = "Käsi", .slot = 11},
    {.roll = "2-4", .name = "Pää", .slot = 9, .vital = true},
};

}  // namespace hahmot::volume2
