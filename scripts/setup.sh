#!/usr/bin/env bash
# Installs every Debian package Monster School needs to build, test and play.
# Idempotent and non-interactive: apt-get update runs once, only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev openssl
  libspdlog-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fonts-noto-color-emoji
  xvfb xauth
  clang-format
  clang libclang-rt-14-dev
  gnuplot-nox
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  # One line per package here; apt's own progress goes to the log.
  log="${XDG_CACHE_HOME:-$HOME/.cache}/monsterschool/setup-apt.log"
  mkdir -p "$(dirname "$log")"
  : >"$log"
  for p in "${missing[@]}"; do echo "setup: installing $p"; done
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  if ! { $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >>"$log" 2>&1; then
    echo "setup: apt-get could not install the packages above; the last lines of $log:" >&2
    tail -n 15 "$log" >&2
    exit 1
  fi
  echo "setup: installed ${#missing[@]} package(s) (apt's output: $log)"
else
  echo "setup: all packages present"
fi

# The local time service speaks HTTPS with a self-signed certificate made once per machine.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/make-cert.sh"
