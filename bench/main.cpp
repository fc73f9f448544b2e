// The benchmarks are registered at run time, one per race of both programs.

#include <benchmark/benchmark.h>

#include "bench/benchmarks.hpp"

int main(int argc, char** argv)
{
    hahmot::bench::register_sheet_benchmarks();
    hahmot::bench::register_run_benchmarks();
    hahmot::bench::register_stats_benchmarks();
    hahmot::bench::register_where_benchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
