#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; then builds a second
# tree under AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer
# on) and runs every test there too. Exits non-zero on any failure.
set -uo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh" || exit 1

failed=0

# build_and_test NAME BUILD_DIR CMAKE_ARGS...
build_and_test() {
  local name=$1 dir=$2
  shift 2
  echo "== $name: building in $dir"
  mkdir -p "$dir"
  if ! "$root/scripts/configure.sh" "$dir" "$@" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log"
    echo "== $name: configuring failed"
    failed=1
    return
  fi
  if ! cmake --build "$dir" -j"$jobs" >"$dir/build.log" 2>&1; then
    grep -E "error|Error" "$dir/build.log" | head -50
    echo "== $name: the build failed (full output: $dir/build.log)"
    failed=1
    return
  fi
  echo "== $name: testing"
  local log="$dir/ctest.log"
  local ok=1
  ctest --test-dir "$dir" -j"$jobs" --timeout 900 --output-on-failure >"$log" 2>&1 || ok=0
  # ctest's summary: the pass count, the failed tests and the total time.
  if grep -q "tests passed" "$log"; then
    sed -n '/tests passed/,$p' "$log"
  else
    tail -n 30 "$log"
  fi
  if ((!ok)); then
    echo "== $name: tests failed (full output: $log)"
    failed=1
  fi
}

build_and_test "plain" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build_and_test "sanitize" "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVELUNTO_SANITIZE=ON -DVELUNTO_BENCH=OFF

# A minute of fuzzing the movie reader, seeded with the generated movies
# (clang with libFuzzer, in a tree of its own).
if [[ -f "$(clang++ --print-runtime-dir 2>/dev/null)/libclang_rt.fuzzer-x86_64.a" ]]; then
  echo "== fuzz: the movie reader for 60 s"
  "$root/tests/fuzz/run.sh" "$root/build-fuzz" 60 "$root/build" || failed=1
fi

if ((failed)); then
  echo "== FAILED"
  exit 1
fi
echo "== all tests passed"
