#!/bin/bash
# Runs the program headless on a small movie with a script and checks its
# screenshots, its log file and its exit status; then checks that bad
# scripts fail with their line numbers.
#
#   headless_smoke.sh PROGRAM DATA_DIR
#
# PROGRAM is the test build of the program (velunto_test_program): the movie's
# squares are of its toggle class.
set -u
PROGRAM=${1:?program}
DATA=${2:?data folder}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$WORK/err" ] && sed 's/^/  stderr: /' "$WORK/err"
  exit 1
}
# pixel FILE X Y -> "R,G,B"
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

"$PROGRAM" --headless --movie "$DATA/toggle.vmv" --script "$DATA/steps.txt" --shots "$WORK/shots" \
  --log "$WORK/run.log" 2>"$WORK/err"
status=$?
[ "$status" = 0 ] || fail "exit status $status"
grep -qx "toggled" "$WORK/run.log" || fail "no marker line in the log file"

if command -v convert >/dev/null 2>&1; then
  RED=255,0,0
  GREEN=0,255,0
  # (70, 70) is the square at the root, (230, 70) the one in the panel.
  for check in "start 70 70 $RED" "start 230 70 $RED" "one 70 70 $RED" "one 230 70 $GREEN" \
               "two 70 70 $GREEN" "two 230 70 $RED" "two 160 150 255,255,255"; do
    set -- $check
    [ -f "$WORK/shots/$1.png" ] || fail "no screenshot $1.png"
    got=$(pixel "$WORK/shots/$1.png" "$2" "$3")
    [ "$got" = "$4" ] || fail "$1.png: pixel ($2, $3) is $got, expected $4"
  done
else
  for f in start one two; do [ -s "$WORK/shots/$f.png" ] || fail "no screenshot $f.png"; done
fi

# A script that does not parse, and one whose target is missing when it runs.
printf 'wait 1\n\nclick 10\n' >"$WORK/bad.txt"
"$PROGRAM" --headless --movie "$DATA/toggle.vmv" --script "$WORK/bad.txt" 2>"$WORK/err"
status=$?
[ "$status" = 2 ] || fail "a script that does not parse: exit status $status, expected 2"
grep -q "bad.txt:3:" "$WORK/err" || fail "the parse error does not name line 3"

printf 'wait 1\nclick @toggle\nclick @panel/nothing\nquit\n' >"$WORK/missing.txt"
"$PROGRAM" --headless --movie "$DATA/toggle.vmv" --script "$WORK/missing.txt" 2>"$WORK/err"
status=$?
[ "$status" = 1 ] || fail "a missing target: exit status $status, expected 1"
grep -q "script line 3: no visible item 'panel/nothing'" "$WORK/err" || fail "the missing target is not reported with line 3"

"$PROGRAM" --headless --movie "$WORK/none.vmv" 2>"$WORK/err"
status=$?
[ "$status" = 1 ] || fail "a missing movie: exit status $status, expected 1"
echo "PASS"
