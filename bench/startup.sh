#!/usr/bin/env bash
# Start-up, timed with hyperfine: a whole run of one sheet of each program,
# piped, beside a C program that only exits and a C++ program that only
# prints a line, both built by the same preset with the same flags and the
# same dynamically linked runtime. Prints how many times each yardstick's
# time a run takes; the aim is within 1.1 times the C++ line printer.
#
# Usage: bench/startup.sh [BUILD_DIR]     (default out/release)
# BENCH_QUICK=1: a few runs; it checks that the script works, its figures mean little.
set -euo pipefail

build=${1:-out/release}
warmup=100 runs=2000
[ "${BENCH_QUICK:-}" = 1 ] && warmup=2 runs=5
export LC_ALL=C.UTF-8

csv=$(mktemp)
trap 'rm -f "$csv"' EXIT

exit_only="$build/bench/exit_only"
print_line="$build/bench/print_line"
hyperfine -N --output=pipe --style basic --warmup "$warmup" --runs "$runs" --export-csv "$csv" \
  "$exit_only" "$print_line" "$build/hahmot-ag --seed 1 --race 1" "$build/hahmot-ho --seed 1 --race 1"

# Columns: command,mean,stddev,median,user,system,min,max, in seconds. On a
# busy machine the fastest runs are the steadier figure, so both are shown.
echo
cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')
echo "Start-up, $runs runs each of hyperfine -N --output=pipe; $(nproc) cores, $cpu"
awk -F, 'NR == 2 { exit_median = $4; exit_min = $7 } NR == 3 { line_median = $4; line_min = $7 } NR > 1 {
    n = split($1, path, "/"); name = path[n]
    printf "%-30s median %.3f ms, fastest %.3f ms\n", name, $4 * 1000, $7 * 1000
    if (NR > 3) printf "    %.2f times the C++ line printer (fastest runs: %.2f)\n", $4 / line_median, $7 / line_min
    if (NR > 2) printf "    %.2f times the C exit-only (fastest runs: %.2f)\n", $4 / exit_median, $7 / exit_min
}' "$csv"
