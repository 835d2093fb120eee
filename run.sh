#!/usr/bin/env bash
# Installs what is missing, builds the program and its content into build/
# (not the tests and benchmarks: ./test.sh builds those) and starts it;
# arguments are passed on to it (./run.sh --windowed, ./run.sh --start lession5/game1).
# On a machine without a display it runs the built-in demo headless instead.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build
"$root/scripts/install-deps.sh"
mkdir -p "$build"
log=$build/run-build.log
if [ -f "$build/velunto" ]; then
  echo "Building velunto…"
else
  echo "Building velunto… (the first build takes a few minutes)"
fi
if ! { "$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" -j"$(nproc)" --target velunto_app; } >"$log" 2>&1; then
  grep -E "error|Error" "$log" | head -20 || true
  echo "The build failed; its whole output is in $log"
  exit 1
fi
headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "$headless" = 0 ]; then
  mkdir -p "$build/demo"
  echo "No display found: running the built-in demo headless; its screenshots go to $build/demo/"
  exec "$build/velunto" --demo "$build/demo" --log "$build/demo/debug.log"
fi
echo "Starting velunto"
exec "$build/velunto" "$@"
