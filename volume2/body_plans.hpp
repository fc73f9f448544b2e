#pragma once

// Body plans 9 to 12, used only by races of hahmot-ho. Each table gives, per
// band of KK totals, the points of the places it writes, in the order of its slot list.

#include <array>

#include "core/rules/body_plan.hpp"

namespace hahmot::volume2 {

/// What the places that body plan 9 writes stand for.
namespace body_plan_9_slots {
inline constexpr LocationSlot lpesake{1};
inline constexpr LocationSlot rest{4};
}  // namespace body_plan_9_slots

/// What the places that body plan 10 writes stand for.
namespace body_plan_10_slots {
inline constexpr LocationSlot leg_and_belly{4};
inline constexpr LocationSlot chest{6};
inline constexpr LocationSlot tail_arm_wings_and_head{9};
}  // namespace body_plan_10_slots

/// What the places that body plan 11 writes stand for.
namespace body_plan_11_slots {
inline constexpr LocationSlot tail_and_sting_hand{1};
inline constexpr LocationSlot legs_and_claws{4};
inline constexpr LocationSlot belly{7};
inline constexpr LocationSlot head{9};
}  // namespace body_plan_11_slots

/// What the places that body plan 12 writes stand for.
namespace body_plan_12_slots {
inline constexpr LocationSlot head{9};
inline constexpr LocationSlot arm{11};
}  // namespace body_plan_12_slots

namespace body_plan_data {

inline constexpr std::array<LocationSlot, 2> slots_9{body_plan_9_slots::lpesake, body_plan_9_slots::rest};
inline constexpr std::array<BodyPlanBand, 8> bands_9{{
    {lowest_total, 14, {13, 13}},
    {15, 20, {14, 13}},
    {21, 26, {15, 14}},
    {27, 32, {16, 15}},
    {33, 38, {17, 16}},
    {39, 44, {18, 17}},
    {45, 48, {19, 18}},
    {49, highest_total, {19, 19}},
}};

inline constexpr std::array<LocationSlot, 3> slots_10{
    body_plan_10_slots::leg_and_belly,
    body_plan_10_slots::chest,
    body_plan_10_slots::tail_arm_wings_and_head,
};
inline constexpr std::array<BodyPlanBand, 9> bands_10{{
    {lowest_total, 9, {4, 5, 3}},
    {10, 13, {5, 6, 4}},
    {14, 18, {6, 7, 5}},
    {19, 21, {7, 8, 6}},
    {22, 25, {8, 9, 7}},
    {26, 32, {9, 10, 8}},
    {33, 39, {10, 11, 9}},
    {40, 45, {11, 12, 10}},
    {46, highest_total, {12, 13, 11}},
}};

inline constexpr std::array<LocationSlot, 4> slots_11{
    body_plan_11_slots::tail_and_sting_hand,
    body_plan_11_slots::legs_and_claws,
    body_plan_11_slots::belly,
    body_plan_11_slots::head,
};
inline constexpr std::array<BodyPlanBand, 13> bands_11{{
    {lowest_total, 10, {4, 3, 4, 3}},
    {11, 15, {4, 4, 4, 3}},
    {16, 21, {5, 5, 6, 4}},
    {22, 29, {6, 6, 7, 5}},
    {30, 35, {7, 7, 8, 6}},
    {36, 40, {8, 8, 9, 7}},
    {41, 46, {9, 9, 10, 8}},
    {47, 50, {10, 10, 11, 9}},
    {51, 54, {11, 11, 12, 10}},
    {55, 58, {12, 12, 13, 11}},
    {59, 64, {13, 13, 14, 12}},
    {65, 69, {14, 14, 15, 13}},
    {70, highest_total, {15, 15, 16, 14}},
}};

inline constexpr std::array<LocationSlot, 2> slots_12{body_plan_12_slots::head, body_plan_12_slots::arm};
inline constexpr std::array<BodyPlanBand, 15> bands_12{{
    {lowest_total, 10, {3, 1}},
    {11, 15, {4, 2}},
    {16, 19, {5, 2}},
    {20, 24, {6, 3}},
    {25, 32, {8, 4}},
    {33, 39, {9, 5}},
    {40, 44, {10, 6}},
    {45, 49, {11, 7}},
    {50, 54, {12, 8}},
    {55, 59, {12, 9}},
    {60, 64, {13, 9}},
    {65, 69, {14, 10}},
    {70, 74, {15, 11}},
    {75, 79, {16, 12}},
    {80, highest_total, {17, 13}},
}};

}  // namespace body_plan_data

inline constexpr BodyPlan body_plan_9{body_plan_data::slots_9, body_plan_data::bands_9};
inline constexpr BodyPlan body_plan_10{body_plan_data::slots_10, body_plan_data::bands_10};
inline constexpr BodyPlan body_plan_11{body_plan_data::slots_11, body_plan_data::bands_11};
inline constexpr BodyPlan body_plan_12{body_plan_data::slots_12, body_plan_data::bands_12};

static_assert(is_well_formed(body_plan_9));
static_assert(is_well_formed(body_plan_10));
static_assert(is_well_formed(body_plan_11));
static_assert(is_well_formed(body_plan_12));

}  // namespace hahmot::volume2
