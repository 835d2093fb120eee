#!/usr/bin/env bash
# --start opens a screen through the shell's own steps: for each case the
# debug log ends with the screen's movie and the "start:" line; paths that name
# no screen of the volume exit with status 2.
#   start.sh VELUNTO
set -uo pipefail
velunto=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 40\nquit\n' > "$work/wait.script"
failed=0
# path | the last movie it loads
while IFS='|' read -r path movie; do
  "$velunto" --headless --start "$path" --script "$work/wait.script" --log "$work/log.txt" > "$work/out.txt" 2>&1
  code=$?
  last_movie=$(grep -E '\.vmv$' "$work/log.txt" | tail -n 1)
  if [ $code -ne 0 ] || [ "$last_movie" != "$movie" ] || ! grep -qx "start: $path" "$work/log.txt"; then
    echo "FAIL: --start $path: exit $code, last movie '$last_movie' (expected '$movie')"
    failed=1
  else
    echo "ok: --start $path"
  fi
done <<'CASES'
lession1/caidan|Volume7/lession1/caidan.vmv
lession3/qingjing|Volume7/lession3/qingjing.vmv
lession12/tanmi2|Volume7/lession12/tanmi2.vmv
lession14/game8|Volume7/lession14/game8.vmv
lession28/baobao|Volume7/lession28/baobao.vmv
CASES
for bad in lession29/game1 lession1/game9 lession5/menu; do
  "$velunto" --headless --start "$bad" --script "$work/wait.script" > "$work/out.txt" 2>&1
  code=$?
  if [ $code -ne 2 ]; then
    echo "FAIL: --start $bad exited $code, expected 2"
    failed=1
  else
    echo "ok: --start $bad refused"
  fi
done
exit $failed
