#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the program;
# arguments are passed on to it (./run.sh --windowed, ./run.sh --start lession5/game1).
# On a machine without a display it runs the built-in demo headless instead.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)"
headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "$headless" = 0 ]; then
  mkdir -p "$root/build/demo"
  echo "No display found: running the built-in demo headless; its screenshots go to $root/build/demo/"
  exec "$root/build/velunto" --demo "$root/build/demo" --log "$root/build/demo/debug.log"
fi
exec "$root/build/velunto" "$@"
