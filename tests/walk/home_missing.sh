#!/bin/bash
# A home movie that is missing or cannot be read ends the program at once:
# status 1 and one line on standard error naming the file and how to make
# the content, before anything is shown.
#
#   home_missing.sh PROGRAM [--headless]
set -u
PROGRAM=${1:?program}
MODE=${2:-}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$WORK/missing" "$WORK/broken" "$WORK/empty"
printf '{"format": "velunto-movie", "version": 1, "kinds": ' >"$WORK/broken/Index.vmv"
: >"$WORK/empty/Index.vmv"
for dir in missing broken empty; do
  # shellcheck disable=SC2086
  timeout 10 "$PROGRAM" $MODE --content "$WORK/$dir" --log "$WORK/$dir.log" >"$WORK/out" 2>"$WORK/err"
  status=$?
  [ "$status" = 1 ] || fail "$dir home movie: exit status $status, expected 1"
  [ "$(wc -l <"$WORK/err")" = 1 ] || fail "$dir home movie: not one line on standard error:$(printf '\n'; cat "$WORK/err")"
  grep -qF "$WORK/$dir/Index.vmv" "$WORK/err" || fail "$dir home movie: the message does not name the file: $(cat "$WORK/err")"
  grep -qF "./run.sh" "$WORK/err" || fail "$dir home movie: the message does not say how to make the content: $(cat "$WORK/err")"
  [ -s "$WORK/out" ] && fail "$dir home movie: something on standard output"
  if grep -q "^desktop:" "$WORK/$dir.log"; then fail "$dir home movie: a window was opened first"; fi
  echo "ok: $dir home movie: $(cat "$WORK/err")"
done
echo "PASS"
