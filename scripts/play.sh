#!/usr/bin/env bash
# Plays Monster School: installs what it needs, builds, starts the local time service and runs the
# game in a window (or, with no display, a short headless demo). Extra arguments go to the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -G Ninja -DMS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target monsterschool $( [ -f "$here/tools/timed/CMakeLists.txt" ] && echo monsterschool-timed )

cfg="${XDG_CONFIG_HOME:-$HOME/.config}/monsterschool"
timed_pid=""
if [ -x "$build/monsterschool-timed" ]; then
  "$build/monsterschool-timed" --listen 127.0.0.1:8443 --cert "$cfg/timed-cert.pem" --key "$cfg/timed-key.pem" \
    >"$cfg/timed.log" 2>&1 &
  timed_pid=$!
  trap '[ -n "$timed_pid" ] && kill "$timed_pid" 2>/dev/null || true' EXIT
  sleep 0.3
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$build/monsterschool" "$@"
else
  echo "No display found: a bot plays one minute headless instead (it taps monsters and collects coins)."
  out="$(mktemp -d)"
  "$build/monsterschool" --headless --autoplay --fixed-dt 0.033 --seconds 60 --data-dir "$out/data" --log-level warn \
    --screenshot "$out/room-20s.png@20" --screenshot "$out/room-55s.png@55" "$@"
  echo
  echo "What happened in that minute:"
  "$build/monsterschool" save summary --data-dir "$out/data" | sed 's/^/  /'
  echo "Screenshots: $out/room-20s.png, $out/room-55s.png; log: $out/data/monsterschool.log"
  echo "To play in a window, run scripts/play.sh from a desktop session (an X11 or Wayland display)."
fi
