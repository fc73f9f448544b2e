#pragma once

#include <cstdint>
#include <optional>

#include "core/query/query.hpp"
#include "core/rules/dice.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/rules/rolled_character.hpp"

namespace hahmot {

/// The seeds of a race's characters that fit a condition: from a start seed
/// on, after 65535 comes 0, every seed at most once.
class SeedSearch {
public:
    SeedSearch(const RaceProfile& race, const Query& where, std::uint16_t start);

    /// The next character that fits; none once every seed has been tried.
    std::optional<RolledCharacter> next();

private:
    const RaceProfile& race_;
    const Query& where_;
    HitLocationList layout_;
    LcgDice dice_;
    std::uint16_t next_;
    std::uint32_t tried_ = 0;
};

}  // namespace hahmot
