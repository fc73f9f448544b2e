/*
 * Compile-time tables that turn a character's KK total into hit-location points for eight body
 * shapes. For each shape a namespace names places in Character::location_points, a slots array
 * lists those places, and a bands array holds rows of points whose columns follow that list. The
 * two arrays are joined into a BodyPlan at the end, where is_well_formed checks the result while
 * compiling. apply_body_plan then picks the row that holds the total and writes its columns to the
 * listed places, leaving the other places as they were.
 */
#pragma once

// Body plans 1 to 8, shared by both programs. Each table gives, per band of
// KK totals, the points of the places it writes, in the order of its slot list.

#include <array>

#include "core/rules/body_plan.hpp"

namespace hahmot {

/// What the places that body plan 1 writes stand for.
namespace body_plan_1_slots {
inline constexpr LocationSlot legs{5};
inline constexpr LocationSlot head{9};
inline constexpr LocationSlot wings{10};
// Plans 1 and 4 keep a single arm in place 11, while the plans that name arms use place 0, so a
// place must be read through the names of the character's own plan.
inline constexpr LocationSlot arm{11};
}  // namespace body_plan_1_slots

/// What the places that body plan 2 writes stand for.
namespace body_plan_2_slots {
inline constexpr LocationSlot arms{0};
inline constexpr LocationSlot lpesake{1};
inline constexpr LocationSlot wings_and_chest{4};
inline constexpr LocationSlot belly{7};
inline constexpr LocationSlot head{9};
}  // namespace body_plan_2_slots

/// What the places that body plan 3 writes stand for.
namespace body_plan_3_slots {
inline constexpr LocationSlot legs{5};
inline constexpr LocationSlot chest{6};
inline constexpr LocationSlot belly{7};
inline constexpr LocationSlot tentacles{8};
inline constexpr LocationSlot head{9};
}  // namespace body_plan_3_slots

/// What the places that body plan 4 writes stand for.
namespace body_plan_4_slots {
inline constexpr LocationSlot lolly{2};
// One place for both parts, so tail and wings share one maximum. Plan 1 has its wings in place 10,
// and plan 2 joins them with the chest in place 4.
inline constexpr LocationSlot tail_and_wings{3};
inline constexpr LocationSlot chest{6};
inline constexpr LocationSlot head{9};
inline constexpr LocationSlot arm{11};
}  // namespace body_plan_4_slots

/// What the places that body plan 5 writes stand for.
namespace body_plan_5_slots {
inline constexpr LocationSlot arms{0};
// The same place that plans 1, 3 and 7 name legs.
inline constexpr LocationSlot spider_legs{5};
inline constexpr LocationSlot chest{6};
inline constexpr LocationSlot belly{7};
inline constexpr LocationSlot head{9};
}  // namespace body_plan_5_slots

/// What the places that body plan 6 writes stand for.
namespace body_plan_6_slots {
inline constexpr LocationSlot arms{0};
inline constexpr LocationSlot lolly{2};
inline constexpr LocationSlot head{9};
}  // namespace body_plan_6_slots

/// What the places that body plan 7 writes stand for.
namespace body_plan_7_slots {
inline constexpr LocationSlot arms{0};
inline constexpr LocationSlot legs{5};
inline constexpr LocationSlot belly{7};
inline constexpr LocationSlot head{9};
}  // namespace body_plan_7_slots

/// What the places that body plan 8 writes stand for.
namespace body_plan_8_slots {
inline constexpr LocationSlot arms{0};
inline constexpr LocationSlot chest{6};
inline constexpr LocationSlot belly{7};
// The same place that the other seven plans name head.
inline constexpr LocationSlot heads{9};
}  // namespace body_plan_8_slots

namespace body_plan_data {

// The position here decides which column of bands_1 goes where: the first point to place 5, the
// last to place 11. The places must ascend strictly or the assertion below fails, and a place
// added in the middle needs a new column at the same position in every row.
inline constexpr std::array<LocationSlot, 4> slots_1{
    body_plan_1_slots::legs,
    body_plan_1_slots::head,
    body_plan_1_slots::wings,
    body_plan_1_slots::arm,
};
// A total of 27 falls in the row from 25 to 29, so legs and head get 10, wings and arm 9. The rows
// give four points to an array of five; the fifth becomes 0, which is_well_formed demands of
// columns beyond the slots.
inline constexpr std::array<BodyPlanBand, 17> bands_1{{
    {lowest_total, 11, {4, 4, 3, 3}},
    {12, 13, {5, 4, 4, 4}},
    {14, 15, {6, 6, 5, 5}},
    {16, 17, {7, 7, 6, 6}},
    {18, 20, {8, 8, 7, 7}},
    {21, 24, {9, 9, 8, 8}},
    {25, 29, {10, 10, 9, 9}},
    {30, 34, {11, 10, 10, 10}},
    {35, 40, {12, 10, 10, 12}},
    {41, 46, {12, 11, 11, 12}},
    {47, 54, {13, 11, 11, 13}},
    {55, 60, {13, 12, 12, 13}},
    {61, 66, {14, 12, 12, 14}},
    {67, 73, {14, 13, 13, 14}},
    {74, 80, {15, 14, 14, 15}},
    {81, 85, {16, 15, 15, 16}},
    {86, highest_total, {17, 16, 16, 17}},
}};

inline constexpr std::array<LocationSlot, 5> slots_2{
    body_plan_2_slots::arms,
    body_plan_2_slots::lpesake,
    body_plan_2_slots::wings_and_chest,
    body_plan_2_slots::belly,
    body_plan_2_slots::head,
};
// Every row adds exactly one point to each slot, but the rows differ in width: 55 and 56 share one
// row, and 57 already starts the next, taking arms from 13 to 14.
inline constexpr std::array<BodyPlanBand, 9> bands_2{{
    {lowest_total, 34, {8, 7, 9, 9, 7}},
    {35, 39, {9, 8, 10, 10, 8}},
    {40, 44, {10, 9, 11, 11, 9}},
    {45, 49, {11, 10, 12, 12, 10}},
    {50, 54, {12, 11, 13, 13, 11}},
    {55, 56, {13, 12, 14, 14, 12}},
    {57, 59, {14, 13, 15, 15, 13}},
    {60, 64, {15, 14, 16, 16, 14}},
    {65, highest_total, {16, 15, 17, 17, 15}},
}};

inline constexpr std::array<LocationSlot, 5> slots_3{
    body_plan_3_slots::legs,
    body_plan_3_slots::chest,
    body_plan_3_slots::belly,
    body_plan_3_slots::tentacles,
    body_plan_3_slots::head,
};
// A slot may keep its points from one row to the next, but may not lose any. From 44 to 45 only
// tentacles and head rise, from 7 to 8; in the last row legs and belly stay at 20.
inline constexpr std::array<BodyPlanBand, 21> bands_3{{
    {lowest_total, 14, {4, 5, 4, 3, 3}},
    {15, 20, {4, 6, 5, 4, 4}},
    {21, 25, {5, 7, 6, 4, 4}},
    {26, 29, {6, 8, 7, 5, 5}},
    {30, 34, {7, 9, 8, 6, 6}},
    {35, 39, {8, 10, 9, 6, 6}},
    {40, 44, {9, 10, 9, 7, 7}},
    {45, 49, {9, 10, 9, 8, 8}},
    {50, 54, {10, 11, 10, 9, 9}},
    {55, 59, {10, 12, 11, 10, 9}},
    {60, 64, {11, 12, 11, 10, 10}},
    {65, 69, {12, 13, 12, 11, 11}},
    {70, 74, {13, 14, 13, 12, 12}},
    {75, 79, {14, 15, 14, 12, 12}},
    {80, 84, {15, 16, 15, 13, 13}},
    {85, 89, {16, 17, 16, 13, 13}},
    {90, 94, {17, 18, 17, 14, 14}},
    {95, 99, {18, 19, 18, 15, 15}},
    {100, 104, {19, 20, 19, 16, 16}},
    {105, 109, {20, 21, 20, 17, 17}},
    {110, highest_total, {20, 22, 20, 18, 18}},
}};

inline constexpr std::array<LocationSlot, 5> slots_4{
    body_plan_4_slots::lolly,
    body_plan_4_slots::tail_and_wings,
    body_plan_4_slots::chest,
    body_plan_4_slots::head,
    body_plan_4_slots::arm,
};
// Columns are lolly, tail_and_wings, chest, head, arm. The second does not keep step with the
// others: it stays at 7 from 30 to 39 and rises by two in each of the last two rows, so a total of
// 57 gives 14, 12, 15, 14, 13.
inline constexpr std::array<BodyPlanBand, 12> bands_4{{
    {lowest_total, 9, {4, 2, 5, 4, 3}},
    {10, 14, {5, 3, 6, 5, 4}},
    {15, 19, {6, 4, 7, 6, 5}},
    {20, 24, {7, 5, 8, 7, 6}},
    {25, 29, {8, 6, 9, 8, 7}},
    {30, 34, {9, 7, 10, 9, 8}},
    {35, 39, {10, 7, 11, 10, 9}},
    {40, 43, {11, 8, 12, 11, 10}},
    {44, 50, {12, 9, 13, 12, 11}},
    {51, 55, {13, 10, 14, 13, 12}},
    {56, 60, {14, 12, 15, 14, 13}},
    {61, highest_total, {15, 14, 16, 15, 14}},
}};

inline constexpr std::array<LocationSlot, 5> slots_5{
    body_plan_5_slots::arms,
    body_plan_5_slots::spider_legs,
    body_plan_5_slots::chest,
    body_plan_5_slots::belly,
    body_plan_5_slots::head,
};
// Each row adds one point to every slot, so arms always equal head and chest equals belly. With 23
// rows this is the longest table, one short of the 24 that BodyPlan::bands is declared for.
inline constexpr std::array<BodyPlanBand, 23> bands_5{{
    {lowest_total, 14, {3, 4, 5, 5, 3}},
    {15, 21, {4, 5, 6, 6, 4}},
    {22, 26, {5, 6, 7, 7, 5}},
    {27, 31, {6, 7, 8, 8, 6}},
    {32, 41, {7, 8, 9, 9, 7}},
    {42, 49, {8, 9, 10, 10, 8}},
    {50, 54, {9, 10, 11, 11, 9}},
    {55, 59, {10, 11, 12, 12, 10}},
    {60, 64, {11, 12, 13, 13, 11}},
    {65, 69, {12, 13, 14, 14, 12}},
    {70, 74, {13, 14, 15, 15, 13}},
    {75, 79, {14, 15, 16, 16, 14}},
    {80, 84, {15, 16, 17, 17, 15}},
    {85, 89, {16, 17, 18, 18, 16}},
    {90, 93, {17, 18, 19, 19, 17}},
    {94, 99, {18, 19, 20, 20, 18}},
    {100, 104, {19, 20, 21, 21, 19}},
    {105, 109, {20, 21, 22, 22, 20}},
    {110, 114, {21, 22, 23, 23, 21}},
    {115, 119, {22, 23, 24, 24, 22}},
    {120, 124, {23, 24, 25, 25, 23}},
    {125, 129, {24, 25, 26, 26, 24}},
    {130, highest_total, {25, 26, 27, 27, 25}},
}};

inline constexpr std::array<LocationSlot, 3> slots_6{
    body_plan_6_slots::arms,
    body_plan_6_slots::lolly,
    body_plan_6_slots::head,
};
// Three slots, so the last two columns of each row are 0 and are not written. Passing from 59 to
// 60 raises every slot by two: arms and head from 11 to 13, lolly from 13 to 15.
inline constexpr std::array<BodyPlanBand, 12> bands_6{{
    {lowest_total, 14, {4, 5, 4}},
    {15, 21, {5, 6, 5}},
    {22, 26, {6, 7, 5}},
    {27, 32, {6, 8, 6}},
    {33, 38, {7, 9, 7}},
    {39, 44, {8, 10, 8}},
    {45, 49, {9, 11, 9}},
    {50, 54, {10, 12, 10}},
    {55, 59, {11, 13, 11}},
    {60, 69, {13, 15, 13}},
    {70, 79, {14, 16, 13}},
    {80, highest_total, {15, 17, 14}},
}};

inline constexpr std::array<LocationSlot, 4> slots_7{
    body_plan_7_slots::arms,
    body_plan_7_slots::legs,
    body_plan_7_slots::belly,
    body_plan_7_slots::head,
};
// Between the open-ended first and last rows each row spans five totals. Slots rise unevenly: from
// 19 to 20 only belly grows, from 6 to 7, and from 64 to 65 it jumps from 10 to 12.
inline constexpr std::array<BodyPlanBand, 19> bands_7{{
    {lowest_total, 14, {3, 4, 5, 3}},
    {15, 19, {4, 5, 6, 4}},
    {20, 24, {4, 5, 7, 4}},
    {25, 29, {5, 6, 7, 5}},
    {30, 34, {6, 6, 7, 5}},
    {35, 39, {7, 7, 8, 6}},
    {40, 44, {7, 8, 9, 7}},
    {45, 49, {7, 8, 10, 7}},
    {50, 54, {8, 8, 10, 7}},
    {55, 59, {8, 8, 10, 8}},
    {60, 64, {9, 9, 10, 8}},
    {65, 69, {9, 9, 12, 9}},
    {70, 74, {10, 10, 12, 10}},
    {75, 79, {10, 11, 12, 10}},
    {80, 84, {11, 12, 13, 11}},
    {85, 89, {12, 13, 14, 12}},
    {90, 94, {13, 14, 15, 13}},
    {95, 99, {14, 15, 16, 14}},
    {100, highest_total, {15, 16, 17, 15}},
}};

inline constexpr std::array<LocationSlot, 4> slots_8{
    body_plan_8_slots::arms,
    body_plan_8_slots::chest,
    body_plan_8_slots::belly,
    body_plan_8_slots::heads,
};
// Belly is one point below chest in every row. Arms and heads are equal except from 30 to 34,
// where arms have 7 and heads 6.
inline constexpr std::array<BodyPlanBand, 17> bands_8{{
    {lowest_total, 14, {4, 6, 5, 4}},
    {15, 19, {5, 7, 6, 5}},
    {20, 24, {5, 8, 7, 5}},
    {25, 29, {6, 8, 7, 6}},
    {30, 34, {7, 9, 8, 6}},
    {35, 39, {7, 10, 9, 7}},
    {40, 44, {8, 10, 9, 8}},
    {45, 49, {8, 11, 10, 8}},
    {50, 54, {9, 12, 11, 9}},
    {55, 59, {9, 13, 12, 9}},
    {60, 64, {10, 14, 13, 10}},
    {65, 69, {10, 15, 14, 10}},
    {70, 74, {11, 16, 15, 11}},
    {75, 79, {12, 17, 16, 12}},
    {80, 84, {13, 18, 17, 13}},
    {85, 89, {14, 19, 18, 14}},
    {90, highest_total, {15, 20, 19, 15}},
}};

}  // namespace body_plan_data

// Slots and bands of the same number belong together. Plans 1, 7 and 8 all have four slots, so
// pairing the bands of one with the slots of another would still compile and pass the checks, yet
// write points to the wrong places.
inline constexpr BodyPlan body_plan_1{body_plan_data::slots_1, body_plan_data::bands_1};
inline constexpr BodyPlan body_plan_2{body_plan_data::slots_2, body_plan_data::bands_2};
inline constexpr BodyPlan body_plan_3{body_plan_data::slots_3, body_plan_data::bands_3};
inline constexpr BodyPlan body_plan_4{body_plan_data::slots_4, body_plan_data::bands_4};
inline constexpr BodyPlan body_plan_5{body_plan_data::slots_5, body_plan_data::bands_5};
inline constexpr BodyPlan body_plan_6{body_plan_data::slots_6, body_plan_data::bands_6};
inline constexpr BodyPlan body_plan_7{body_plan_data::slots_7, body_plan_data::bands_7};
inline constexpr BodyPlan body_plan_8{body_plan_data::slots_8, body_plan_data::bands_8};

// These checks are what lets band_for test only kk_max and find a row for every total. If the
// first row of bands_1 ended at 12 instead of 11, the next row's kk_min of 12 would no longer be
// one more, and the build would stop here. A mistyped point is noticed only if it makes a slot's
// points fall between rows.
static_assert(is_well_formed(body_plan_1));
static_assert(is_well_formed(body_plan_2));
static_assert(is_well_formed(body_plan_3));
static_assert(is_well_formed(body_plan_4));
static_assert(is_well_formed(body_plan_5));
static_assert(is_well_formed(body_plan_6));
static_assert(is_well_formed(body_plan_7));
static_assert(is_well_formed(body_plan_8));

}  // namespace hahmot
