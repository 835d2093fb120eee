#!/usr/bin/env bash
# Builds the movie reader's fuzz target with clang in its own tree and runs
# it for a while on the generated movies as seeds.
#   tests/fuzz/run.sh BUILD_DIR SECONDS [SEED_BUILD_DIR]
# Exits non-zero when the target crashes, leaks or hangs; the input that did
# it is left in BUILD_DIR/artifacts.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=$1 seconds=$2 seeds_from=${3:-$root/build}
mkdir -p "$dir"
if ! cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUNTO_SANITIZE=ON -DVELUNTO_FUZZ=ON -DVELUNTO_BENCH=OFF \
    >"$dir/configure.log" 2>&1 ||
   ! cmake --build "$dir" -j"$(nproc)" --target movie_reader_fuzz >"$dir/build.log" 2>&1; then
  tail -n 30 "$dir/configure.log" "$dir/build.log" 2>/dev/null
  echo "fuzz: building the target failed"
  exit 1
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
# The seeds: every generated movie.
rm -rf "$dir/seeds" && mkdir -p "$dir/seeds" "$dir/corpus" "$dir/artifacts"
find "$seeds_from/Index.vmv" "$seeds_from/Volume7" -name '*.vmv' 2>/dev/null |
  while read -r f; do cp "$f" "$dir/seeds/$(echo "${f#"$seeds_from"/}" | tr / _)"; done
fuzz=("$dir/movie_reader_fuzz" -rss_limit_mb=2048 -timeout=10 -dict="$root/tests/fuzz/movie.dict"
      -artifact_prefix="$dir/artifacts/")
# Two processes: the first pass over the seeds runs in them too, so the time
# limit holds for all of it.
"${fuzz[@]}" -fork=2 -max_total_time="$seconds" "$dir/corpus" "$dir/seeds" >"$dir/fuzz.log" 2>&1
rc=$?
grep -E "^#[0-9]+: cov" "$dir/fuzz.log" | tail -n 1
if ((rc)); then
  grep -E "ERROR|SUMMARY|Test unit written" "$dir/fuzz.log" | head -20
  echo "fuzz: the movie reader failed (full output: $dir/fuzz.log)"
fi
exit $rc
