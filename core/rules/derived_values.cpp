/*
 * Fills the record's derived fields from its attributes; the intellect modifier is stored first
 * because both element columns add it.
 */
#include "core/rules/derived_values.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "core/rules/modifier_tables.hpp"

namespace hahmot {

void compute_element_columns(Character& c)
{
    // An intellect of 0 or less has no band and leaves the modifier as it was.
    if (std::optional<std::int16_t> modifier = intellect_modifier(c.intellect)) c.intellect_mod = *modifier;
    const std::array<std::int16_t, 4> elements{c.air, c.water, c.fire, c.earth};
    for (std::size_t e = 0; e < elements.size(); ++e) {
        // Floored at 1: air 5, magic 3 and modifier -10 sum to -2 and store 1.
        c.success[e] = std::max<std::int16_t>(1, static_cast<std::int16_t>(elements[e] + c.magic + c.intellect_mod));
        c.resist[e] =
            std::max<std::int16_t>(1, static_cast<std::int16_t>(elements[e] + c.resistance + c.intellect_mod));
    }
}

void compute_kk_total(Character& c)
{
    c.kk_total = static_cast<std::int16_t>(half_rounded_up(voima_total(c)) + c.endurance + 2 * c.size);
}

void compute_carry(Character& c)
{
    // Here endurance is halved, not voima: voima 7, endurance 4 and size 3 carry 7 + 2 + 6 = 15,
    // against a KK of 14.
    c.carry_kg = static_cast<std::int16_t>(voima_total(c) + half_rounded_up(c.endurance) + 2 * c.size);
}

}  // namespace hahmot
