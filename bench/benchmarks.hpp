#pragma once

namespace hahmot::bench {

/// Register the in-process benchmarks of generation and of each writer, per race.
void register_sheet_benchmarks();

/// Register the benchmarks of a whole run() of 65,536 sheets, per race and format.
void register_run_benchmarks();

/// Register the benchmarks of --stats, of each race and of every race of a program.
void register_stats_benchmarks();

/// Register the benchmarks of --where with a condition that no character of a race fits.
void register_where_benchmarks();

}  // namespace hahmot::bench
