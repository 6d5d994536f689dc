#!/usr/bin/env bash
# Load figures of the time service, side by side with nginx serving the same answer size over
# the same certificate on loopback: requests per second on one core with keep-alive, latency
# percentiles, a normal request's time while 1,000 idle connections are held, and memory after
# a header flood. Bounded in time; prints; fails only when the service itself cannot start.
#
#   bench/timed-load.sh [--short] [TIMED_EXE]
#
# wrk and nginx come from Debian and are installed here (not by the player's setup). The
# service and nginx are pinned to one core (the same one, run in turn), wrk to two others.
# Environment: DURATION (s per run, default 5), ROUNDS (interleaved runs each, default 3),
# CONNS (keep-alive connections, default 50), IDLE (idle connections, default 1000), FLOOD_MB
# (default 50), SERVER_CPU and LOAD_CPUS (default 0 and 1,2).
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
short=0
if [ "${1:-}" = "--short" ]; then short=1; shift; fi
exe="${1:-$here/build/monsterschool-timed}"
DURATION="${DURATION:-$([ $short = 1 ] && echo 2 || echo 5)}"
ROUNDS="${ROUNDS:-$([ $short = 1 ] && echo 1 || echo 3)}"
CONNS="${CONNS:-50}"
IDLE="${IDLE:-1000}"
FLOOD_MB="${FLOOD_MB:-$([ $short = 1 ] && echo 10 || echo 50)}"

if [ ! -x "$exe" ]; then
  echo "timed-load: no service at $exe (build it: cmake --build build --target monsterschool-timed)"
  exit 1
fi

# Only what this benchmark needs, installed on first use.
need=()
command -v wrk >/dev/null || need+=(wrk)
command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || need+=(nginx-light)
command -v python3 >/dev/null || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "timed-load: installing ${need[*]} (apt's output: /tmp/timed-load-apt.log)"
  if ! { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"; } \
      >/tmp/timed-load-apt.log 2>&1; then
    echo "timed-load: could not install ${need[*]}; skipped (see /tmp/timed-load-apt.log)"
    exit 0
  fi
fi
NGINX="$(command -v nginx || echo /usr/sbin/nginx)"

cores=$(nproc)
if [ "$cores" -ge 3 ]; then srv_cpu=0; load_cpu="1,2"; else srv_cpu=0; load_cpu="0-$((cores - 1))"; fi
srv_cpu="${SERVER_CPU:-$srv_cpu}"; load_cpu="${LOAD_CPUS:-$load_cpu}"
# Prefixes, not functions: a backgrounded function would leave $! naming a subshell.
SRV=(); LOAD=()
if command -v taskset >/dev/null; then SRV=(taskset -c "$srv_cpu"); LOAD=(taskset -c "$load_cpu"); fi
# On a busy machine the tail latency is mostly the scheduler's; as root, both servers and wrk
# get the same raised priority so that the comparison stays fair and the figures less noisy.
if [ "$(id -u)" -eq 0 ]; then SRV=(nice -n -15 "${SRV[@]}"); LOAD=(nice -n -15 "${LOAD[@]}"); fi

work="$(mktemp -d /tmp/timed-load.XXXXXX)"
chmod 755 "$work" # nginx workers run as another user and read the answer file here
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost \
  -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1
ulimit -n 65536 2>/dev/null || ulimit -n "$(ulimit -Hn)"

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
wait_port() { for _ in $(seq 1 100); do (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0; sleep 0.05; done; return 1; }

start_timed() { # port; sets timed_pid
  "${SRV[@]}" "$exe" --listen "127.0.0.1:$1" --cert "$work/cert.pem" --key "$work/key.pem" --threads 1 \
    >"$work/timed-$1.log" 2>&1 &
  timed_pid=$!
  pids+=("$timed_pid")
  wait_port "$1"
}

start_nginx() { # port
  local d="$work/nginx-$1"
  mkdir -p "$d"
  head -c 24 /dev/zero | tr '\0' 'x' >"$d/answer"
  cat >"$d/nginx.conf" <<EOF
worker_processes 1;
daemon off;
pid $d/nginx.pid;
error_log $d/error.log warn;
events { worker_connections 4096; }
http {
  access_log $d/access.log combined buffer=64k flush=1s;
  client_body_temp_path $d; proxy_temp_path $d; fastcgi_temp_path $d; uwsgi_temp_path $d; scgi_temp_path $d;
  keepalive_requests 1000000;
  server {
    listen 127.0.0.1:$1 ssl;
    ssl_certificate $work/cert.pem;
    ssl_certificate_key $work/key.pem;
    location = /webserver/owlgrove/time.php { default_type application/octet-stream; alias $d/answer; }
  }
}
EOF
  "${SRV[@]}" "$NGINX" -c "$d/nginx.conf" -e "$d/error.log" >/dev/null 2>&1 &
  pids+=($!)
  wait_port "$1"
}

# One wrk run; prints "rps p50_ms p99_ms p90_ms".
run_wrk() { # port connections
  "${LOAD[@]}" wrk -t2 -c"$2" -d"${DURATION}s" --latency --timeout 5s "https://127.0.0.1:$1/webserver/owlgrove/time.php" \
    >"$work/wrk.out" 2>&1
  awk '
    function ms(v) { if (v ~ /us$/) return v / 1000; if (v ~ /ms$/) return v + 0; if (v ~ /s$/) return v * 1000; return v }
    /Requests\/sec/ { rps = $2 }
    $1 == "50%" { p50 = ms($2) }
    $1 == "90%" { p90 = ms($2) }
    $1 == "99%" { p99 = ms($2) }
    END { printf "%.0f %.3f %.3f %.3f\n", rps, p50, p99, p90 }' "$work/wrk.out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print 0; else print v[int((NR + 1) / 2)] }'; }

echo "timed-load: $(basename "$exe") against nginx $("$NGINX" -v 2>&1 | sed 's/.*\///'), wrk $(wrk -v 2>&1 | head -1 | awk '{print $2}')"
echo "  machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $cores cores; server on cpu $srv_cpu, wrk on cpu $load_cpu"
echo "  keep-alive, $DURATION s per run, $ROUNDS interleaved rounds (medians):"

tport=$(free_port)
start_timed "$tport" || { echo "timed-load: the service did not start"; cat "$work/timed-$tport.log"; exit 1; }
tpid=$timed_pid
nport=$(free_port)
nginx_ok=1
start_nginx "$nport" || { nginx_ok=0; echo "  nginx did not start (see below); service figures only"; cat "$work/nginx-$nport/error.log" 2>/dev/null; }

# Saturated (CONNS connections: throughput, latency includes queueing on the one core) and
# light (4 connections: the latency of an answer itself), each interleaved with nginx.
for load in "$CONNS" 4; do
  : >"$work/t.txt"; : >"$work/n.txt"
  for r in $(seq 1 "$ROUNDS"); do
    run_wrk "$tport" "$load" >>"$work/t.txt"
    [ $nginx_ok = 1 ] && run_wrk "$nport" "$load" >>"$work/n.txt"
  done
  t_rps=$(cut -d' ' -f1 "$work/t.txt" | median); t_p50=$(cut -d' ' -f2 "$work/t.txt" | median); t_p99=$(cut -d' ' -f3 "$work/t.txt" | median)
  t_p90=$(cut -d' ' -f4 "$work/t.txt" | median)
  echo "  $load connections:"
  echo "    service: ${t_rps} requests/s on one core, p50 ${t_p50} ms, p90 ${t_p90} ms, p99 ${t_p99} ms"
  if [ $nginx_ok = 1 ]; then
    n_rps=$(cut -d' ' -f1 "$work/n.txt" | median); n_p50=$(cut -d' ' -f2 "$work/n.txt" | median); n_p99=$(cut -d' ' -f3 "$work/n.txt" | median)
    n_p90=$(cut -d' ' -f4 "$work/n.txt" | median)
    echo "    nginx:   ${n_rps} requests/s on one core, p50 ${n_p50} ms, p90 ${n_p90} ms, p99 ${n_p99} ms"
    awk -v a="$t_rps" -v b="$n_rps" 'BEGIN { if (b > 0) printf "    ratio:   %.2f of nginx\n", a / b }'
  fi
done

echo "idle-connection attack ($IDLE connections from 16 loopback addresses), ${ATTACK_REQUESTS:-20} normal requests meanwhile:"
for kind in tcp tls; do
  timeout 300 python3 "$here/bench/timed_attack.py" idle 127.0.0.1 "$tport" "$work/cert.pem" "$IDLE" "$kind" | sed 's/^/  /'
done

echo "header flood ($FLOOD_MB MB of header lines):"
timeout 300 python3 "$here/bench/timed_attack.py" flood 127.0.0.1 "$tport" "$work/cert.pem" "$FLOOD_MB" "$tpid" | sed 's/^/  /'
exit 0
