#!/usr/bin/env bash
# Makes the self-signed certificate of the local time service, once, under the user's config folder.
set -euo pipefail
dir="${XDG_CONFIG_HOME:-$HOME/.config}/monsterschool"
mkdir -p "$dir"
if [ ! -s "$dir/timed-cert.pem" ] || [ ! -s "$dir/timed-key.pem" ]; then
  openssl req -x509 -newkey rsa:2048 -nodes -days 3650 \
    -subj "/CN=localhost" -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
    -keyout "$dir/timed-key.pem" -out "$dir/timed-cert.pem" >/dev/null 2>&1
  chmod 600 "$dir/timed-key.pem"
  echo "setup: made the local time service certificate in $dir"
fi
