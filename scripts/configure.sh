#!/usr/bin/env bash
# Configures a build folder: scripts/configure.sh BUILD_DIR CMAKE_ARGS...
# A new folder gets the Ninja generator when ninja is installed (a rebuild
# after a small change then spends 0.1 s instead of a second deciding what
# is out of date); a folder configured before keeps the generator it has.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
exec cmake -S "$root" -B "$dir" "${generator[@]}" "$@"
