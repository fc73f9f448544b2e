#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/query/query.hpp"
#include "core/query/seed_search.hpp"
#include "core/rules/generation.hpp"
#include "volume1/volume.hpp"
#include "volume2/volume.hpp"

namespace hahmot {
namespace {

Query parsed(std::string_view text)
{
    ParsedQuery parsed = parse_query(text);
    EXPECT_TRUE(parsed.condition) << text << ": " << parsed.error.message << " at " << parsed.error.offset;
    return parsed.condition.value();
}

// Every character a search yields until it has none, each checked against
// its own seed's; and it stays at none.
std::vector<std::uint16_t> searched(const RaceProfile& race, const Query& where, std::uint16_t start,
                                    unsigned threads)
{
    SeedSearch search(race, where, start, threads);
    std::vector<std::uint16_t> seeds;
    LcgDice dice;
    while (const std::optional<RolledCharacter> r = search.next()) {
        const RolledCharacter own = generate_character(race, r->seed, dice);
        EXPECT_EQ(r->record.seed_time, r->seed);
        EXPECT_EQ(r->voima_total, own.voima_total) << r->seed;
        EXPECT_EQ(r->profession, own.profession) << r->seed;
        EXPECT_EQ(r->weapon_skill, own.weapon_skill) << r->seed;
        seeds.push_back(r->seed);
    }
    EXPECT_FALSE(search.next());
    return seeds;
}

// One thread, a few, one a core, and more threads than blocks.
constexpr unsigned thread_counts[] = {1, 2, 3, 0, 200};

// Offsets from the start on both sides of the seeds tried alone, of the
// blocks and of where stretches of one to fifteen threads end, and the last.
constexpr std::uint32_t edges[] = {
    0,    1,    511,  512,  513,  1023, 1024, 1535, 1536, 2047, 2048, 4095, 4096,  7679,  7680,
    8191, 8192, 8193, 16383, 16384, 24575, 24576, 32767, 32768, 40000, 57343, 57344, 65534, 65535,
};

// A condition that fits the seeds at those offsets from `start`, listed in a shuffled order.
std::string fits_edges(std::uint16_t start)
{
    std::string condition;
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        const std::uint32_t offset = edges[(i * 7) % std::size(edges)];
        condition += (condition.empty() ? "" : " or ") + std::string("seed_time == ") +
                     std::to_string(static_cast<std::uint16_t>(start + offset));
    }
    return condition;
}

// The fits come in the order of the seeds from the start on, across every
// block and stretch and across 65535 to 0, each once, whatever the threads.
TEST(SeedSearch, YieldsTheFitsInSeedOrderFromTheStartOnWrapping)
{
    for (const std::uint16_t start : {std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{60000}, std::uint16_t{65535}}) {
        const Query where = parsed(fits_edges(start));
        std::vector<std::uint16_t> expected;
        for (const std::uint32_t offset : edges) expected.push_back(static_cast<std::uint16_t>(start + offset));
        for (const unsigned threads : thread_counts) {
            EXPECT_EQ(searched(volume1::bez, where, start, threads), expected)
                << "start " << start << ", threads " << threads;
        }
    }
}

// A condition on the rolled values, against a test of every seed in turn.
TEST(SeedSearch, FindsWhatATestOfEverySeedInTurnFinds)
{
    const struct {
        const RaceProfile* race;
        const char* condition;
        std::uint16_t start;
    } cases[] = {
        {&volume1::flix, "NOX >= 20 and not unemployed", 60000},  // a few hundred, scattered
        {&volume2::rogs, "profession == \"seppä\" or Loitsut < 6", 65534},
        {&volume1::gornox, "KK >= 0", 12345},  // every one
    };
    for (const auto& c : cases) {
        const Query where = parsed(c.condition);
        const HitLocationList layout = hit_location_list(*c.race);
        LcgDice dice;
        std::vector<std::uint16_t> expected;
        for (std::uint32_t n = 0; n < 65536; ++n) {
            const auto seed = static_cast<std::uint16_t>(c.start + n);
            if (where.holds(generate_character(*c.race, layout, seed, dice))) expected.push_back(seed);
        }
        ASSERT_FALSE(expected.empty()) << c.condition;
        for (const unsigned threads : {1u, 4u, 0u}) {
            EXPECT_EQ(searched(*c.race, where, c.start, threads), expected) << c.condition << ", threads " << threads;
        }
    }
}

}  // namespace
}  // namespace hahmot
