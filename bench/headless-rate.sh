#!/usr/bin/env bash
# How many times faster than real time the headless game simulates: the executable against our
# own time service, with and without the autoplay bot, and with every frame drawn for comparison;
# then the worst frame of a scripted run.
# Prints; never fails on slowness (only when the game or the service cannot run).
#   bench/headless-rate.sh [--short] [build-dir]
set -euo pipefail
short=0
if [ "${1:-}" = "--short" ]; then short=1; shift; fi
build="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
game="$build/monsterschool"; timed="$build/monsterschool-timed"
[ -x "$game" ] && [ -x "$timed" ] || { echo "headless-rate: build $build first"; exit 1; }
work="$(mktemp -d)"; trap 'kill ${pid:-} 2>/dev/null; rm -rf "$work"' EXIT
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost \
  -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1
"$timed" --listen 127.0.0.1:0 --cert "$work/cert.pem" --key "$work/key.pem" >"$work/timed.out" 2>&1 &
pid=$!
for _ in $(seq 50); do grep -q serving "$work/timed.out" && break; sleep 0.1; done
url="$(sed -n 's/^monsterschool-timed: serving //p' "$work/timed.out")"
[ -n "$url" ] || { echo "headless-rate: the time service did not start"; exit 1; }

seconds=3600; drawn=300
[ $short -eq 1 ] && { seconds=600; drawn=60; }
rate() { # label, simulated seconds, extra flags...
  local label="$1" sim="$2"; shift 2
  rm -rf "$work/data"
  local t0 t1
  t0=$(date +%s.%N)
  "$game" --headless --seconds "$sim" --fixed-dt 0.033 --seed 1 --data-dir "$work/data" --time-url "$url" \
    --time-ca "$work/cert.pem" "$@" >"$work/out" 2>&1 || { echo "headless-rate: $label failed"; cat "$work/out"; exit 1; }
  t1=$(date +%s.%N)
  awk -v l="$label" -v s="$sim" -v a="$t0" -v b="$t1" \
    'BEGIN { w = b - a; printf "%-34s %6d simulated s in %6.2f s wall: %8.0fx real time\n", l, s, w, s / w }'
  sed -n 's/.*\(frames after start-up: .*\)/    \1/p' "$work/out"
}
echo "headless simulation rate (whole process: start-up, time request, shutdown included)"
rate "no bot, nothing drawn" "$seconds"
rate "bot tapping, nothing drawn" "$seconds" --autoplay
rate "bot tapping, one screenshot" "$seconds" --autoplay --screenshot "$work/shot.png@$((seconds - 10))"
rate "bot tapping, every frame drawn" "$drawn" --autoplay --draw-every-frame

# The worst frame of a scripted run: the bot pans between the rooms, collects coins and opens
# screens while every frame is drawn at 60 frames a second of game time. The first frame after
# start-up is the first room frame; the slowest of the others is the hitch a player would see.
scripted=120
[ $short -eq 1 ] && scripted=30
rm -rf "$work/data"
"$game" --headless --autoplay --seconds "$scripted" --fixed-dt 0.016 --seed 1 --draw-every-frame \
  --data-dir "$work/data" --time-url "$url" --time-ca "$work/cert.pem" >"$work/out" 2>&1 ||
  { echo "headless-rate: scripted run failed"; cat "$work/out"; exit 1; }
sed -n "s/.*frames after start-up: \([0-9]*\), the first \([0-9.]*\) ms, the slowest of the others \([0-9.]*\) ms\(, \([0-9]*\) of them over 8 ms\)\{0,1\}.*/worst frame of a scripted $scripted s run (bot, every frame drawn, dt 0.016): first room frame \2 ms, slowest later frame \3 ms (\1 frames, \5 over 8 ms)/p" "$work/out"
