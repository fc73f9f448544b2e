// --stats in process: every seed of a race generated and gathered, then
// written, for one race and for every race of a program. Items are the
// characters gathered.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/benchmarks.hpp"
#include "console/console.hpp"
#include "console/menu.hpp"
#include "core/stats/stats.hpp"
#include "console/stats_writer.hpp"
#include "bench/counting_stream.hpp"
#include "bench/races.hpp"

namespace hahmot::bench {

namespace {

// An empty race stands for every race of the program. The console is built over the same stream
// that write_stats gets directly, so out counts what is written either way.
void stats(benchmark::State& state, const ConsoleVolume* program, std::optional<std::size_t> race, Format format)
{
    CountingStream out;
    Console console(out, Encoding::utf8, false);
    // The count in out is not reset between iterations: the total belongs to all of them, as
    // SetBytesProcessed expects.
    for (auto _ : state) write_stats(*program, race, {}, format, out, console);
    out.flush();
    // Without a race, one iteration gathers the whole program: 2 iterations over 5 races are 10
    // times seed_count items.
    const std::int64_t races = race ? 1 : static_cast<std::int64_t>(program->volume.size());
    state.SetItemsProcessed(state.iterations() * races * seed_count);
    state.SetBytesProcessed(static_cast<std::int64_t>(out.bytes()));
}

}  // namespace

void register_stats_benchmarks()
{
    const std::vector<BenchRace> races = bench_races();
    for (const BenchRace& race : races) {
        benchmark::RegisterBenchmark(("Stats/" + race.name).c_str(), stats, race.program,
                                     std::optional<std::size_t>(race.number), Format::text)
            ->Unit(benchmark::kMillisecond);
    }
    const std::pair<const char*, Format> formats[] = {
        {"text", Format::text}, {"json", Format::json}, {"html", Format::html}};
    for (const BenchRace& race : races) {
        // Numbers start from 1 in each program, so this keeps one entry for each of the two; with
        // three formats that makes six StatsAll benchmarks.
        if (race.number != 1) continue;
        for (const auto& [format_name, format] : formats) {
            benchmark::RegisterBenchmark(("StatsAll/" + race.program_name + "/" + format_name).c_str(), stats,
                                         race.program, std::optional<std::size_t>(), format)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace hahmot::bench
