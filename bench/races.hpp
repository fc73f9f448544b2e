#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/run.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot::bench {

/// A race of one of the two programs, as the benchmarks name it.
struct BenchRace {
    const ConsoleVolume* program;
    std::string program_name;  // "ag" or "ho"
    std::size_t number;        // on the program's menu, from 1
    const RaceProfile* race;
    std::string name;          // ASCII: "ag/Adeveq", "ho/Zoc"
};

/// Every race of both programs, in menu order.
std::vector<BenchRace> bench_races();

}  // namespace hahmot::bench
