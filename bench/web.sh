#!/usr/bin/env bash
# hahmot-web on loopback, side by side in one run with nginx serving a static
# file of the same size as the sheet page: wrk for requests a second, the
# 99th percentile and errors (the sheet page, a roll, the static file), then
# hey to count that every request of 64 clients was answered, and the sheet
# page again under a siege from two other loopback addresses
# (bench/web_siege.py). Ends with a line a figure against its aim; it
# asserts nothing.
#
# Usage: bench/web.sh [BUILD_DIR]     (default out/bench)
# BENCH_QUICK=1: one-second runs; it checks that the script works, its
# figures mean little.
set -euo pipefail

build=${1:-out/bench}
connections=64 threads=4
# hey gives each client requests / clients requests: a whole number of them.
seconds=10 requests=$((connections * 1000))
if [ "${BENCH_QUICK:-}" = 1 ]; then
  seconds=1 requests=$((connections * 20))
fi
export LC_ALL=C.UTF-8

work=$(mktemp -d)
server_pid= nginx_pid= siege_pid=
cleanup() {
  [ -n "$siege_pid" ] && kill "$siege_pid" 2>/dev/null && wait "$siege_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server, with no roll limit, so that rolls measure committed transactions.
"$build/hahmot-web" --listen 127.0.0.1:0 --db "$work/table.db" --rolls-per-minute 0 \
  >"$work/out" 2>/dev/null &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/out" ] && break; sleep 0.05; done
players=$(sed -n "s/^Pelaajat: //p" "$work/out")
base=${players%/t/*}
sheet="$base/sheet/ag/1/2026"

# nginx serves a file as large as the sheet page, with as many workers as the
# server has threads, on a free port of its own.
mkdir -p "$work/www" "$work/nginx"
curl -s "$sheet" >"$work/www/sheet.html"
# nginx's workers drop root's rights: they must be able to read the file.
chmod a+rx "$work" "$work/www"
chmod a+r "$work/www/sheet.html"
workers=$(nproc); [ "$workers" -gt 8 ] && workers=8; [ "$workers" -lt 2 ] && workers=2
for _ in $(seq 20); do
  port=$((20000 + RANDOM % 20000))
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
  server { listen 127.0.0.1:$port; root $work/www; }
}
EOF
  nginx -p "$work/nginx" -c "$work/nginx.conf" &
  nginx_pid=$!
  for _ in $(seq 40); do curl -sf "http://127.0.0.1:$port/sheet.html" >/dev/null && break 2; sleep 0.05; done
  kill "$nginx_pid" 2>/dev/null; wait "$nginx_pid" 2>/dev/null || true; nginx_pid=
done
[ -n "$nginx_pid" ] || { echo "web.sh: nginx did not start" >&2; exit 1; }
static="http://127.0.0.1:$port/sheet.html"

cat >"$work/roll.lua" <<'EOF'
wrk.method = "POST"
wrk.body = "race=ag%2F2&name=%C3%84ij%C3%A4l%C3%A4&player=Pekka"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
EOF

# run_wrk NAME URL [SCRIPT]: requests a second, p99 in ms, and errors of all kinds.
declare -A rate p99 errors
run_wrk() {
  local name=$1 url=$2 script=${3:-} out
  out=$(wrk -t"$threads" -c"$connections" -d"${seconds}s" --timeout 2s --latency ${script:+-s "$script"} "$url")
  rate[$name]=$(awk '/^Requests\/sec:/ { printf "%d", $2 }' <<<"$out")
  p99[$name]=$(awk '$1 == "99%" { v = $2; if (v ~ /us$/) { sub(/us$/, "", v); v /= 1000 }
                                  else if (v ~ /ms$/) sub(/ms$/, "", v); else if (v ~ /s$/) { sub(/s$/, "", v); v *= 1000 }
                                  printf "%.2f", v }' <<<"$out")
  errors[$name]=$(awk '/Socket errors:/ { gsub(/,/, ""); n += $4 + $6 + $8 + $10 }
                       /Non-2xx or 3xx responses:/ { n += $5 } END { print n + 0 }' <<<"$out")
  printf '%-12s %9s req/s   p99 %7s ms   errors %s\n' "$name" "${rate[$name]}" "${p99[$name]}" "${errors[$name]}"
}

echo "loopback, $connections connections, ${seconds}s each, server threads and nginx workers: $workers"
run_wrk nginx "$static"
run_wrk sheet "$sheet"
run_wrk roll "$players/roll" "$work/roll.lua"

# The sheet page while 2,000 idle and 600 trickling connections besiege the
# server from two other addresses, and a third asks for it five times a second.
/usr/bin/python3 "$(dirname "$0")/web_siege.py" "${base##*:}" /sheet/ag/1/2026 $((seconds + 4)) >"$work/siege" &
siege_pid=$!
sleep 2
run_wrk besieged "$sheet"
wait "$siege_pid"; siege_pid=
cat "$work/siege"
third=$(awk '{ sub(/,/, "", $14); print ($12 == $14 && $12 > 0) }' "$work/siege")

# hey counts every answer: a starved connection shows as a missing one.
hey_out=$(hey -n "$requests" -c "$connections" -t 5 "$sheet")
answered=$(awk '/\[200\]/ { print $2 }' <<<"$hey_out")
echo "hey          $requests requests from $connections clients: ${answered:-0} answered 200"

half=$((rate[nginx] / 2))
verdict() { if [ "$1" = 1 ]; then echo "meets"; else echo "misses"; fi; }
echo "sheet page at least half of nginx ($half req/s): $(verdict $((rate[sheet] >= half)))"
echo "sheet page p99 under 5 ms: $(verdict "$(awk -v v="${p99[sheet]}" 'BEGIN { print (v < 5) }')")"
echo "sheet page without errors: $(verdict $((errors[sheet] == 0)))"
echo "rolls at least 2000 a second: $(verdict $((rate[roll] >= 2000)))"
echo "every one of the $connections clients' requests answered: $(verdict $(( ${answered:-0} == requests )))"
echo "under siege, the third client answered every time: $(verdict "$third")"
