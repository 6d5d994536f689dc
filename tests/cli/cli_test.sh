#!/usr/bin/env bash
# Runs the real executable the way players and support do and checks exit codes and messages.
# Usage: cli_test.sh <monsterschool binary> <fixtures folder> <case>
set -uo pipefail
bin="$1"; fixtures="$2"; case_name="$3"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "--- output:"; cat "$work/out" 2>/dev/null; exit 1; }

# Starts our time service on a free loopback port with a throw-away certificate; sets $url.
start_time_service() {
  timed="$(dirname "$bin")/monsterschool-timed"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost \
    -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" \
    >/dev/null 2>&1 || fail "openssl could not make a certificate"
  "$timed" --listen 127.0.0.1:0 --cert "$work/cert.pem" --key "$work/key.pem" >"$work/timed.out" 2>&1 &
  timed_pid=$!
  trap 'kill $timed_pid 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 50); do grep -q serving "$work/timed.out" && break; sleep 0.1; done
  url="$(sed -n 's/^monsterschool-timed: serving //p' "$work/timed.out")"
  [ -n "$url" ] || fail "the time service did not start: $(cat "$work/timed.out")"
}

case "$case_name" in
  version)
    "$bin" --version >"$work/out" 2>&1 || fail "--version exited $?"
    grep -q "monsterschool [0-9]" "$work/out" || fail "no version text"
    ;;
  headless_frames)
    "$bin" --headless --frames 60 --fixed-dt 0.016 --data-dir "$work/data" >"$work/out" 2>&1
    code=$?; [ $code -eq 0 ] || fail "exit code $code"
    grep -q "director: framework singletons created" "$work/out" || fail "director start-up not logged"
    grep -q "director: starting launch class" "$work/out" || fail "launch class not started"
    grep -q "stopped after 0.96 s" "$work/out" || fail "did not run 60 frames of 0.016 s"
    grep -q "director: framework singletons created" "$work/data/monsterschool.log" || fail "no log file in the data folder"
    ;;
  missing_config)
    "$bin" --headless --frames 1 --data-dir "$work/data" --assets-dir "$fixtures/no_config" >"$work/out" 2>&1
    code=$?; [ $code -ne 0 ] || fail "exit code 0 without an engine configuration"
    [ $code -lt 128 ] || fail "crashed (exit $code)"
    grep -q "Resources文件夹下没有引擎配置文件!" "$work/out" || fail "fixed text missing"
    ;;
  missing_launch)
    "$bin" --headless --frames 1 --data-dir "$work/data" --assets-dir "$fixtures/no_launch" >"$work/out" 2>&1
    code=$?; [ $code -ne 0 ] || fail "exit code 0 without a launch class"
    [ $code -lt 128 ] || fail "crashed (exit $code)"
    grep -q "你没有设置游戏启动类!" "$work/out" || fail "fixed text missing"
    ;;
  bad_usage)
    "$bin" --frames -3 >"$work/out" 2>&1
    code=$?; [ $code -eq 2 ] || fail "bad usage exit code $code, expected 2"
    ;;
  autoplay_600)
    # Ten simulated minutes of the bot against our own time service (HTTPS, a throw-away
    # certificate): the game must end cleanly with gold earned and several monsters met.
    start_time_service
    "$bin" --headless --autoplay --seconds 600 --fixed-dt 0.033 --screenshot "$work/room.png@590" \
      --data-dir "$work/data" --time-url "$url" --time-ca "$work/cert.pem" >"$work/out" 2>&1
    code=$?; [ $code -eq 0 ] || fail "exit code $code"
    ! grep -q "\[ERROR\]" "$work/out" || fail "errors in the log"
    [ -s "$work/room.png" ] || fail "no screenshot at 590 s"
    "$bin" save summary --data-dir "$work/data" >"$work/summary" 2>&1 || fail "save summary failed"
    cat "$work/summary"
    gold=$(sed -n 's/^gold: //p' "$work/summary"); met=$(sed -n 's/^monsters met: //p' "$work/summary")
    [ "${gold:-0}" -gt 0 ] || fail "no gold after ten minutes: $(cat "$work/summary")"
    [ "${met:-0}" -ge 4 ] || fail "fewer than 4 monsters met: $(cat "$work/summary")"
    grep -q "autoplay: [1-9][0-9]* monster taps, [1-9][0-9]* coin collections" "$work/out" || fail "the bot did not play"
    # A new school starts with the tutorial: the bot follows it to its last row, as a player would.
    grep -q "guide: group 1 row 40 XDialogClose" "$work/out" || fail "the bot did not finish the tutorial"
    grep -q "autoplay: tutorial followed with [1-9][0-9]* highlight taps, [1-9][0-9]* dialog taps" "$work/out" \
      || fail "the bot did not follow the tutorial: $(grep 'autoplay:' "$work/out")"
    # The tutorial's certificates: the bot recruits through the card-draw screen.
    grep -q "autoplay: [1-9][0-9]* draws, [1-9][0-9]* confirmed .*, [1-9][0-9]* card screens closed" "$work/out" \
      || fail "the bot did not recruit: $(grep 'autoplay:' "$work/out")"
    ! grep -q "即将开放" "$work/out" || fail "a screen that is not built was asked for: $(grep 即将开放 "$work/out")"
    teachers=$(sed -n 's/^teachers: \([0-9]*\).*/\1/p' "$work/summary" | head -1)
    [ "${teachers:-0}" -ge 1 ] || fail "no teacher in the saves: $(cat "$work/summary")"
    ;;
  autoplay_grow)
    # Fifteen simulated minutes of the bot from a school with two teachers and some materials:
    # it must grow the school through the screens (furniture, research, work, market).
    timed="$(dirname "$bin")/monsterschool-timed"
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost \
      -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" \
      >/dev/null 2>&1 || fail "openssl could not make a certificate"
    "$timed" --listen 127.0.0.1:0 --cert "$work/cert.pem" --key "$work/key.pem" >"$work/timed.out" 2>&1 &
    timed_pid=$!
    trap 'kill $timed_pid 2>/dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 50); do grep -q serving "$work/timed.out" && break; sleep 0.1; done
    url="$(sed -n 's/^monsterschool-timed: serving //p' "$work/timed.out")"
    [ -n "$url" ] || fail "the time service did not start: $(cat "$work/timed.out")"
    "$bin" save import "$fixtures/grow-save.json" --data-dir "$work/data" >"$work/out" 2>&1 || fail "import failed"
    "$bin" --headless --autoplay --seconds 900 --fixed-dt 0.033 --data-dir "$work/data" --time-url "$url" \
      --time-ca "$work/cert.pem" >"$work/out" 2>&1
    code=$?; [ $code -eq 0 ] || fail "exit code $code"
    ! grep -q "\[ERROR\]" "$work/out" || fail "errors in the log"
    line="$(grep -o 'autoplay: [0-9]* furniture bought.*' "$work/out")"
    [ -n "$line" ] || fail "no growth line in the log"
    n() { sed -n "s/.* \([0-9][0-9]*\) $1.*/\1/p" <<<"$line"; }
    [ "$(sed -n 's/^autoplay: \([0-9]*\) furniture.*/\1/p' <<<"$line")" -ge 3 ] || fail "fewer than 3 pieces bought: $line"
    [ "$(n 'research started')" -ge 1 ] || fail "no research started: $line"
    [ "$(n 'results taken')" -ge 1 ] || fail "no research result taken: $line"
    [ "$(n 'work tasks started')" -ge 1 ] || fail "no work task started: $line"
    [ "$(n 'collected')" -ge 1 ] || fail "no work task collected: $line"
    [ "$(n 'market purchases')" -ge 1 ] || fail "no market purchase: $line"
    "$bin" save summary --data-dir "$work/data" >"$work/summary" 2>&1 || fail "save summary failed"
    cat "$work/summary"
    started=$(sed -n 's/^work tasks started today: //p' "$work/summary")
    [ "${started:-0}" -ge 1 ] || fail "the saves show no work task: $(cat "$work/summary")"
    ;;
  tour)
    # The screens tour from the built-in demo player: one picture per registered screen and the
    # index, all inside the tour's folder; nothing else in the working folder.
    mkdir -p "$work/cwd"; cd "$work/cwd" || fail "no working folder"
    HOME="$work/home" XDG_DATA_HOME="$work/xdg" "$bin" --headless --tour "$work/tour" >"$work/out" 2>&1
    code=$?; [ $code -eq 0 ] || fail "exit code $code"
    ! grep -q "\[ERROR\]" "$work/out" || fail "errors in the log"
    [ -s "$work/tour/index.html" ] || fail "no index.html"
    for shot in 50001-hud 50002-renovation 50003-furniture 50015-market 50015-market-buy 50015-market-library \
                50017-work-running 50017-work-choose 50025-research-running 50025-research-choose 50028-video-confirm; do
      [ -s "$work/tour/$shot.png" ] || fail "no $shot.png"
      grep -q "$shot.png" "$work/tour/index.html" || fail "$shot.png not in the index"
      # A drawn screen compresses to far more than a blank one (a few kilobytes).
      [ "$(stat -c %s "$work/tour/$shot.png")" -gt 40000 ] || fail "$shot.png looks blank"
    done
    n=$(ls "$work/tour"/*.png | wc -l); [ "$n" -eq "$(grep -c '<img' "$work/tour/index.html")" ] || fail "index and pictures differ"
    [ -z "$(ls -A "$work/cwd")" ] || fail "files written outside the tour folder: $(ls -A "$work/cwd")"
    [ ! -e "$work/home" ] && [ ! -e "$work/xdg" ] || fail "files written in the home or data folders"
    ;;
  draw_on_demand)
    # Drawing is a consumer of the simulation: a headless run draws no frame unless a screenshot
    # needs one, and what it draws then is what a run drawing every frame shows.
    start_time_service
    # No ads: the demo provider answers from a worker thread in real time, which no seed fixes.
    run() { "$bin" --headless --autoplay --ads none --seed 7 --seconds 40 --fixed-dt 0.033 --time-url "$url" \
            --time-ca "$work/cert.pem" "$@"; }
    # A school past its tutorial, so that the picture is the room being played. (Panels that have
    # just popped open can differ by a pixel between the two runs: the sprite cache may reuse a
    # picture it rasterised at a slightly different scale during the pop.)
    for d in d0 d1 d2; do
      "$bin" save import "$fixtures/grow-save.json" --data-dir "$work/$d" >"$work/out" 2>&1 || fail "import failed"
    done
    run --data-dir "$work/d0" >"$work/out" 2>&1 || fail "plain run exited $?"
    grep -q "platform: 0 frames drawn" "$work/out" || fail "a run without screenshots drew frames"
    run --data-dir "$work/d1" --screenshot "$work/a.png@30" >"$work/out" 2>&1 || fail "screenshot run exited $?"
    grep -q "platform: 1 frames drawn" "$work/out" || fail "one screenshot should draw one frame"
    run --data-dir "$work/d2" --screenshot "$work/b.png@30" --draw-every-frame >"$work/out" 2>&1 ||
      fail "every-frame run exited $?"
    [ -s "$work/a.png" ] && [ -s "$work/b.png" ] || fail "screenshots missing"
    cmp -s "$work/a.png" "$work/b.png" || fail "the on-demand screenshot differs from the every-frame one"
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "ok: $case_name"
