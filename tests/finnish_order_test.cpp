// The order in which the statistics list their texts for a Finnish reader.

#include <gtest/gtest.h>

#include <string_view>

#include "core/stats/finnish_order.hpp"

namespace hahmot {
namespace {

struct Pair {
    std::string_view first;
    std::string_view second;
};

TEST(FinnishOrder, PutsEachPairInItsOrder)
{
    const Pair pairs[] = {
        {"Zoc", "Ärjy"},                              // ä after z, not among the a's
        {"Ärjy", "Ölli"},                              // ö after ä
        {"ase", "Bez"},                                // case does not matter
        {"Iso kilpi", "iso miekka"},
        {"2 2lk kokemusta", "10 ensiapu boxia"},       // numbers by value
        {"1 2lk kokemusta ja Iso kilpi", "1 2lk kokemusta ja Iso miekka"},
        {"", "aika hyvä vene"},                        // a prefix first
        {"Kilvet", "Kilvet +2 %"},
        {"Kilvet +2 %", "Kilvet +10 %"},
        {"Sotaviikate", "Ölly"},
    };
    for (const Pair& p : pairs) {
        EXPECT_TRUE(finnish_before(p.first, p.second)) << p.first << " before " << p.second;
        EXPECT_FALSE(finnish_before(p.second, p.first)) << p.second << " after " << p.first;
    }
    EXPECT_FALSE(finnish_before("Kirves", "Kirves"));
}

}  // namespace
}  // namespace hahmot
