// Whole runs of the program, as `--seed 1 --count 65536 --race N --format F`
// into a stream that keeps nothing: parsing, generation, writing, flushing.
// Text for every race; JSON and HTML, whose runs take seconds, for the first
// race of each program (the sheet benchmarks have them for every race).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "bench/benchmarks.hpp"
#include "console/run.hpp"
#include "bench/counting_stream.hpp"
#include "bench/races.hpp"

namespace hahmot::bench {

namespace {

constexpr std::int64_t sheets_a_run = 65536;

void whole_run(benchmark::State& state, const BenchRace& race, const std::string& format)
{
    const std::string name(race.program->volume.command);
    const std::string number = std::to_string(race.number);
    const std::array<const char*, 9> args{name.c_str(), "--seed",         "1",        "--count",     "65536",
                                          "--race",     number.c_str(), "--format", format.c_str()};
    const Platform platform{
        .clock = [] { return std::int64_t{0}; },
        .locale_encoding = Encoding::utf8,
        .stdout_can_clear = false,
    };
    std::istringstream in;
    std::ostringstream err;
    CountingStream out;
    for (auto _ : state) {
        const int status = run(*race.program, args, in, out, err, platform);
        benchmark::DoNotOptimize(status);
    }
    state.SetItemsProcessed(state.iterations() * sheets_a_run);
    state.SetBytesProcessed(static_cast<std::int64_t>(out.bytes()));
}

void register_run(const BenchRace& race, const std::string& format)
{
    benchmark::RegisterBenchmark(("Run/" + format + "/" + race.name).c_str(), whole_run, race, format)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void register_run_benchmarks()
{
    const std::vector<BenchRace> races = bench_races();
    for (const BenchRace& race : races) register_run(race, "text");
    for (const BenchRace& race : races) {
        if (race.number == 1) {
            register_run(race, "json");
            register_run(race, "html");
        }
    }
}

}  // namespace hahmot::bench
