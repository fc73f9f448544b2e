#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/rules/character.hpp"

namespace hahmot {

/// The ÄLY modifier of an intellect; none for an intellect of 0 or less.
std::optional<std::int16_t> intellect_modifier(std::int16_t intellect);

/// The ÄLY percent text of an intellect ("(+4%)", "(0%)"); empty for an
/// intellect of 0 or less.
std::string intellect_pct_text(std::int16_t intellect);

/// The damage-bonus text of a VOIMA total ("(+d12+d2)"); empty outside 1 to 140.
std::string_view damage_bonus_text(std::int16_t voima_total);

/// The VOIMA total: rolled strength plus the strength that size adds.
constexpr std::int16_t voima_total(const Character& c)
{
    return static_cast<std::int16_t>(c.strength + c.size_strength);
}

}  // namespace hahmot
