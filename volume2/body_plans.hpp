#pragma once

// Body plans 9 to 12, used only by races of hahmot-ho. Each table gives, per
// band of KK totals, the points of the plan's slots in the order of its slot list.

#include <array>

#include "core/rules/body_plan.hpp"

namespace hahmot::volume2 {

namespace body_plan_data {

// Slot 1 Lpesäke, 4 every other location.
inline constexpr std::array<std::int8_t, 2> slots_9{1, 4};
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

// Slot 4 leg and belly, 6 chest, 9 tail, arm, wings and head.
inline constexpr std::array<std::int8_t, 3> slots_10{4, 6, 9};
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

// Slot 1 Lyöntihäntä and Pistokäsi, 4 legs and Tart.koura, 7 belly, 9 head.
inline constexpr std::array<std::int8_t, 4> slots_11{1, 4, 7, 9};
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

// Slot 9 head, 11 arm.
inline constexpr std::array<std::int8_t, 2> slots_12{9, 11};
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
