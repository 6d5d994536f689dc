#!/usr/bin/env bash
# Runs the real executable the way players and support do and checks exit codes and messages.
# Usage: cli_test.sh <monsterschool binary> <fixtures folder> <case>
set -uo pipefail
bin="$1"; fixtures="$2"; case_name="$3"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "--- output:"; cat "$work/out" 2>/dev/null; exit 1; }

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
  *) fail "unknown case $case_name" ;;
esac
echo "ok: $case_name"
