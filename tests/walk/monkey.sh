#!/usr/bin/env bash
# A restless child: hundreds of random presses, drags and clicks all over the
# stage, starting from several screens. The program must neither crash nor
# fail a command (a sanitizer build aborts on any memory error). Every screen
# of the volume gets its own random play, with the copying mechanics' rules
# checked after each step, in monkey_test (Monkey_test.cpp).
#   monkey.sh VELUNTO
set -uo pipefail
velunto=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# MONKEY_KEEP=1 keeps the work folder (scripts, log) for a look afterwards.
[ -n "${MONKEY_KEEP:-}" ] && trap - EXIT && echo "kept $work"
RANDOM=7
failed=0
# Where the buttons of the home screen, the menus and the screens lie, so that
# half of the touches land on something.
hot=(74,74 1206,74 74,360 1206,360 74,642 1206,642 640,565 510,640 770,640
     180,520 486,520 792,520 1098,520 166,232 482,232 798,232 1114,232 324,441 640,441 956,441)
for start in "" lession5/caidan lession12/game3 lession28/tanmi1 lession3/baobao; do
  script="$work/monkey.script"
  : > "$script"
  for ((i = 0; i < 300; i++)); do
    if ((RANDOM % 2)); then
      spot=${hot[$((RANDOM % ${#hot[@]}))]}
      x=${spot%,*} y=${spot#*,}
    else
      x=$((RANDOM % 1280)) y=$((RANDOM % 720))
    fi
    case $((RANDOM % 6)) in
      0) echo "press $x $y" >> "$script"; echo "move $(((x + RANDOM % 200) % 1280)) $(((y + RANDOM % 200) % 720))" >> "$script"
         echo "release $(((x + 50) % 1280)) $y" >> "$script" ;;
      1) echo "wait $((RANDOM % 30))" >> "$script" ;;
      *) echo "click $x $y" >> "$script" ;;
    esac
  done
  echo quit >> "$script"
  args=(--headless --script "$script" --log "$work/log.txt" --shots "$work")
  [ -n "$start" ] && args+=(--start "$start")
  if "$velunto" "${args[@]}" > "$work/out.txt" 2>&1; then
    echo "ok: ${start:-home}: $(wc -l < "$work/log.txt") log lines"
  else
    echo "FAIL: ${start:-home}: exit $?"
    tail -n 30 "$work/out.txt"
    failed=1
  fi
done
exit $failed
