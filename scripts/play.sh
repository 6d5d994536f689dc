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
  echo "No display found: running a one-minute headless demo instead."
  out="$(mktemp -d)"
  "$build/monsterschool" --headless --fixed-dt 0.033 --seconds 60 --data-dir "$out/data" \
    --screenshot "$out/demo.png@55" "$@"
  echo "Demo finished: screenshot $out/demo.png, log $out/data/monsterschool.log."
  echo "The saves it made: $build/monsterschool save export --data-dir $out/data"
  echo "To play in a window, run scripts/play.sh from a desktop session."
fi
