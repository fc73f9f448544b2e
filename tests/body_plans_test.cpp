#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/rules/body_plan.hpp"
#include "core/rules/body_plans.hpp"
#include "core/rules/character.hpp"
#include "volume2/body_plans.hpp"

namespace hahmot {
namespace {

// The missing bounds of a plan's first and last bands.
constexpr std::int16_t below = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t above = std::numeric_limits<std::int16_t>::max();

using Slots = std::array<std::int16_t, 12>;

struct Band {
    std::int16_t kk_min;
    std::int16_t kk_max;
    std::vector<std::int16_t> points;  // in the order of the plan's slots
};

// A body plan written out again from the game's hit-location tables, apart
// from the plan data the programs use, so that a wrong bound or value shows.
struct PlanTable {
    const BodyPlan* plan;
    int id;
    std::vector<int> slots;
    std::vector<Band> bands;
};

// clang-format off
const std::vector<PlanTable> plan_tables{
    {&body_plan_1, 1, {5, 9, 10, 11}, {
        {below, 11, {4, 4, 3, 3}},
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
        {86, above, {17, 16, 16, 17}},
    }},
    {&body_plan_2, 2, {0, 1, 4, 7, 9}, {
        {below, 34, {8, 7, 9, 9, 7}},
        {35, 39, {9, 8, 10, 10, 8}},
        {40, 44, {10, 9, 11, 11, 9}},
        {45, 49, {11, 10, 12, 12, 10}},
        {50, 54, {12, 11, 13, 13, 11}},
        {55, 56, {13, 12, 14, 14, 12}},
        {57, 59, {14, 13, 15, 15, 13}},
        {60, 64, {15, 14, 16, 16, 14}},
        {65, above, {16, 15, 17, 17, 15}},
    }},
    {&body_plan_3, 3, {5, 6, 7, 8, 9}, {
        {below, 14, {4, 5, 4, 3, 3}},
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
        {110, above, {20, 22, 20, 18, 18}},
    }},
    {&body_plan_4, 4, {2, 3, 6, 9, 11}, {
        {below, 9, {4, 2, 5, 4, 3}},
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
        {61, above, {15, 14, 16, 15, 14}},
    }},
    {&body_plan_5, 5, {0, 5, 6, 7, 9}, {
        {below, 14, {3, 4, 5, 5, 3}},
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
        {130, above, {25, 26, 27, 27, 25}},
    }},
    {&body_plan_6, 6, {0, 2, 9}, {
        {below, 14, {4, 5, 4}},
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
        {80, above, {15, 17, 14}},
    }},
    {&body_plan_7, 7, {0, 5, 7, 9}, {
        {below, 14, {3, 4, 5, 3}},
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
        {100, above, {15, 16, 17, 15}},
    }},
    {&body_plan_8, 8, {0, 6, 7, 9}, {
        {below, 14, {4, 6, 5, 4}},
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
        {90, above, {15, 20, 19, 15}},
    }},
    {&volume2::body_plan_9, 9, {1, 4}, {
        {below, 14, {13, 13}},
        {15, 20, {14, 13}},
        {21, 26, {15, 14}},
        {27, 32, {16, 15}},
        {33, 38, {17, 16}},
        {39, 44, {18, 17}},
        {45, 48, {19, 18}},
        {49, above, {19, 19}},
    }},
    {&volume2::body_plan_10, 10, {4, 6, 9}, {
        {below, 9, {4, 5, 3}},
        {10, 13, {5, 6, 4}},
        {14, 18, {6, 7, 5}},
        {19, 21, {7, 8, 6}},
        {22, 25, {8, 9, 7}},
        {26, 32, {9, 10, 8}},
        {33, 39, {10, 11, 9}},
        {40, 45, {11, 12, 10}},
        {46, above, {12, 13, 11}},
    }},
    {&volume2::body_plan_11, 11, {1, 4, 7, 9}, {
        {below, 10, {4, 3, 4, 3}},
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
        {70, above, {15, 15, 16, 14}},
    }},
    {&volume2::body_plan_12, 12, {9, 11}, {
        {below, 10, {3, 1}},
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
        {80, above, {17, 13}},
    }},
};
// clang-format on

// Every slot at background but the plan's own, which hold the band's points.
Slots expected_slots(const PlanTable& table, std::int16_t kk_total, std::int16_t background)
{
    Slots slots;
    slots.fill(background);
    for (const Band& band : table.bands) {
        if (band.kk_min <= kk_total && kk_total <= band.kk_max) {
            for (std::size_t i = 0; i < table.slots.size(); ++i) slots[table.slots[i]] = band.points[i];
        }
    }
    return slots;
}

struct BandCase {
    const PlanTable* table;
    std::int16_t kk_total;
};

// Both bounds of every band; the open ends at the extremes of a 16-bit
// total, and besides them 0 and -5 for the first band and 500 for the last.
std::vector<BandCase> band_cases()
{
    std::vector<BandCase> cases;
    for (const PlanTable& table : plan_tables) {
        for (const Band& band : table.bands) {
            if (band.kk_min == below) {
                cases.push_back({&table, -5});
                cases.push_back({&table, 0});
            }
            cases.push_back({&table, band.kk_min});
            if (band.kk_max != band.kk_min) cases.push_back({&table, band.kk_max});
            if (band.kk_max == above) cases.push_back({&table, 500});
        }
    }
    return cases;
}

class BodyPlanBands : public ::testing::TestWithParam<BandCase> {};

// On the all-zero record a plan writes its own slots and leaves the rest 0.
TEST_P(BodyPlanBands, SlotsAtBandEdge)
{
    const BandCase& b = GetParam();
    Character c;
    c.kk_total = b.kk_total;
    apply_body_plan(c, *b.table->plan);
    EXPECT_EQ(c.location_points, expected_slots(*b.table, b.kk_total, 0));
}

INSTANTIATE_TEST_SUITE_P(AllPlans, BodyPlanBands, ::testing::ValuesIn(band_cases()),
                         [](const ::testing::TestParamInfo<BandCase>& info) {
                             const int total = info.param.kk_total;
                             return "Plan" + std::to_string(info.param.table->id) + "Kk" +
                                    (total < 0 ? "Minus" + std::to_string(-total) : std::to_string(total));
                         });

// A plan overwrites its own slots and nothing else, whatever they held.
TEST(BodyPlan, LeavesOtherSlotsAsTheyAre)
{
    for (const PlanTable& table : plan_tables) {
        SCOPED_TRACE(table.id);
        Character c;
        c.location_points.fill(-1);
        c.kk_total = 40;
        apply_body_plan(c, *table.plan);
        EXPECT_EQ(c.location_points, expected_slots(table, 40, -1));
    }
}

// The compile-time check that guards every plan must reject each kind of
// broken table, or a typo in a band would build silently.
constexpr std::array<std::int8_t, 2> two_slots{1, 4};
constexpr std::array<std::int8_t, 2> slots_out_of_order{4, 1};
constexpr std::array<BodyPlanBand, 2> sound{{{lowest_total, 10, {1, 1}}, {11, highest_total, {2, 2}}}};
constexpr std::array<BodyPlanBand, 2> gap{{{lowest_total, 10, {1, 1}}, {12, highest_total, {2, 2}}}};
constexpr std::array<BodyPlanBand, 2> overlap{{{lowest_total, 10, {1, 1}}, {10, highest_total, {2, 2}}}};
constexpr std::array<BodyPlanBand, 2> decreasing{{{lowest_total, 10, {1, 2}}, {11, highest_total, {2, 1}}}};
constexpr std::array<BodyPlanBand, 2> closed_below{{{0, 10, {1, 1}}, {11, highest_total, {2, 2}}}};
constexpr std::array<BodyPlanBand, 2> closed_above{{{lowest_total, 10, {1, 1}}, {11, 500, {2, 2}}}};
constexpr std::array<BodyPlanBand, 2> stray_point{{{lowest_total, 10, {1, 1, 7}}, {11, highest_total, {2, 2}}}};

static_assert(is_well_formed(BodyPlan{0, two_slots, sound}));
static_assert(!is_well_formed(BodyPlan{0, two_slots, gap}));
static_assert(!is_well_formed(BodyPlan{0, two_slots, overlap}));
static_assert(!is_well_formed(BodyPlan{0, two_slots, decreasing}));
static_assert(!is_well_formed(BodyPlan{0, two_slots, closed_below}));
static_assert(!is_well_formed(BodyPlan{0, two_slots, closed_above}));
static_assert(!is_well_formed(BodyPlan{0, two_slots, stray_point}));
static_assert(!is_well_formed(BodyPlan{0, slots_out_of_order, sound}));

}  // namespace
}  // namespace hahmot
