#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/query/block_workers.hpp"
#include "core/query/query.hpp"
#include "core/rules/dice.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/rules/race_profile.hpp"
#include "core/rules/rolled_character.hpp"

namespace hahmot {

/// The seeds of a race's characters that fit a condition: from a start seed
/// on, after 65535 comes 0, every seed at most once.
///
/// The first seeds are tried one by one on the caller's thread, so that a
/// common condition's first fit comes at once. After them the seeds are
/// tried in stretches on several threads at once, each stretch as many
/// times all the seeds before it as there are threads; a stretch is tried
/// only when the fits of those before it have all been taken, and its fits
/// come out in seed order.
class SeedSearch {
public:
    /// threads: at most this many try a stretch (the caller's among them); 0
    /// for one a core, but at most default_threads.
    SeedSearch(const RaceProfile& race, const Query& where, std::uint16_t start, unsigned threads = 0);

    /// Four scan every seed in a few milliseconds; more would take little
    /// off that, and a program run many times at once (by a script, or the
    /// tests) would start threads by the hundred.
    static constexpr unsigned default_threads = 4;

    /// The next character that fits; none once every seed has been tried.
    std::optional<RolledCharacter> next();

private:
    // Seeds tried one by one before the first stretch, and those a thread takes at a time from a stretch.
    static constexpr std::uint32_t tried_alone = 512;
    static constexpr std::uint32_t block = 512;

    std::uint16_t seed_at(std::uint32_t offset) const { return static_cast<std::uint16_t>(start_ + offset); }
    RolledCharacter character_at(std::uint32_t offset);
    void try_stretch();

    const RaceProfile& race_;
    const Query& where_;
    HitLocationList layout_;
    LcgDice dice_;
    std::uint16_t start_;
    unsigned threads_;
    std::uint32_t tried_ = 0;  // seeds from the start on that have been tried

    // The last stretch tried: where it begins, and for each of its seeds whether it fits.
    std::uint32_t stretch_begin_ = 0;
    std::vector<unsigned char> stretch_fits_;
    std::size_t taken_ = 0;  // of stretch_fits_, those looked at by next()

    BlockWorkers workers_;  // started with the first stretch, for the rest of the search
};

}  // namespace hahmot
