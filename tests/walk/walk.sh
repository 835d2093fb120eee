#!/usr/bin/env bash
# Runs a script against the real program headless and compares the content
# paths and markers of its debug log with the expected list.
#   walk.sh VELUNTO SCRIPT EXPECTED
set -euo pipefail
velunto=$1 script=$2 expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$velunto" --headless --script "$script" --log "$work/log.txt" --shots "$work"
grep -E '^(Volume7/|-- )' "$work/log.txt" > "$work/got.txt" || true
if ! diff -u "$expected" "$work/got.txt"; then
  echo "the logged paths differ from $expected"
  exit 1
fi
echo "$(wc -l < "$expected") logged paths as expected"
