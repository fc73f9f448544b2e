// --where in process with a condition that no character fits, so that every
// seed of a race is generated and tested: the whole run, from parsing the
// condition to the line that says none fits. Items are the characters tested.
// The seeds are tried on several threads: the scan's time is Time, the wall
// clock's; CPU is only the benchmark's own thread.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "bench/benchmarks.hpp"
#include "bench/counting_stream.hpp"
#include "bench/races.hpp"
#include "console/run.hpp"
#include "core/stats/stats.hpp"

namespace hahmot::bench {

namespace {

// A number, a text and a sheet figure, each tested: no VOIMA reaches 32767.
// The text is one a profession can be, or the condition would be refused.
constexpr const char* fits_none = "KK >= 0 and profession != \"seppä\" and VOIMA >= 32767";

void where_none(benchmark::State& state, const BenchRace& race)
{
    const std::string name(race.program->volume.command);
    const std::string number = std::to_string(race.number);
    const std::array<const char*, 7> args{name.c_str(), "--seed", "1", "--race", number.c_str(), "--where", fits_none};
    const Platform platform{
        .clock = [] { return std::int64_t{0}; },
        .locale_encoding = Encoding::utf8,
        .stdout_can_clear = false,
    };
    std::istringstream in;
    CountingStream out;
    for (auto _ : state) {
        std::ostringstream err;
        // 1: every seed was tested and none fits; anything else timed some other path.
        if (run(*race.program, args, in, out, err, platform) != 1) {
            state.SkipWithError(("not a scan that no character fits: " + err.str()).c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * seed_count);
}

}  // namespace

void register_where_benchmarks()
{
    for (const BenchRace& race : bench_races()) {
        benchmark::RegisterBenchmark(("WhereNone/" + race.name).c_str(), where_none, race)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace hahmot::bench
