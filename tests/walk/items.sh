#!/usr/bin/env bash
# `velunto items` and the script command `items` on the real shell, headless:
# the game's items as JSON, scripts acting on the screen in front, and the
# errors.
#   items.sh VELUNTO
set -uo pipefail
velunto=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
# check FILE PYTHON-EXPRESSION: the expression over the JSON `d` (and the
# dict `items` by path) must hold.
check() {
  python3 - "$1" "$2" <<'PY'
import json, sys
try:
    d = json.load(open(sys.argv[1]))
except Exception as e:
    sys.exit(f"not JSON: {e}")
items = {e["path"]: e for e in d["items"]}
if not eval("(" + sys.argv[2] + ")"):
    sys.exit("does not hold: " + sys.argv[2])
PY
}

# The game's standard buttons with their boxes, once it has started.
"$velunto" items lession5/game1 > "$work/game1.json" 2> "$work/err.txt"
code=$?
if [ $code -ne 0 ]; then
  fail "items lession5/game1 exited $code: $(cat "$work/err.txt")"
elif ! out=$(check "$work/game1.json" \
    'd["class"] == "lession5/game1" and items["btnReturn"]["visible"]
     and items["btnReturn"]["bounds"]["w"] >= 64 and items["btnReturn"]["bounds"]["h"] >= 64
     and items["btn0"]["frame"] == 1 and items["btn0"]["frames"] == 2' 2>&1); then
  fail "items lession5/game1: $out"
else
  echo "ok: items lession5/game1"
fi

# A movie by itself, taken from the application folder.
if ! "$velunto" items --movie Volume7/lession12/caidan.vmv > "$work/caidan.json" 2> "$work/err.txt"; then
  fail "items --movie: $(cat "$work/err.txt")"
elif ! out=$(check "$work/caidan.json" 'd["kind"] == "caidan" and items["a1"]["visible"] and "container/host" in items' 2>&1); then
  fail "items --movie: $out"
else
  echo "ok: items --movie"
fi

# A script on the game: its own btn0 and Return button take the clicks (the
# menu's and the home screen's items lie behind the game).
cat > "$work/game.script" <<'EOF'
click @btn0
wait 2
items clicked.json
click @btnReturn
wait 6
items returned.json
quit
EOF
"$velunto" --headless --start lession5/game1 --script "$work/game.script" --shots "$work/shots" 2> "$work/err.txt"
code=$?
if [ $code -ne 0 ]; then
  fail "the game script exited $code: $(cat "$work/err.txt")"
elif ! out=$(check "$work/shots/clicked.json" 'd["class"] == "lession5/game1" and items["btn0"]["frame"] == 2' 2>&1); then
  fail "click @btn0: $out"
elif ! out=$(check "$work/shots/returned.json" 'd["kind"] == "caidan" and not items["container"]["visible"]' 2>&1); then
  fail "click @btnReturn did not bring the menu back: $out"
else
  echo "ok: click @btn0 and @btnReturn act on the game"
fi

# A home screen tile under the game: the script fails and says why.
printf 'click @btn5\nquit\n' > "$work/under.script"
"$velunto" --headless --start lession5/game1 --script "$work/under.script" 2> "$work/err.txt"
code=$?
if [ $code -ne 1 ] || ! grep -q "^script line 1: 'btn5' lies under the screen lession5/game1 at " "$work/err.txt"; then
  fail "a covered target: exit $code, stderr: $(cat "$work/err.txt")"
else
  echo "ok: a covered target fails"
fi

# What cannot be shown: a non-zero exit and one line on standard error.
for args in "items lession29/game1" "items lession5/menu" "items --movie $work/none.vmv"; do
  # shellcheck disable=SC2086
  "$velunto" $args > "$work/out.txt" 2> "$work/err.txt"
  code=$?
  if [ $code -eq 0 ] || [ "$(wc -l < "$work/err.txt")" -ne 1 ] || [ -s "$work/out.txt" ]; then
    fail "$args: exit $code, stderr: $(cat "$work/err.txt")"
  else
    echo "ok: $args refused: $(cat "$work/err.txt")"
  fi
done
exit $failed
