#pragma once

// Hit locations that races of both programs share. Each goes with the body
// plan named in its comment, whose slots hold their maxima.

#include "core/rules/race_profile.hpp"

namespace hahmot {

/// Four legs, two wings, an arm and the head (body plan 1).
inline constexpr HitLocationRows legs_wings_arm_locations{
    {.roll = "1", .name = "Jalka", .slot = 5},
    {.roll = "2", .name = "Jalka", .slot = 5},
    {.roll = "3", .name = "Jalka", .slot = 5},
    {.roll = "4", .name = "Jalka", .slot = 5},
    {.roll = "5", .name = "Siipi", .slot = 10},
    {.roll = "6", .name = "Siipi", .slot = 10},
    {.roll = "7", .name = "Käsi", .slot = 11},
    {.roll = "8", .name = "Pää", .slot = 9, .vital = true},
};

/// Six spider legs named in two groups of three, the belly, the chest, three
/// arms and the head (body plan 5).
inline constexpr HitLocationRows spider_locations{
    {.roll = "1-3", .name = "Hämähäkjlt 1-3", .slot = 5, .parts = 3},
    {.roll = "4-6", .name = "Hämähäkjlt 4-6", .slot = 5, .parts = 3},
    {.roll = "7", .name = "Vatsa", .slot = 7, .vital = true},
    {.roll = "8", .name = "Rinta", .slot = 6, .vital = true},
    {.roll = "9-11", .name = "Kädet 1-3", .slot = 0, .parts = 3},
    {.roll = "12", .name = "Pää", .slot = 9, .vital = true},
};

/// A Lölly, two arms and the head (body plan 6).
inline constexpr HitLocationRows lolly_two_arms_locations{
    {.roll = "1", .name = "Lölly", .slot = 2},
    {.roll = "2", .name = "Käsi", .slot = 0},
    {.roll = "3", .name = "Käsi", .slot = 0},
    {.roll = "4", .name = "Pää", .slot = 9, .vital = true},
};

/// Three legs, three arms, the belly and the head (body plan 7).
inline constexpr HitLocationRows three_legs_three_arms_locations{
    {.roll = "1", .name = "Jalka", .slot = 5},
    {.roll = "2", .name = "Jalka", .slot = 5},
    {.roll = "3", .name = "Jalka", .slot = 5},
    {.roll = "4", .name = "Käsi", .slot = 0},
    {.roll = "5", .name = "Käsi", .slot = 0},
    {.roll = "6", .name = "Käsi", .slot = 0},
    {.roll = "7", .name = "Vatsa", .slot = 7, .vital = true},
    {.roll = "8", .name = "Pää", .slot = 9, .vital = true},
};

/// Two arms, the chest, the belly and two heads (body plan 8).
inline constexpr HitLocationRows two_heads_locations{
    {.roll = "1", .name = "Käsi", .slot = 0},
    {.roll = "2", .name = "Käsi", .slot = 0},
    {.roll = "3", .name = "Rinta", .slot = 6, .vital = true},
    {.roll = "4", .name = "Vatsa", .slot = 7, .vital = true},
    {.roll = "5", .name = "Pää", .slot = 9, .vital = true},
    {.roll = "6", .name = "Pää", .slot = 9, .vital = true},
};

}  // namespace hahmot
