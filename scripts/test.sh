#!/usr/bin/env bash
# Builds Monster School and runs every test. Usage: scripts/test.sh [build-folder] [extra cmake args...]
# Installs what the build needs first (scripts/setup.sh), so it works on a fresh Debian 12 machine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift || true
"$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -G Ninja "$@"
cmake --build "$build"
cd "$build"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
