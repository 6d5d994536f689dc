#!/usr/bin/env bash
# Fails on an include that points against the documented direction (docs/architecture.md,
# "Include direction"): game -> framework -> engine between layers, and inside engine/ and game/
# from a folder only to its own level or below. A folder missing from the tables below fails too,
# so a new one gets its place on purpose.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Levels, lowest first. A folder may include its own level and the levels below it.
engine_levels="math=0 core=1 net=2 path=2 audio=2 tween=2 render=2 anim=3 input=3 ui=4 app=5 platform=6"
game_levels="config=0 event=0 audio=0 userdata=1 room=2 ui=2 ads=2 sdk=2 tour=2 guide=3 autoplay=3 gallery=3 launch=3 main=4"

grep -rnE --include='*.h' --include='*.cpp' '^#include "(engine|framework|game)/' engine framework game |
  awk -v E="$engine_levels" -v G="$game_levels" '
    BEGIN {
      layer["engine"] = 0; layer["framework"] = 1; layer["game"] = 2
      n = split(E, a, " "); for (i = 1; i <= n; i++) { split(a[i], kv, "="); lv["engine", kv[1]] = kv[2] }
      n = split(G, a, " "); for (i = 1; i <= n; i++) { split(a[i], kv, "="); lv["game", kv[1]] = kv[2] }
      bad = 0
    }
    {
      # file:line:#include "target"
      split($0, parts, ":"); file = parts[1]; line = parts[2]
      match($0, /#include "[^"]+"/); target = substr($0, RSTART + 10, RLENGTH - 11)
      split(file, f, "/"); split(target, t, "/")
      if (layer[t[1]] > layer[f[1]]) {
        printf "%s:%s: includes %s (%s may not depend on %s)\n", file, line, target, f[1], t[1]; bad = 1; next
      }
      if (f[1] != t[1] || f[1] == "framework") next
      if (f[2] == t[2]) next
      if (!((f[1], f[2]) in lv)) { printf "%s: folder %s/%s has no level in scripts/check-includes.sh\n", file, f[1], f[2]; bad = 1; next }
      if (!((t[1], t[2]) in lv)) { printf "%s:%s: includes %s, folder %s/%s has no level\n", file, line, target, t[1], t[2]; bad = 1; next }
      if (lv[t[1], t[2]] > lv[f[1], f[2]]) {
        printf "%s:%s: includes %s (%s/%s, level %d, may not depend on %s/%s, level %d)\n", file, line, target, f[1], f[2], lv[f[1], f[2]], t[1], t[2], lv[t[1], t[2]]
        bad = 1
      }
    }
    END { exit bad }
  ' && echo "includes: every include follows the documented direction"
