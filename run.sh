#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the program;
# arguments are passed on to it (./run.sh --headless --script s.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)"
exec "$root/build/velunto" "$@"
