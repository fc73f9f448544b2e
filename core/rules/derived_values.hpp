#pragma once

#include <cstdint>

#include "core/rules/character.hpp"

namespace hahmot {

/// Half of a value rounded toward plus infinity.
constexpr std::int16_t half_rounded_up(std::int16_t value)
{
    int v = value;
    if (v > 0 && v % 2 != 0) ++v;
    return static_cast<std::int16_t>(v / 2);
}

/// Set the ÄLY modifier and the "Onn." and "Vast." columns of the elements.
void compute_element_columns(Character& c);

/// Compute the KK total and store it.
void compute_kk_total(Character& c);

/// Compute the carrying capacity Kan and store it.
void compute_carry(Character& c);

}  // namespace hahmot
