#include "core/query/seed_search.hpp"

#include <algorithm>
#include <thread>

#include "core/rules/generation.hpp"

namespace hahmot {

SeedSearch::SeedSearch(const RaceProfile& race, const Query& where, std::uint16_t start, unsigned threads)
    : race_(race),
      where_(where),
      layout_(hit_location_list(race)),
      start_(start),
      threads_(threads != 0 ? threads : std::clamp(std::thread::hardware_concurrency(), 1u, default_threads)),
      workers_(threads_)
{
}

RolledCharacter SeedSearch::character_at(std::uint32_t offset)
{
    return generate_character(race_, layout_, seed_at(offset), dice_);
}

std::optional<RolledCharacter> SeedSearch::next()
{
    while (tried_ < tried_alone) {
        RolledCharacter r = character_at(tried_++);
        if (where_.holds(r)) return r;
    }
    for (;;) {
        while (taken_ < stretch_fits_.size()) {
            const std::size_t at = taken_++;
            if (stretch_fits_[at] != 0) return character_at(stretch_begin_ + static_cast<std::uint32_t>(at));
        }
        if (tried_ == seed_count) return std::nullopt;
        try_stretch();
    }
}

// The next stretch: on n threads, n times the seeds tried so far, so that it
// takes about as long as those took and a fit found in it costs about twice
// the time of a search on one thread. Its blocks go to whichever thread is
// free, in order, so a thread the machine holds back delays it by a block at most.
void SeedSearch::try_stretch()
{
    const auto length =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(seed_count - tried_, std::uint64_t{threads_} * tried_));
    stretch_begin_ = tried_;
    stretch_fits_.assign(length, 0);
    taken_ = 0;
    tried_ += length;

    const std::uint32_t blocks = (length + block - 1) / block;
    const auto work = [&](std::uint32_t b) {
        LcgDice dice;
        const std::uint32_t end = std::min(length, (b + 1) * block);
        for (std::uint32_t i = b * block; i < end; ++i) {
            const RolledCharacter r = generate_character(race_, layout_, seed_at(stretch_begin_ + i), dice);
            stretch_fits_[i] = where_.holds(r) ? 1 : 0;
        }
    };
    workers_.run(blocks, work);
}

}  // namespace hahmot
