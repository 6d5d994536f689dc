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
cert="$cfg/timed-cert.pem"
key="$cfg/timed-key.pem"
port=8443
timed_pid=""
trap '[ -n "$timed_pid" ] && kill "$timed_pid" 2>/dev/null || true' EXIT

# True when a time service answers on the port (HTTPS, verified against our certificate).
answers() (
  set +o pipefail # the reader stops after the status line; the writer's SIGPIPE is no failure
  printf 'GET /webserver/owlgrove/time.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' |
    timeout 3 openssl s_client -quiet -connect "127.0.0.1:$1" -CAfile "$cert" -verify_return_error 2>/dev/null |
    head -n 1 | grep -q '^HTTP/1.1 200'
)
in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
how_to_start="$build/monsterschool-timed --listen 127.0.0.1:$port --cert $cert --key $key"

if answers "$port"; then
  echo "Using the time service already running on 127.0.0.1:$port."
else
  if [ ! -x "$build/monsterschool-timed" ]; then
    echo "The local time service was not built, and the game cannot start without it." >&2
    echo "Build it with: cmake --build $build --target monsterschool-timed" >&2
    exit 1
  fi
  if in_use "$port"; then
    # Another program holds the port: ours goes on a free one, and the game is told where.
    taken=$port
    port=$(for p in $(seq 18443 18543); do in_use "$p" || { echo "$p"; break; }; done)
    echo "Port $taken is used by another program; the time service runs on 127.0.0.1:$port instead."
    how_to_start="$build/monsterschool-timed --listen 127.0.0.1:$port --cert $cert --key $key"
  fi
  "$build/monsterschool-timed" --listen "127.0.0.1:$port" --cert "$cert" --key "$key" >"$cfg/timed.log" 2>&1 &
  timed_pid=$!
  for _ in $(seq 1 30); do answers "$port" && break; kill -0 "$timed_pid" 2>/dev/null || break; sleep 0.1; done
  if ! answers "$port"; then
    echo "The local time service did not start, and the game cannot start without it. Its log ($cfg/timed.log):" >&2
    sed 's/^/  /' "$cfg/timed.log" >&2
    echo "Start it by hand with: $how_to_start" >&2
    exit 1
  fi
fi
game_time=(--time-url "https://127.0.0.1:$port/webserver/owlgrove/time.php" --time-ca "$cert")

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$build/monsterschool" "${game_time[@]}" "$@"
else
  echo "No display found: a bot plays one minute headless instead (it taps monsters and collects coins)."
  out="$(mktemp -d)"
  "$build/monsterschool" "${game_time[@]}" --headless --autoplay --fixed-dt 0.033 --seconds 60 --data-dir "$out/data" --log-level warn \
    --screenshot "$out/room-20s.png@20" --screenshot "$out/room-55s.png@55" "$@"
  echo
  echo "What happened in that minute:"
  "$build/monsterschool" save summary --data-dir "$out/data" | sed 's/^/  /'
  echo "Screenshots: $out/room-20s.png, $out/room-55s.png; log: $out/data/monsterschool.log"
  echo "To play in a window, run scripts/play.sh from a desktop session (an X11 or Wayland display)."
fi
