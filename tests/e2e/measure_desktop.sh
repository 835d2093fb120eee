#!/bin/bash
# Measures the desktop window under Xvfb and prints the figures (not a test;
# CTest does not run it):
#   - time from process start to the first presented frame (median of 5 runs),
#   - CPU use of a still screen over 10 s,
#   - CPU use while one tile moves on every displayed frame for 10 s, as
#     under a drag (a timeline moves it, so no code is needed), with the
#     mouse moving over the window at 50 events a second.
# The screen is a 1280x720 stage of 300 rounded tiles and 100 number labels,
# shown full screen on a 1920x1080 display (scale 1.5).
#
#   measure_desktop.sh PROGRAM
set -u
PROGRAM=${1:?program}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 1; }
done
WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill -KILL "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill -TERM "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# ---- the movies: still.vmv, and moving.vmv where the tile moves
movie() {
  echo '{"format": "velunto-movie", "version": 1, "width": 1280, "height": 720, "fps": 24,'
  echo ' "background": "#F0F0E0", "top": "main", "kinds": {'
  echo '  "main": {"type": "clip", "children": ['
  id=0
  for row in $(seq 0 14); do
    for col in $(seq 0 19); do
      id=$((id + 1))
      echo "    {\"id\": $id, \"kind\": \"tile\", \"keys\": [{\"frame\": 1, \"x\": $((col * 64 + 2)), \"y\": $((row * 48 + 2))}]},"
    done
  done
  for i in $(seq 0 99); do
    id=$((id + 1))
    echo "    {\"id\": $id, \"kind\": \"label\", \"keys\": [{\"frame\": 1, \"x\": $(((i % 20) * 64 + 2)), \"y\": $(((i / 20) * 144 + 2))}]},"
  done
  echo '    {"id": 1000, "kind": "mover", "name": "mover", "keys": [{"frame": 1, "x": 440, "y": 300}]}'
  echo '  ]},'
  echo '  "tile": {"type": "shape", "graphics": [{"op": "lineStyle", "thickness": 2, "color": "#996600"},'
  echo '    {"op": "beginFill", "color": "#FFCC33"}, {"op": "drawRoundRect", "x": 0, "y": 0, "w": 60, "h": 44, "radius": 8},'
  echo '    {"op": "endFill"}]},'
  echo '  "label": {"type": "text", "text": "37", "size": 24, "align": "center", "width": 60, "height": 44},'
  echo '  "square": {"type": "shape", "graphics": [{"op": "beginFill", "color": "#3366CC"},'
  echo '    {"op": "drawRoundRect", "x": 0, "y": 0, "w": 80, "h": 80, "radius": 10}, {"op": "endFill"}]},'
  echo '  "piece": {"type": "clip", "children": [{"id": 1, "kind": "square"},'
  echo '    {"id": 2, "kind": "label", "keys": [{"frame": 1, "x": 10, "y": 18}]}]},'
  if [ "$1" = moving ]; then
    echo '  "mover": {"type": "clip", "frames": 48, "children": [{"id": 1, "kind": "piece", "from": 1, "to": 48, "keys": ['
    echo '    {"frame": 1, "x": 0, "y": 0, "tween": true}, {"frame": 24, "x": 400, "y": 30, "tween": true},'
    echo '    {"frame": 48, "x": 0, "y": 0}]}]}'
  else
    echo '  "mover": {"type": "clip", "children": [{"id": 1, "kind": "piece"}]}'
  fi
  echo '}}'
}
movie still >"$WORK/still.vmv"
movie moving >"$WORK/moving.vmv"

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 10 DISPLAY_NUM <&3 || { echo "Xvfb did not start"; exit 1; }
exec 3<&-
export DISPLAY=":$DISPLAY_NUM"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
HZ=$(getconf CLK_TCK)

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
start() {  # NAME MOVIE
  "$PROGRAM" --movie "$WORK/$2.vmv" --log "$WORK/log$1" >"$WORK/out$1" 2>&1 &
  APP_PID=$!
  for _ in $(seq 100); do grep -q "first frame" "$WORK/log$1" 2>/dev/null && return 0; sleep 0.1; done
  echo "no first frame"; cat "$WORK/out$1"; exit 1
}
stop() {
  kill -TERM "$APP_PID"
  wait "$APP_PID"
  APP_PID=""
}

# ---- start-up
firsts=()
for run in 1 2 3 4 5; do
  start "start$run" still
  firsts+=("$(sed -n 's/.*first frame presented \([0-9]*\) ms.*/\1/p' "$WORK/logstart$run")")
  stop
done
median=$(printf '%s\n' "${firsts[@]}" | sort -n | sed -n 3p)
echo "first presented frame after start: median ${median} ms (runs: ${firsts[*]})"
grep "desktop: .*window" "$WORK/logstart1"

# ---- a still screen
start idle still
sleep 2
a=$(ticks "$APP_PID"); x=$(ticks "$XVFB_PID")
sleep 10
b=$(ticks "$APP_PID"); y=$(ticks "$XVFB_PID")
stop
echo "still screen, 10 s: program $(awk "BEGIN {printf \"%.1f\", ($b - $a) * 100 / $HZ / 10}")% of one core," \
     "X server $(awk "BEGIN {printf \"%.1f\", ($y - $x) * 100 / $HZ / 10}")%"
tail -1 "$WORK/logidle"

# ---- one tile moving
start drag moving
sleep 2
moves=""
for i in $(seq 0 499); do
  # Back and forth over 400 stage units, 50 moves a second.
  step=$((i % 100)); [ $step -ge 50 ] && step=$((100 - step))
  moves="$moves mousemove $((960 - 300 + step * 12)) $((510 + (step % 10) * 6)) sleep 0.02"
done
a=$(ticks "$APP_PID"); x=$(ticks "$XVFB_PID"); t0=$(date +%s.%N)
# shellcheck disable=SC2086
xdotool $moves
b=$(ticks "$APP_PID"); y=$(ticks "$XVFB_PID"); t1=$(date +%s.%N)
stop
secs=$(awk "BEGIN {print $t1 - $t0}")
echo "one tile moving, $(printf %.1f "$secs") s: program $(awk "BEGIN {printf \"%.1f\", ($b - $a) * 100 / $HZ / $secs}")% of one core," \
     "X server $(awk "BEGIN {printf \"%.1f\", ($y - $x) * 100 / $HZ / $secs}")%"
tail -1 "$WORK/logdrag"
