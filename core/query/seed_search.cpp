#include "core/query/seed_search.hpp"

#include "core/rules/generation.hpp"

namespace hahmot {

SeedSearch::SeedSearch(const RaceProfile& race, const Query& where, std::uint16_t start)
    : race_(race), where_(where), layout_(hit_location_list(race)), next_(start)
{
}

std::optional<RolledCharacter> SeedSearch::next()
{
    while (tried_ < 65536) {
        ++tried_;
        RolledCharacter r = generate_character(race_, layout_, next_++, dice_);
        if (where_.holds(r)) return r;
    }
    return std::nullopt;
}

}  // namespace hahmot
