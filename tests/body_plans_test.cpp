// The body plans turn a KK total into the points of their hit-location
// slots. Each plan's own bands are the table here: the rules are checked at
// every band's edges, against the band before it, and on the slots the plan
// leaves alone.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/rules/body_plan.hpp"
#include "core/rules/body_plans.hpp"
#include "core/rules/character.hpp"
#include "volume2/body_plans.hpp"

namespace hahmot {
namespace {

struct NamedPlan {
    const char* name;
    const BodyPlan* plan;
};

void PrintTo(const NamedPlan& p, std::ostream* os) { *os << p.name; }

constexpr NamedPlan plans[] = {
    {"Plan1", &body_plan_1},   {"Plan2", &body_plan_2},   {"Plan3", &body_plan_3},   {"Plan4", &body_plan_4},
    {"Plan5", &body_plan_5},   {"Plan6", &body_plan_6},   {"Plan7", &body_plan_7},   {"Plan8", &body_plan_8},
    {"Plan9", &volume2::body_plan_9},   {"Plan10", &volume2::body_plan_10},
    {"Plan11", &volume2::body_plan_11}, {"Plan12", &volume2::body_plan_12},
};

// The slots after the plan is applied at a KK total to a record whose slots held `before`.
std::array<std::int16_t, 12> applied(const BodyPlan& plan, std::int16_t kk_total, std::int16_t before)
{
    Character c;
    c.location_points.fill(before);
    c.kk_total = kk_total;
    apply_body_plan(c, plan);
    return c.location_points;
}

// The points a band gives each of the plan's slots, the others holding `before`.
std::array<std::int16_t, 12> expected(const BodyPlan& plan, const BodyPlanBand& band, std::int16_t before)
{
    std::array<std::int16_t, 12> slots;
    slots.fill(before);
    for (std::size_t i = 0; i < plan.slots.size(); ++i) slots[index_of(plan.slots[i])] = band.points[i];
    return slots;
}

class BodyPlanBands : public ::testing::TestWithParam<NamedPlan> {};

// Both edges of every band give that band's points; the total just below a
// band gives the band before it, so no total falls between two bands.
TEST_P(BodyPlanBands, EachBandHoldsItsEdges)
{
    const BodyPlan& plan = *GetParam().plan;
    for (std::size_t b = 0; b < plan.bands.size(); ++b) {
        const BodyPlanBand& band = plan.bands[b];
        SCOPED_TRACE("band " + std::to_string(b) + ": " + std::to_string(band.kk_min) + " to " +
                     std::to_string(band.kk_max));
        EXPECT_EQ(applied(plan, band.kk_min, 0), expected(plan, band, 0)) << "at KK " << band.kk_min;
        EXPECT_EQ(applied(plan, band.kk_max, 0), expected(plan, band, 0)) << "at KK " << band.kk_max;
        if (b > 0) {
            const auto just_below = static_cast<std::int16_t>(band.kk_min - 1);
            EXPECT_EQ(applied(plan, just_below, 0), expected(plan, plan.bands[b - 1], 0)) << "at KK " << just_below;
        }
    }
}

// A plan writes its own slots and leaves every other slot as it was.
TEST_P(BodyPlanBands, LeavesOtherSlotsAsTheyAre)
{
    const BodyPlan& plan = *GetParam().plan;
    for (const std::int16_t kk : {std::int16_t{-5}, std::int16_t{40}, std::int16_t{500}}) {
        EXPECT_EQ(applied(plan, kk, -1), expected(plan, band_for(plan, kk), -1)) << "at KK " << kk;
    }
}

INSTANTIATE_TEST_SUITE_P(AllPlans, BodyPlanBands, ::testing::ValuesIn(plans),
                         [](const ::testing::TestParamInfo<NamedPlan>& info) { return std::string(info.param.name); });

// The compile-time check that guards every plan must reject each kind of
// broken table, or a typo in a band would build silently.
constexpr std::array<LocationSlot, 2> two_slots{LocationSlot{1}, LocationSlot{4}};
constexpr std::array<LocationSlot, 2> slots_out_of_order{LocationSlot{4}, LocationSlot{1}};
constexpr std::array<BodyPlanBand, 2> sound{{{lowest_total, 10, {1, 1}}, {11, highest_total, {2, 2}}}};
constexpr std::array<BodyPlanBand, 2> gap{{{lowest_total, 10, {1, 1}}, {12, highest_total, {2, 2}}}};
constexpr std::array<BodyPlanBand, 2> overlap{{{lowest_total, 10, {1, 1}}, {10, highest_total, {2, 2}}}};
constexpr std::array<BodyPlanBand, 2> decreasing{{{lowest_total, 10, {1, 2}}, {11, highest_total, {2, 1}}}};
constexpr std::array<BodyPlanBand, 2> closed_below{{{0, 10, {1, 1}}, {11, highest_total, {2, 2}}}};
constexpr std::array<BodyPlanBand, 2> closed_above{{{lowest_total, 10, {1, 1}}, {11, 500, {2, 2}}}};
constexpr std::array<BodyPlanBand, 2> stray_point{{{lowest_total, 10, {1, 1, 7}}, {11, highest_total, {2, 2}}}};

static_assert(is_well_formed(BodyPlan{two_slots, sound}));
static_assert(!is_well_formed(BodyPlan{two_slots, gap}));
static_assert(!is_well_formed(BodyPlan{two_slots, overlap}));
static_assert(!is_well_formed(BodyPlan{two_slots, decreasing}));
static_assert(!is_well_formed(BodyPlan{two_slots, closed_below}));
static_assert(!is_well_formed(BodyPlan{two_slots, closed_above}));
static_assert(!is_well_formed(BodyPlan{two_slots, stray_point}));
static_assert(!is_well_formed(BodyPlan{slots_out_of_order, sound}));

}  // namespace
}  // namespace hahmot
