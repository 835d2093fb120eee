#!/usr/bin/env bash
# How long the program takes to be ready again after one changed spoken text:
# edits one row of a lesson's narration table in the source tree of a build
# folder, times `cmake --build BUILD --target velunto_app` (the table's
# compile, the archive, the links, the generator making the one sound), puts
# the row back and rebuilds (untimed). Prints each run and the median.
#   scripts/measure-rebuild.sh [BUILD_DIR] [RUNS]     (default: build, 5 runs)
# The row is put back on any exit (an error, Ctrl-C); the script refuses to
# start when the table file has changes of its own.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "measure-rebuild: RUNS must be a positive number" >&2; exit 2; }
src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[[ -n $src && -d $src ]] || { echo "measure-rebuild: $build is not a configured build folder" >&2; exit 2; }

# The row: lesson 5 game 1's introduction.
table=Codes/Catalogue/Narration/Lesson05.cpp
row=Game1_Intro.mp3
file=$src/$table
if ! git -C "$src" diff --quiet HEAD -- "$table" 2>/dev/null ||
   [[ -n $(git -C "$src" status --porcelain -- "$table" 2>/dev/null) ]]; then
  echo "measure-rebuild: $table has changes of its own; commit or undo them first" >&2
  exit 1
fi
# The line that ends the row's text: the file's line, or the first after it
# that closes the row.
first=$(grep -n "\"$row\"" "$file" | head -n 1 | cut -d: -f1 || true)
[[ -n $first ]] || { echo "measure-rebuild: no row $row in $table" >&2; exit 1; }
last=$(awk -v from="$first" 'NR >= from && /"},$/ { print NR; exit }' "$file")
[[ -n $last ]] || { echo "measure-rebuild: the row $row in $table does not end in \"}," >&2; exit 1; }

saved=$(mktemp)
cp -p "$file" "$saved"
edited=0
build_quietly() { cmake --build "$build" --target velunto_app >"$build/measure-rebuild.log" 2>&1; }
restore() {
  local rc=$?
  if ! cmp -s "$saved" "$file"; then
    cp "$saved" "$file"
    touch "$file"
  fi
  # A run cut short leaves the edited sound in the volume: build it back.
  if ((edited)); then build_quietly || echo "measure-rebuild: the rebuild after restoring failed" >&2; fi
  rm -f "$saved"
  exit $rc
}
trap restore EXIT
trap 'exit 130' INT TERM

now() { date +%s.%N; }
echo "measure-rebuild: $build, one text of $table ($row), $runs runs"
build_quietly || { echo "measure-rebuild: the build fails before any edit (see $build/measure-rebuild.log)" >&2; exit 1; }
times=()
for ((i = 1; i <= runs; ++i)); do
  sed -i "${last}s/\"},\$/ Let's go!\"},/" "$file"
  cmp -s "$saved" "$file" && { echo "measure-rebuild: the edit changed nothing" >&2; exit 1; }
  edited=1
  start=$(now)
  build_quietly || { echo "measure-rebuild: the edited build failed (see $build/measure-rebuild.log)" >&2; exit 1; }
  end=$(now)
  made=$(grep -o 'sounds [0-9]* made' "$build/measure-rebuild.log" | tail -n 1 || true)
  cp "$saved" "$file"
  touch "$file"
  build_quietly || { echo "measure-rebuild: the build after restoring failed" >&2; exit 1; }
  edited=0
  t=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", e - s }')
  times+=("$t")
  echo "  run $i: $t s (${made:-no generator summary})"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END {
  if (NR % 2) printf "%.2f", v[(NR + 1) / 2]; else printf "%.2f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo "rebuild after one changed text: median $median s of $runs runs"
