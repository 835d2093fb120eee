#!/bin/sh
# The teacher's guide as a reader gets it: the program writes it into a
# temporary folder; every link, anchor and picture resolves and nothing
# leaves the folder (check_links.py); then every page opens in headless
# Chromium without a console message, and the first page is screenshot.
#
#   guide_test.sh VELUNTO [SHOT.png]
#
# SHOT.png, when given, receives the screenshot of the first page (the
# README's picture is made so); otherwise it stays in the temporary folder.
# Exits 77 (skipped) when Chromium is not installed.
set -eu
velunto=$1
shot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
guide=$work/guide

if ! "$velunto" guide "$guide" >"$work/guide.log" 2>&1; then
  cat "$work/guide.log"
  echo "guide_test: velunto guide failed"
  exit 1
fi
cat "$work/guide.log"
python3 "$here/check_links.py" "$guide"

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "guide_test: SKIP the browser half: chromium is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
# A profile of its own, no sandbox (CI runs as root), no GPU.
run_browser() {
  timeout 60 "$browser" --headless=new --no-sandbox --disable-gpu --no-first-run --hide-scrollbars \
    --user-data-dir="$work/profile" --enable-logging=stderr --v=0 "$@"
}

faults=0
pages=0
for page in "$guide"/*.html; do
  name=$(basename "$page")
  pages=$((pages + 1))
  if ! run_browser --dump-dom "file://$page" >"$work/dom.html" 2>"$work/stderr.txt"; then
    echo "$name: chromium failed"
    sed 's/^/  /' "$work/stderr.txt"
    faults=$((faults + 1))
    continue
  fi
  # Console messages of the page (errors, warnings, logs) come as CONSOLE lines.
  if grep -q ':CONSOLE' "$work/stderr.txt"; then
    echo "$name: console messages:"
    grep ':CONSOLE' "$work/stderr.txt" | sed 's/^/  /'
    faults=$((faults + 1))
  fi
  # The page was read to its end: its heading and the closing tag are in the DOM.
  title=$(sed -n 's:.*<h1>\(.*\)</h1>.*:\1:p' "$page" | head -n 1)
  if ! grep -qF "$title" "$work/dom.html" || ! grep -q '</html>' "$work/dom.html"; then
    echo "$name: the browser's DOM lacks the page's heading or end"
    faults=$((faults + 1))
  fi
done

run_browser --screenshot="$work/first-page.png" --window-size=1000,1300 "file://$guide/index.html" \
  >/dev/null 2>"$work/stderr.txt" || true
if [ ! -s "$work/first-page.png" ]; then
  echo "index.html: no screenshot"
  sed 's/^/  /' "$work/stderr.txt"
  faults=$((faults + 1))
elif [ -n "$shot" ]; then
  cp "$work/first-page.png" "$shot"
fi

echo "guide_test: $pages pages opened in $(basename "$browser"), $faults faults"
[ "$faults" -eq 0 ]
