#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/rules/character.hpp"
#include "core/rules/fixed_text.hpp"

namespace hahmot {

/// Stands for a band's missing lower or upper bound.
inline constexpr std::int16_t lowest_total = std::numeric_limits<std::int16_t>::min();
inline constexpr std::int16_t highest_total = std::numeric_limits<std::int16_t>::max();

/// A place in Character::location_points, where a body plan writes the
/// maximum of the hit locations it stands for. What a place stands for
/// depends on the plan, so each plan names its own: body_plan_1_slots::legs.
enum class LocationSlot : std::int8_t {};

/// The places there are.
inline constexpr std::size_t location_slots = std::tuple_size_v<decltype(Character::location_points)>;

/// The index of a place in Character::location_points.
constexpr std::size_t index_of(LocationSlot slot) { return static_cast<std::size_t>(slot); }

/// One row of a body plan: the points of the plan's slots for the KK totals
/// from kk_min to kk_max, both inclusive.
struct BodyPlanBand {
    std::int16_t kk_min;
    std::int16_t kk_max;
    std::array<std::int16_t, 5> points;  // in the order of the plan's slots
};

/// A body shape's table from the KK total to the points of its hit-location
/// slots in Character::location_points. Races hold their plan by value.
struct BodyPlan {
    FixedList<LocationSlot, 5> slots;  // ascending
    FixedList<BodyPlanBand, 24> bands;  // ascending by KK total
};

/// Write the points of the band that holds c.kk_total into the plan's slots.
void apply_body_plan(Character& c, const BodyPlan& plan);

/// The band that holds a KK total; every total is held by exactly one band.
const BodyPlanBand& band_for(const BodyPlan& plan, std::int16_t kk_total);

/// Whether a plan's bands cover every 16-bit total once, in order, with no
/// slot's points decreasing from one band to the next.
constexpr bool is_well_formed(const BodyPlan& plan)
{
    if (plan.slots.empty() || plan.slots.size() > 5 || plan.bands.empty()) return false;
    for (std::size_t i = 0; i < plan.slots.size(); ++i) {
        if (static_cast<std::int8_t>(plan.slots[i]) < 0 || index_of(plan.slots[i]) >= location_slots) return false;
        if (i > 0 && index_of(plan.slots[i]) <= index_of(plan.slots[i - 1])) return false;
    }
    if (plan.bands.front().kk_min != lowest_total || plan.bands.back().kk_max != highest_total) return false;
    for (std::size_t b = 0; b < plan.bands.size(); ++b) {
        const BodyPlanBand& band = plan.bands[b];
        if (band.kk_min > band.kk_max) return false;
        for (std::size_t i = plan.slots.size(); i < band.points.size(); ++i) {
            if (band.points[i] != 0) return false;
        }
        if (b == 0) continue;
        const BodyPlanBand& previous = plan.bands[b - 1];
        if (band.kk_min != previous.kk_max + 1) return false;
        for (std::size_t i = 0; i < plan.slots.size(); ++i) {
            if (band.points[i] < previous.points[i]) return false;
        }
    }
    return true;
}

/// Whether a plan writes a given slot.
constexpr bool writes_slot(const BodyPlan& plan, LocationSlot slot)
{
    for (LocationSlot s : plan.slots) {
        if (s == slot) return true;
    }
    return false;
}

}  // namespace hahmot
