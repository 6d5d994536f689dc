#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the repository's .clang-format (formatting is
# committed, not argued). Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! out=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
  grep -o '^[^:]*\.\(cpp\|h\)' <<<"$out" | sort -u | sed 's/^/not formatted: /'
  echo "run scripts/check-format.sh --fix"
  exit 1
fi
