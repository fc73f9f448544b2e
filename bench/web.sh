#!/usr/bin/env bash
# hahmot-web on loopback, in one run:
# 1. the sheet page against nginx serving the same bytes from a file, the two
#    taking turns twice, with wrk at 64 connections and the sheet page at 256
#    too; hey counts that every request of 64 clients is answered;
# 2. committed rolls against what SQLite itself commits a second with the same
#    settings (bench/sqlite_commits), taking turns a second at a time;
# 3. a siege (bench/siege.py: 2,000 idle connections from 127.0.0.2, 600 that
#    send a byte a second from 127.0.0.3) while a probe (bench/probe.py) asks
#    from 127.0.0.1, and the sheet page's throughput with and without it;
# 4. after ROLLS rolls: each page's size and time, then 100 readers that never
#    read the largest page (bench/stall.py), the server's peak memory and
#    whether others are still answered.
# The server's log (its standard error) goes to a file. Every figure is
# printed beside its aim; the script asserts none of them.
#
# Usage: bench/web.sh [BUILD_DIR]     (default out/release)
# BENCH_QUICK=1: one-second runs and 300 rolls; it checks that the script
# works, its figures mean little. BENCH_KEEP=1: the work folder (the logs,
# wrk's outputs, the databases) is kept and its name printed.
# BENCH_ONLY="rolls siege": only those of the sections sheet, rolls, siege
# and memory, in the order given, and only their aims.
set -euo pipefail

build=${1:-out/release}
here=$(cd "$(dirname "$0")" && pwd)
threads=4 rounds=2
# hey gives each client requests / clients requests: a whole number of them.
seconds=10 roll_seconds=5 probe_seconds=10 hold_seconds=10 rolls=3000 requests=64000
if [ "${BENCH_QUICK:-}" = 1 ]; then
  seconds=1 roll_seconds=1 probe_seconds=2 hold_seconds=3 rolls=300 requests=1280
fi
idle=2000 slow=600 readers=100 ramp=5 fillers=10
read -r -a sections <<<"${BENCH_ONLY:-sheet rolls siege memory}"
for section in "${sections[@]}"; do
  case $section in
    sheet | rolls | siege | memory) ;;
    *) echo "web.sh: no section '$section' (BENCH_ONLY: sheet, rolls, siege, memory)" >&2; exit 2 ;;
  esac
done
export LC_ALL=C.UTF-8
# The clients' modules are read from bench/; no bytecode is left there.
export PYTHONDONTWRITEBYTECODE=1

# The siege holds 2,600 sockets and the server as many again.
want_files=8192
if [ "$(ulimit -Sn)" != unlimited ] && [ "$(ulimit -Sn)" -lt "$want_files" ]; then
  hard=$(ulimit -Hn)
  if [ "$hard" = unlimited ] || [ "$hard" -ge "$want_files" ]; then ulimit -Sn "$want_files"; else ulimit -Sn "$hard"; fi
fi
echo "open files allowed (ulimit -n): $(ulimit -n), wanted $want_files"
# Where the limit can't be raised far enough, the siege holds fewer idle ones.
if [ "$(ulimit -n)" != unlimited ] && [ "$(ulimit -n)" -lt $((idle + slow + 256)) ]; then
  idle=$(($(ulimit -n) - slow - 256)); [ "$idle" -ge 0 ] || idle=0
  echo "too few open files for the whole siege: it holds $idle idle connections"
fi

work=$(mktemp -d)
server_pid= nginx_pid= siege_pid= stall_pid= probe_pid=
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=
  fi
}
cleanup() {
  stop_server
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null
  for pid in $siege_pid $stall_pid $probe_pid; do kill "$pid" 2>/dev/null || true; done
  [ -n "${BENCH_KEEP:-}" ] && echo "kept $work" >&2 && return
  rm -rf "$work"
}
trap cleanup EXIT

# start_server NAME: stops the server running, if any, and starts one with no
# roll limit on a new database NAME.db,
# its log in NAME.log; sets server_pid, port, base, players, gm and sheet.
start_server() {
  stop_server
  : >"$work/$1.out"
  "$build/hahmot-web" --listen 127.0.0.1:0 --db "$work/$1.db" --rolls-per-minute 0 \
    >"$work/$1.out" 2>"$work/$1.log" &
  server_pid=$!
  for _ in $(seq 100); do grep -q '^Pelinjohtaja' "$work/$1.out" && break; sleep 0.05; done
  grep -q '^Pelinjohtaja' "$work/$1.out" || { echo "web.sh: hahmot-web did not start: $(cat "$work/$1.log")" >&2; exit 1; }
  players=$(sed -n 's/^Pelaajat: //p' "$work/$1.out")
  gm=$(sed -n 's/^Pelinjohtaja (älä jaa): //p' "$work/$1.out")
  base=${players%/t/*}
  port=${base##*:}
  sheet="$base$sheet_path"
}

# wait_for_line FILE TEXT: until FILE holds TEXT, at most 20 s.
wait_for_line() {
  for _ in $(seq 400); do grep -q "$2" "$1" && return 0; sleep 0.05; done
  echo "web.sh: no '$2' in $1" >&2
  return 1
}

# megabytes FIELD: the server's VmRSS or VmHWM in MB.
megabytes() { awk -v f="$1:" '$1 == f { printf "%d", $2 / 1024 }' "/proc/$server_pid/status"; }

sheet_path=/sheet/ag/1/2026

# A roll of the form's bytes; the rolls stored are the answers 303.
body='race=ag%2F2&name=%C3%84ij%C3%A4l%C3%A4&player=Pekka'
cat >"$work/roll.lua" <<EOF
wrk.method = "POST"
wrk.body = "$body"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
local threads = {}
function setup(thread) table.insert(threads, thread) end
function init(args) stored = 0 end
function response(status, headers, body) if status == 303 then stored = stored + 1 end end
function done(summary, latency, requests)
  local n = 0
  for _, thread in ipairs(threads) do n = n + thread:get("stored") end
  io.write(string.format("stored %d in %.3f s\n", n, summary.duration / 1e6))
end
EOF

# run_wrk NAME CONNECTIONS SECONDS URL [SCRIPT]: requests a second, p99 in ms
# and errors of all kinds into rate, p99 and errors; the output into NAME.wrk.
declare -A rate p99 errors
run_wrk() {
  local name=$1 connections=$2 duration=$3 url=$4 script=${5:-} out
  out=$(wrk -t"$threads" -c"$connections" -d"${duration}s" --timeout 2s --latency ${script:+-s "$script"} "$url")
  printf '%s\n' "$out" >"$work/$name.wrk"
  rate[$name]=$(awk '/^Requests\/sec:/ { printf "%d", $2 }' <<<"$out")
  p99[$name]=$(awk '$1 == "99%" { v = $2; if (v ~ /us$/) { sub(/us$/, "", v); v /= 1000 }
                                  else if (v ~ /ms$/) sub(/ms$/, "", v); else if (v ~ /s$/) { sub(/s$/, "", v); v *= 1000 }
                                  printf "%.2f", v }' <<<"$out")
  errors[$name]=$(awk '/Socket errors:/ { gsub(/,/, ""); n += $4 + $6 + $8 + $10 }
                       /Non-2xx or 3xx responses:/ { n += $5 } END { print n + 0 }' <<<"$out")
  printf '%-16s %4d conns %9s req/s   p99 %8s ms   errors %s\n' \
    "$name" "$connections" "${rate[$name]:-0}" "${p99[$name]:-?}" "${errors[$name]}"
}

verdict() { if [ "$1" = 1 ]; then echo "meets"; else echo "misses"; fi; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "0.00" }'; }
at_least() { awk -v v="$1" -v aim="$2" 'BEGIN { print (v >= aim) ? 1 : 0 }'; }
below() { awk -v v="$1" -v aim="$2" 'BEGIN { print (v < aim) ? 1 : 0 }'; }
# mean NAME...: the mean of their rates; worst NAME...: the largest p99.
mean() { local sum=0 name; for name; do sum=$((sum + ${rate[$name]:-0})); done; echo $((sum / $#)); }
worst() { local name; for name; do echo "${p99[$name]:-0}"; done | sort -g | tail -n 1; }

# Each section prints its figures and adds its lines to the aims, printed last.
aims=()

# 1. The sheet page against nginx.
sheet_section() {
  start_server sheet

  # nginx serves the sheet page's bytes from a file, with as many workers as the
  # server has threads, on a free port of its own.
  mkdir -p "$work/www" "$work/nginx"
  curl -s "$sheet" >"$work/www/sheet.html"
  # nginx's workers drop root's rights: they must be able to read the file.
  chmod a+rx "$work" "$work/www"
  chmod a+r "$work/www/sheet.html"
  workers=$(nproc); [ "$workers" -gt 8 ] && workers=8; [ "$workers" -lt 2 ] && workers=2
  for _ in $(seq 20); do
    nginx_port=$((20000 + RANDOM % 20000))
    cat >"$work/nginx.conf" <<EOF
worker_processes $workers;
daemon off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx;
  proxy_temp_path $work/nginx;
  fastcgi_temp_path $work/nginx;
  uwsgi_temp_path $work/nginx;
  scgi_temp_path $work/nginx;
  server { listen 127.0.0.1:$nginx_port; root $work/www; }
}
EOF
    nginx -p "$work/nginx" -c "$work/nginx.conf" &
    nginx_pid=$!
    for _ in $(seq 40); do curl -sf "http://127.0.0.1:$nginx_port/sheet.html" >/dev/null && break 2; sleep 0.05; done
    kill "$nginx_pid" 2>/dev/null; wait "$nginx_pid" 2>/dev/null || true; nginx_pid=
  done
  [ -n "$nginx_pid" ] || { echo "web.sh: nginx did not start" >&2; exit 1; }
  static="http://127.0.0.1:$nginx_port/sheet.html"

  echo
  echo "== the sheet page against nginx: $rounds rounds, ${seconds}s a run, server threads and nginx workers: $workers"
  nginx_runs=() sheet_runs=() wide_runs=()
  for round in $(seq "$rounds"); do
    run_wrk "nginx-$round" 64 "$seconds" "$static"; nginx_runs+=("nginx-$round")
    run_wrk "sheet-$round" 64 "$seconds" "$sheet"; sheet_runs+=("sheet-$round")
    run_wrk "sheet256-$round" 256 "$seconds" "$sheet"; wide_runs+=("sheet256-$round")
  done
  nginx_rate=$(mean "${nginx_runs[@]}") sheet_rate=$(mean "${sheet_runs[@]}") wide_rate=$(mean "${wide_runs[@]}")
  sheet_ratio=$(ratio "$sheet_rate" "$nginx_rate") wide_ratio=$(ratio "$wide_rate" "$sheet_rate")
  sheet_errors=0
  for name in "${sheet_runs[@]}" "${wide_runs[@]}"; do sheet_errors=$((sheet_errors + errors[$name])); done
  each_round=$(for round in $(seq "$rounds"); do ratio "${rate[sheet-$round]}" "${rate[nginx-$round]}"; echo; done | paste -sd ' ')
  echo "sheet page / nginx: $sheet_ratio (means $sheet_rate and $nginx_rate req/s, each round $each_round; p99 at worst: server $(worst "${sheet_runs[@]}") ms, nginx $(worst "${nginx_runs[@]}") ms)"
  echo "sheet page at 256 / at 64 connections: $wide_ratio ($wide_rate and $sheet_rate req/s, p99 at worst $(worst "${wide_runs[@]}") ms at 256)"

  # hey counts every answer: a starved connection shows as a missing one.
  hey_out=$(hey -n "$requests" -c 64 -t 5 "$sheet")
  answered=$(awk '/\[200\]/ { print $2 }' <<<"$hey_out")
  echo "hey: $requests requests from 64 clients, ${answered:-0} answered 200"
  echo "the server's log: $(wc -l <"$work/sheet.log") lines, $(wc -c <"$work/sheet.log") bytes, written to a file"
  aims+=("sheet page at least 0.8x nginx ($sheet_ratio): $(verdict "$(at_least "$sheet_ratio" 0.8)")")
  # A run's noise is a few hundredths: within it counts as no fall.
  aims+=("no fall from 64 to 256 connections ($wide_ratio, 0.95 or more): $(verdict "$(at_least "$wide_ratio" 0.95)")")
  aims+=("sheet page without errors: $(verdict $((sheet_errors == 0)))")
  aims+=("every one of the 64 clients' requests answered: $(verdict $((${answered:-0} == requests)))")
}

# 2. Committed rolls against SQLite's own commits.
rolls_section() {
  echo
  # The disk's speed wanders with the machine's other work, so the two take
  # turns a second at a time; a table holds a bounded number of rolls, so each
  # second of rolls gets a new one.
  echo "== committed rolls against SQLite's own commits (WAL, synchronous=FULL, one insert a transaction): $rounds rounds, each of $roll_seconds one-second turns, a new database each turn"
  roll_sum=0 sqlite_sum=0 full=0
  for round in $(seq "$rounds"); do
    segments=()
    for second in $(seq "$roll_seconds"); do
      start_server "rolls-$round-$second"
      run_wrk "roll-$round-$second" 64 1 "$players/roll" "$work/roll.lua" >/dev/null
      stop_server
      # wrk runs its whole second: a table full before it is out (409 from
      # then on) holds the figure down.
      [ "$(awk '/^stored / { print $2 }' "$work/roll-$round-$second.wrk")" -lt 10000 ] || full=$((full + 1))
      segments+=("roll-$round-$second")
      "$build/bench/sqlite_commits" "$work/sqlite-$round-$second.db" 1 >"$work/sqlite-$round-$second.txt"
    done
    stored=$(for name in "${segments[@]}"; do cat "$work/$name.wrk"; done |
             awk '/^stored / { n += $2; t += $4 } END { printf "%d", (t > 0) ? n / t : 0 }')
    own=$(cat "$work/sqlite-$round-"*.txt | awk '{ n += $1; t += $4 } END { printf "%d", (t > 0) ? n / t : 0 }')
    other=0
    for name in "${segments[@]}"; do other=$((other + errors[$name])); done
    echo "rolls-$round           64 conns $(printf '%9s' "$stored") stored/s   p99 $(printf '%8s' "$(worst "${segments[@]}")") ms   errors $other"
    echo "sqlite_commits-$round            $(printf '%9s' "$own") commits/s"
    roll_sum=$((roll_sum + stored)) sqlite_sum=$((sqlite_sum + own))
  done
  roll_rate=$((roll_sum / rounds)) sqlite_rate=$((sqlite_sum / rounds))
  roll_ratio=$(ratio "$roll_rate" "$sqlite_rate")
  echo "committed rolls / SQLite's commits: $roll_ratio (means $roll_rate and $sqlite_rate a second)"
  [ "$full" = 0 ] || echo "($full turns filled their table's 10,000 rolls within the second: the rolls' figure is a floor)"
  aims+=("committed rolls at least 0.8x SQLite's ($roll_ratio): $(verdict "$(at_least "$roll_ratio" 0.8)")")
}

# 3. A siege.
siege_section() {
  echo
  echo "== a siege: $idle idle connections from 127.0.0.2 that reopen, $slow from 127.0.0.3 sending a byte a second"
  start_server siege
  run_wrk calm 64 "$seconds" "$sheet"
  python3 "$here/siege.py" --port "$port" --idle "$idle" --slow "$slow" --seconds $((probe_seconds + seconds + 1)) \
    --ramp "$ramp" \
    >"$work/siege.txt" &
  siege_pid=$!
  wait_for_line "$work/siege.txt" '^holding'
  sed -n 1p "$work/siege.txt"
  python3 "$here/probe.py" --port "$port" --path "$sheet_path" --label "the sheet page" --seconds "$probe_seconds" \
    >"$work/siege-probe.txt"
  run_wrk besieged 64 "$seconds" "$sheet"
  wait "$siege_pid"; siege_pid=
  sed -n '2,$p' "$work/siege.txt"
  cat "$work/siege-probe.txt"
  siege_ratio=$(ratio "${rate[besieged]}" "${rate[calm]}")
  echo "sheet page under siege / without: $siege_ratio (${rate[besieged]} and ${rate[calm]} req/s)"
  mapfile -t -O "${#aims[@]}" aims < <(grep -h 'answered every time' "$work/siege-probe.txt" | sed 's/^/under siege, /')
}

# 4. Memory beside readers that never read.
memory_section() {
  echo
  echo "== memory: $rolls rolls, then $readers readers that never read the party print"
  start_server party
  hey -n "$rolls" -c "$fillers" -t 5 -disable-redirects -m POST -T application/x-www-form-urlencoded -d "$body" \
    "$players/roll" >"$work/fill.txt"
  echo "rolls stored: $(awk '/\[303\]/ { print $2 }' "$work/fill.txt")"
  pages_ok=1
  for page in "$players" "$players/c/1" "$players/c/1.json" "$players/c/1.txt" "$gm" "$gm/party" "$gm/party.json" \
              "$gm/poster" "$sheet"; do
    read -r status size took < <(curl -s -o /dev/null -w '%{http_code} %{size_download} %{time_total}\n' "$page")
    shown=$(sed -E 's#^/(t|gm)/[^/]+#/\1/CODE#' <<<"${page#"$base"}")
    printf '%-22s %s %10d bytes %8.1f ms\n' "$shown" "$status" "$size" "$(awk -v t="$took" 'BEGIN { print t * 1000 }')"
    [ "$(below "$size" 2097152)" = 1 ] && [ "$(below "$took" 0.1)" = 1 ] || pages_ok=0
  done
  echo "server before the readers: $(megabytes VmRSS) MB resident, $(megabytes VmHWM) MB at most so far"
  python3 "$here/stall.py" --port "$port" --path "${gm#"$base"}/party" --clients "$readers" \
    --seconds $((hold_seconds + 1)) --ramp "$ramp" >"$work/stall.txt" &
  stall_pid=$!
  wait_for_line "$work/stall.txt" '^stalled'
  python3 "$here/probe.py" --port "$port" --path "$sheet_path" --label "the sheet page" --seconds "$hold_seconds" \
    >"$work/stall-sheet.txt" &
  probe_pid=$!
  python3 "$here/probe.py" --port "$port" --path "${players#"$base"}" --label "the players' page" \
    --seconds "$hold_seconds" >"$work/stall-players.txt"
  wait "$probe_pid"; probe_pid=
  wait "$stall_pid"; stall_pid=
  peak=$(megabytes VmHWM)
  cat "$work/stall.txt" "$work/stall-sheet.txt" "$work/stall-players.txt"
  echo "server with the readers: $(megabytes VmRSS) MB resident at the end, $peak MB at most"
  stop_server
  mapfile -t -O "${#aims[@]}" aims < <(grep -h 'answered every time' "$work/stall-sheet.txt" "$work/stall-players.txt" |
                                          sed 's/^/beside the stalled readers, /')
  aims+=("every page after $rolls rolls under 100 ms and 2 MB: $(verdict "$pages_ok")")
  aims+=("server under 300 MB with $readers readers that never read ($peak MB): $(verdict $((peak < 300)))")
}

for section in "${sections[@]}"; do "${section}_section"; done

echo
echo "== aims"
printf '%s\n' "${aims[@]}"
