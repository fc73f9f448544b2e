/*
 * Finds the first band whose upper bound reaches the KK total and copies its points, column by
 * column, into the places the plan lists.
 */
#include "core/rules/body_plan.hpp"

namespace hahmot {

const BodyPlanBand& band_for(const BodyPlan& plan, std::int16_t kk_total)
{
    for (const BodyPlanBand& band : plan.bands) {
        // Bands ascend without gaps, so kk_min needs no test.
        if (kk_total <= band.kk_max) return band;
    }
    return plan.bands.back();  // unreachable for a well-formed plan
}

void apply_body_plan(Character& c, const BodyPlan& plan)
{
    const BodyPlanBand& band = band_for(plan, c.kk_total);
    for (std::size_t i = 0; i < plan.slots.size(); ++i) c.location_points[index_of(plan.slots[i])] = band.points[i];
}

}  // namespace hahmot
