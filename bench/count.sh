#!/usr/bin/env bash
# 65,536 sheets of a race into a pipe, timed with hyperfine: whole runs of the
# built program, its output read through a pipe as a pager or a print spooler
# reads it, each beside cat of the same bytes from a file in the same session.
# Text for every race of both programs; JSON and HTML for the first race of
# each (every race with BENCH_ALL=1). Ends with a line a command: the time of
# a sheet, for text the time of 65,536 against the target of 65 ms, and the
# time against cat's.
#
# Usage: bench/count.sh [BUILD_DIR]     (default out/release)
# BENCH_QUICK=1: 1,024 sheets of the first race of each program, two runs;
# it checks that the script works, its figures mean little.
set -euo pipefail

build=${1:-out/release}
count=65536 warmup=3 runs=10 races=all slow_races=first
[ "${BENCH_ALL:-}" = 1 ] && slow_races=all
if [ "${BENCH_QUICK:-}" = 1 ]; then
  count=1024 warmup=0 runs=2 races=first slow_races=first
fi
target_ms=65
export LC_ALL=C.UTF-8  # the sheets a UTF-8 terminal's user gets

csv=$(mktemp)
summary=$(mktemp)
copies=$(mktemp -d)
trap 'rm -rf "$csv" "$summary" "$copies"' EXIT

# The race numbers a program accepts: from 1 up to the first it refuses.
race_numbers() {
  local program=$1 which=$2 n=1
  while "$program" --race "$n" --seed 0 >/dev/null 2>&1; do
    echo "$n"
    [ "$which" = first ] && return
    n=$((n + 1))
  done
}

# measure FORMAT RUNS first|all: a hyperfine session a race of both programs,
# the run beside cat of its output from a file, which is removed after.
measure() {
  local format=$1 runs=$2 which=$3 program n command copy
  for program in ag ho; do
    for n in $(race_numbers "$build/hahmot-$program" "$which"); do
      command="$build/hahmot-$program --race $n --seed 1 --count $count --format $format"
      copy="$copies/sheets.$format"
      $command >"$copy"
      hyperfine -N --output=pipe --style basic --warmup "$warmup" --runs "$runs" --export-csv "$csv" \
        "$command" "cat $copy"
      rm "$copy"
      # Columns: command,mean,stddev,median,user,system,min,max, in seconds;
      # the program's row, then cat's.
      awk -F, -v format="$format" -v count="$count" -v target="$target_ms" 'NR == 2 {
        split($1, word, " "); n = split(word[1], path, "/"); program = substr(path[n], 8)
        median = $4; us = median / count * 1e6; full = us * 65536 / 1000
        printf "%s %s/%s: median %.1f ms (min %.1f) for %d sheets, %.3f us a sheet", format, program, word[3],
          median * 1000, $7 * 1000, count, us
        if (format == "text") printf "; 65,536: %.1f ms, %.2f of the %d ms target", full, full / target, target
      }
      NR == 3 { printf "; cat %.1f ms, %.2f times cat\n", $4 * 1000, median / $4 }' "$csv" >>"$summary"
    done
  done
}

measure text "$runs" "$races"
measure json "$runs" "$slow_races"
measure html "$runs" "$slow_races"
echo
cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')
echo "Into a pipe: medians of hyperfine -N --output=pipe; $(nproc) cores, $cpu"
cat "$summary"
