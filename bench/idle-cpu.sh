#!/usr/bin/env bash
# What an idle game window costs: the share of one core the game process uses with its window
# shown on the room and nobody touching it, then minimised. Runs the real executable in a window
# on a virtual X server with a window manager (minimising needs one), against our own time service.
# Needs (a measurement, not a CI step; install them by hand): Xvfb, openbox, xdotool, openssl —
# on Debian `apt-get install xvfb openbox xdotool openssl`.
# Prints; never fails on slowness (only when something it needs cannot run).
#   bench/idle-cpu.sh [--seconds N] [build-dir]     (N: seconds of each sample, default 10)
set -euo pipefail
sample=10
if [ "${1:-}" = "--seconds" ]; then sample="$2"; shift 2; fi
build="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
game="$build/monsterschool"; timed="$build/monsterschool-timed"
[ -x "$game" ] && [ -x "$timed" ] || { echo "idle-cpu: build $build first"; exit 1; }
for tool in Xvfb openbox xdotool openssl; do
  command -v "$tool" >/dev/null || { echo "idle-cpu: needs $tool (apt-get install xvfb openbox xdotool openssl)"; exit 1; }
done
work="$(mktemp -d)"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

# A display number nobody uses.
disp=91
while [ -e "/tmp/.X11-unix/X$disp" ] || [ -e "/tmp/.X$disp-lock" ]; do disp=$((disp + 1)); done
Xvfb ":$disp" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$disp" ] && break; sleep 0.1; done
export DISPLAY=":$disp"
openbox >"$work/openbox.out" 2>&1 &
pids+=($!)
sleep 1

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost \
  -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1
"$timed" --listen 127.0.0.1:0 --cert "$work/cert.pem" --key "$work/key.pem" >"$work/timed.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q serving "$work/timed.out" && break; sleep 0.1; done
url="$(sed -n 's/^monsterschool-timed: serving //p' "$work/timed.out")"
[ -n "$url" ] || { echo "idle-cpu: the time service did not start"; exit 1; }

# CPU seconds (user + system) the process has used so far.
cpu() { awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$1/stat"; }
# Percent of one core over the next $sample seconds.
measure() {
  local a b
  a=$(cpu "$1"); sleep "$sample"; b=$(cpu "$1")
  awk -v a="$a" -v b="$b" -v s="$sample" 'BEGIN { printf "%.2f", (b - a) * 100 / s }'
}

unset SDL_VIDEODRIVER
settle=12
total=$((settle + 2 * sample + 8))
"$game" --seconds "$total" --seed 1 --ads none --data-dir "$work/data" --time-url "$url" \
  --time-ca "$work/cert.pem" --screenshot "$work/last.png" >"$work/game.out" 2>&1 &
game_pid=$!
pids+=("$game_pid")
win=""
for _ in $(seq 100); do
  win="$(xdotool search --name "Monster School" 2>/dev/null | head -1 || true)"
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "idle-cpu: no game window appeared"; cat "$work/game.out"; exit 1; }
# A window without focus runs at a low rate: give it the focus a player's window has.
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
sleep "$settle" # start-up, the time request, the room's first frames
shown=$(measure "$game_pid")
xdotool windowminimize "$win"
sleep 2
minimised=$(measure "$game_pid")
wait "$game_pid" || { echo "idle-cpu: the game exited with an error"; cat "$work/game.out"; exit 1; }
echo "idle window ($(xdotool version 2>/dev/null | head -1 | cut -c1-20 || true); $sample s samples)"
echo "  room shown, nobody touching it: ${shown} % of a core"
echo "  minimised:                      ${minimised} % of a core"
sed -n 's/.*\(platform: .*frames recorded.*\)/  \1/p' "$work/game.out"
if [ -n "${IDLE_CPU_KEEP:-}" ]; then cp "$work/game.out" "$work/last.png" "$IDLE_CPU_KEEP/" 2>/dev/null || true; fi
