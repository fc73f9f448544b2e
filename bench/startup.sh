#!/usr/bin/env bash
# Start-up, timed with hyperfine: a whole run of one sheet of each program,
# piped, beside a C program that only exits and a C++ program that only
# prints a line, both built by the same preset with the same flags and the
# same dynamically linked runtime. Prints how many times each yardstick's
# time a run takes; the aim is within 1.1 times the C++ line printer.
#
# Usage: bench/startup.sh [BUILD_DIR]     (default build/bench)
# BENCH_QUICK=1: a few runs; it checks that the script works, its figures mean little.
set -euo pipefail

build=${1:-build/bench}
warmup=100 runs=2000
[ "${BENCH_QUICK:-}" = 1 ] && warmup=0 runs=5
export LC_ALL=C.UTF-8

csv=$(mktemp)
trap 'rm -f "$csv"' EXIT

exit_only="$build/bench/exit_only"
print_line="$build/bench/print_line"
hyperfine -N --output=pipe --style basic --warmup "$warmup" --runs "$runs" --export-csv "$csv" \
  "$exit_only" "$print_line" "$build/hahmot-ag --seed 1 --race 1" "$build/hahmot-ho --seed 1 --race 1"

# Columns: command,mean,stddev,median,user,system,min,max, in seconds.
echo
echo "Start-up: medians of $runs runs of hyperfine -N --output=pipe; $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
awk -F, 'NR == 2 { exit_only = $4 } NR == 3 { line = $4 } NR > 1 {
    n = split($1, path, "/"); name = path[n]
    printf "%-32s median %.3f ms (min %.3f)", name, $4 * 1000, $7 * 1000
    if (NR > 3) printf ": %.2f times the C++ line printer, %.2f times the C exit-only", $4 / line, $4 / exit_only
    else if (NR == 3) printf ": %.2f times the C exit-only", $4 / exit_only
    printf "\n"
}' "$csv"
