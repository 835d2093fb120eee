#!/bin/bash
# End-to-end test of the desktop backend under a real X server: starts the
# program full screen on a private Xvfb display with a small movie, reads the
# screen's pixels, clicks with xdotool and checks that the window changed.
#
#   desktop_e2e.sh PROGRAM MOVIE [KEEP_LOADED_LIBRARY [KIOSK_PROGRAM [CLOSE_WINDOW]]]
#
# PROGRAM is the test build of the program (velunto_test_program), which
# binds the movie's toggle class. The movie (tests/e2e/data/toggle.vmv) is a
# 480x360 stage, grey, with a 200x200 red square at (40, 40) whose clicks
# toggle it to green and back. On
# the 1280x720 screen the stage is scaled by 2 and centred: bars of 160 pixels
# left and right, the square at screen (240..640, 80..480).
#
# KIOSK_PROGRAM (e2e_kiosk_program) is the desktop backend alone with its
# kiosk, cursor and sound options; CLOSE_WINDOW (e2e_close_window) asks a
# window to close as a window manager's close button does.
#
# Exit status: 0 passed, 1 failed, 77 skipped (no X server to test with).
set -u

PROGRAM=${1:?program}
MOVIE=${2:?movie}
KEEP_LOADED=${3:-}
KIOSK_PROGRAM=${4:-}
CLOSE_WINDOW=${5:-}
HERE=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (./test.sh installs xvfb, xdotool and imagemagick)"
    exit 77
  fi
done

WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill -KILL "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill -TERM "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  if [ -f "$WORK/app.log" ]; then
    echo "--- program output"
    cat "$WORK/app.log"
  fi
  exit 1
}

# A private display: Xvfb picks a free number and writes it to the pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
if ! read -r -t 10 DISPLAY_NUM <&3; then
  cat "$WORK/xvfb.log"
  fail "Xvfb did not start"
fi
exec 3<&-
export DISPLAY=":$DISPLAY_NUM"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
echo "Xvfb on $DISPLAY: $(xdotool getdisplaygeometry)"

# Pixel of the screen as "R,G,B".
shot=0
pixel() {
  shot=$((shot + 1))
  import -window root "$WORK/screen$shot.png" 2>/dev/null || return 1
  convert "$WORK/screen$shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# Waits up to $3 seconds for pixel ($1, $2) to become colour $4.
wait_pixel() {
  local x=$1 y=$2 limit=$3 want=$4 got=""
  local end=$((SECONDS + limit))
  while [ $SECONDS -le $end ]; do
    got=$(pixel "$x" "$y")
    [ "$got" = "$want" ] && return 0
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended early"
    sleep 0.2
  done
  echo "pixel ($x, $y) is $got, expected $want"
  return 1
}

RED=255,0,0
GREEN=0,255,0
GREY=128,128,128
BLACK=0,0,0

# A sanitizer build: leaks are checked at exit, with the system libraries'
# own one-time allocations set aside (keep_loaded.c, lsan.supp).
PRELOAD=""
ASAN_LIB=$(ldd "$PROGRAM" 2>/dev/null | awk '/libasan/ {print $3}')
if [ -n "$ASAN_LIB" ] && [ -n "$KEEP_LOADED" ]; then
  PRELOAD="$ASAN_LIB $KEEP_LOADED"
  export LSAN_OPTIONS="suppressions=$HERE/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  echo "sanitizer build: leak check with $HERE/lsan.supp"
fi

# Starts the program in the background with these arguments. Programs
# started in the background of a script ignore SIGINT; this one gets the
# default back, as it has when started from a terminal.
launch() {
  LD_PRELOAD="$PRELOAD" env --default-signal=INT "$PROGRAM" "$@" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
}

# One run of the program, checked from start to the signal that ends it
# (TERM or INT).
run() {
local signal=$1
# Before the program runs the screen is black: the checks below can only
# pass if the window really shows the stage.
[ "$(pixel 440 280)" = "$BLACK" ] || fail "the screen is not black before the program starts"

launch --movie "$MOVIE" --log "$WORK/debug.log"

wait_pixel 440 280 20 "$RED" || fail "the window did not show the red square"
# Without a graphics device OpenGL is never loaded (unless a renderer is asked for).
if [ ! -e /dev/dri ] && [ -z "${SDL_RENDER_DRIVER:-}" ] &&
   grep -qE 'libGLX|libGL\.so|libLLVM|_dri\.so|libgallium' "/proc/$APP_PID/maps"; then
  fail "OpenGL libraries are loaded on a machine without a graphics device: $(grep -oE '[^/]*(GL|LLVM|dri|gallium)[^/]*$' "/proc/$APP_PID/maps" | sort -u | tr '\n' ' ')"
fi
# The stage scaled by 2 and centred, with black bars.
for check in "250 90 $RED" "630 470 $RED" "230 280 $GREY" "440 490 $GREY" "960 600 $GREY" "1100 700 $GREY" \
             "80 360 $BLACK" "1200 360 $BLACK" "159 10 $BLACK" "1121 710 $BLACK"; do
  set -- $check
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "pixel ($1, $2) is $got before the click, expected $3"
done
echo "ok: the window shows the stage scaled to fit, with bars"

xdotool mousemove 440 280 click 1
wait_pixel 440 280 5 "$GREEN" || fail "the click did not turn the square green"
[ "$(pixel 960 600)" = "$GREY" ] || fail "the background changed with the click"
echo "ok: a click turned the square green"

# A click on the bars or the background changes nothing.
xdotool mousemove 80 360 click 1 mousemove 960 600 click 1
sleep 0.5
[ "$(pixel 440 280)" = "$GREEN" ] || fail "a click outside the square changed it"

xdotool mousemove 600 450 click 1
wait_pixel 440 280 5 "$RED" || fail "the second click did not turn the square red again"
echo "ok: a second click turned it back"

# Escape does not quit; the signal quits cleanly with status 0.
xdotool key Escape
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "Escape ended the program"
kill -"$signal" "$APP_PID"
status=""
for _ in $(seq 100); do
  if ! kill -0 "$APP_PID" 2>/dev/null; then
    wait "$APP_PID"
    status=$?
    break
  fi
  sleep 0.1
done
[ -n "$status" ] || fail "the program did not end within 10 s of SIG$signal"
APP_PID=""
[ "$status" = 0 ] || fail "the program ended with status $status after SIG$signal"
echo "ok: Escape ignored, SIG$signal quit with status 0"

grep "^desktop:" "$WORK/debug.log"
}

echo "-- the renderer the program picks"
run TERM
# Without a graphics card the program draws into the window surface; the
# texture path that a graphics card gets is checked here too.
if grep -q "window surface" "$WORK/debug.log"; then
  echo "-- the OpenGL texture path (SDL_RENDER_DRIVER=opengl)"
  SDL_RENDER_DRIVER=opengl run INT
  grep -q "opengl renderer" "$WORK/debug.log" || fail "SDL_RENDER_DRIVER=opengl did not give the opengl renderer"
fi

# A window instead of full screen: the 480x360 stage at its own size in the
# middle of the screen (the window at 400, 180); then the window is made
# 960x360, which shows the stage at the same scale with bars left and right
# (the stage at screen 640..1120 x 180..540).
echo "-- a window, resized"
launch --windowed --movie "$MOVIE" --log "$WORK/debug.log"
wait_pixel 540 320 20 "$RED" || fail "the window did not show the red square"
[ "$(pixel 300 320)" = "$BLACK" ] || fail "the window is larger than the stage"
[ "$(pixel 800 500)" = "$GREY" ] || fail "the window does not show the stage's background"
xdotool mousemove 540 320 click 1
wait_pixel 540 320 5 "$GREEN" || fail "a click in the window did not turn the square green"
window=$(xdotool search --name '^Velunto$' | head -1)
[ -n "$window" ] || fail "no window named Velunto"
xdotool windowsize "$window" 960 360
wait_pixel 780 320 5 "$GREEN" || fail "the resized window does not show the stage in its middle"
[ "$(pixel 500 320)" = "$BLACK" ] || fail "the resized window has no bar on the left"
[ "$(pixel 1100 500)" = "$GREY" ] || fail "the resized window does not show the stage's right part"
xdotool mousemove 780 320 click 1
wait_pixel 780 320 5 "$RED" || fail "a click in the resized window missed the square"
kill -TERM "$APP_PID"
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" = 0 ] || fail "the windowed run ended with status $status"
echo "ok: a window at the stage's size, resized with bars, clicks mapped after the resize"

# A script against the window: its screenshots hold what the window shows.
echo "-- a script with screenshots"
cat >"$WORK/steps.txt" <<'STEPS'
wait 3
shot before.png
click 140 140
wait 3
shot after.png
wait 72
quit
STEPS
mkdir "$WORK/shots"
launch --movie "$MOVIE" --script "$WORK/steps.txt" --shots "$WORK/shots" --log "$WORK/debug.log"
for _ in $(seq 200); do [ -f "$WORK/shots/after.png" ] && break; sleep 0.1; done
[ -f "$WORK/shots/after.png" ] || fail "the script's second screenshot was not written"
sleep 0.5
# The window during the final wait, without its bars, against the screenshot.
import -window root "$WORK/screen-script.png" 2>/dev/null || fail "cannot read the screen"
convert "$WORK/screen-script.png" -crop 960x720+160+0 +repage "$WORK/window.png"
differ=$(compare -metric AE "$WORK/window.png" "$WORK/shots/after.png" null: 2>&1)
[ "$differ" = 0 ] || fail "the screenshot differs from the window in $differ pixels"
for _ in $(seq 200); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" = 0 ] || fail "the script run ended with status $status"
[ -f "$WORK/shots/before.png" ] || fail "the script's first screenshot is missing"
# The shots are the stage at the window's resolution (960x720 here).
shot_pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
[ "$(identify -format %wx%h "$WORK/shots/before.png")" = 960x720 ] || fail "the screenshot is not 960x720"
[ "$(shot_pixel "$WORK/shots/before.png" 280 280)" = "$RED" ] || fail "the first screenshot does not show red"
[ "$(shot_pixel "$WORK/shots/after.png" 280 280)" = "$GREEN" ] || fail "the second screenshot does not show green"
[ "$(shot_pixel "$WORK/shots/after.png" 800 600)" = "$GREY" ] || fail "the second screenshot lost the background"
echo "ok: the script's click, and screenshots equal to the window"

# Kiosk, cursor and sound options of the backend, on a plain movie: a red
# square on grey, 480x360, shown at (240..640, 80..480) as above.
if [ -n "$KIOSK_PROGRAM" ]; then
echo "-- kiosk"
cat >"$WORK/plain.vmv" <<'MOVIE'
{"format": "velunto-movie", "version": 1, "width": 480, "height": 360, "fps": 24, "background": "#808080",
 "top": "main", "kinds": {
  "main": {"type": "clip", "children": [{"id": 1, "kind": "red", "keys": [{"frame": 1, "x": 40, "y": 40}]}]},
  "red": {"type": "shape", "graphics": [{"op": "beginFill", "color": "#FF0000"},
    {"op": "drawRect", "x": 0, "y": 0, "w": 200, "h": 200}, {"op": "endFill"}]}}}
MOVIE
kiosk_launch() {
  LD_PRELOAD="$PRELOAD" "$KIOSK_PROGRAM" "$WORK/plain.vmv" --log "$WORK/kiosk.log" "$@" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  wait_pixel 440 280 20 "$RED" || fail "the kiosk program did not show the red square"
  xdotool mousemove 440 280  # the keyboard follows the pointer without a window manager
}
# Waits up to $1 tenths of a second for the program to end; its status in
# $status, "" while it runs.
ended_within() {
  status=""
  for _ in $(seq "$1"); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      wait "$APP_PID"
      status=$?
      return
    fi
    sleep 0.1
  done
}
audio_threads() { cat /proc/"$APP_PID"/task/*/comm 2>/dev/null | grep -c '^SDLAudio'; }
close_request() { "$CLOSE_WINDOW" "$(xdotool search --name '^Velunto$' | head -1)"; }

# Not in a kiosk: the close request ends the run, and the audio device is open.
kiosk_launch
[ "$(audio_threads)" -ge 1 ] || fail "no audio thread without --mute"
if [ -n "$CLOSE_WINDOW" ]; then
  close_request || fail "cannot send the close request"
  ended_within 50
  [ "$status" = 0 ] || fail "a close request outside a kiosk did not end the run with status 0 (status '$status')"
  APP_PID=""
  echo "ok: outside a kiosk, closing the window ends the run"
else
  kill -TERM "$APP_PID"; wait "$APP_PID"; APP_PID=""
fi

kiosk_launch --kiosk --mute --no-cursor
[ "$(audio_threads)" = 0 ] || fail "muted, the audio device was opened"
if [ -n "$CLOSE_WINDOW" ]; then
  close_request || fail "cannot send the close request"
  sleep 0.5
  kill -0 "$APP_PID" 2>/dev/null || fail "the kiosk ended on a close request"
  grep -q "closing the window is refused" "$WORK/kiosk.log" || fail "the refused close is not logged"
  echo "ok: in a kiosk, closing the window is refused"
fi
# Let go after one second: the count starts again.
xdotool keydown ctrl+alt+q
sleep 1
xdotool keyup ctrl+alt+q
sleep 1.5
kill -0 "$APP_PID" 2>/dev/null || fail "Ctrl+Alt+Q held for one second ended the kiosk"
xdotool key ctrl+q alt+q Escape
sleep 0.3
kill -0 "$APP_PID" 2>/dev/null || fail "a key in the kiosk ended it"
xdotool keydown ctrl+alt+q
sleep 1.5
kill -0 "$APP_PID" 2>/dev/null || fail "the kiosk ended before Ctrl+Alt+Q was held for two seconds"
ended_within 20
xdotool keyup ctrl+alt+q
[ "$status" = 0 ] || fail "Ctrl+Alt+Q held for two seconds did not end the kiosk with status 0 (status '$status')"
APP_PID=""
grep -q "Ctrl+Alt+Q held" "$WORK/kiosk.log" || fail "the teacher's quit is not logged"
echo "ok: muted without an audio device; Ctrl+Alt+Q held for two seconds ends the kiosk, one second does not"
fi

# Quitting on a signal: SIGHUP, SIGTERM and SIGINT, each at start-up (as soon
# as the program has its handlers), on the home screen and while a spoken
# sound plays; every run ends with status 0 within 0.3 s of the signal. A
# sanitizer build checks for leaks at exit, which takes longer: there the
# figures are only printed.
echo "-- quitting on signals"
LIMIT_MS=300
[ -n "$ASAN_LIB" ] && LIMIT_MS=5000
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# The program's state letter, "" once it has been reaped or is gone.
state() { [ -r "/proc/$APP_PID/stat" ] && sed 's/.*) \(.\).*/\1/' "/proc/$APP_PID/stat" 2>/dev/null; }
# Waits until the program catches HUP, INT and TERM (bits 1, 2 and 15 of SigCgt).
wait_handlers() {
  local mask
  for _ in $(seq 2000); do
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$APP_PID/status" 2>/dev/null)
    if [ -n "$mask" ] && [ $(( 0x$mask & 0x4003 )) = $(( 0x4003 )) ]; then return 0; fi
    [ -z "$(state)" ] && fail "the program ended before it caught the signals"
    sleep 0.001
  done
  fail "the program does not catch HUP, INT and TERM"
}
wait_log() {
  for _ in $(seq 300); do
    grep -qF "$1" "$WORK/debug.log" 2>/dev/null && return 0
    [ -z "$(state)" ] && fail "the program ended while waiting for '$1'"
    sleep 0.05
  done
  fail "no log line '$1'"
}
# Sends the signal and checks the exit: status 0 within the limit.
quit_on() {
  local signal=$1 moment=$2 t0 ms status
  t0=$(now_ms)
  kill -"$signal" "$APP_PID"
  while [ -n "$(state)" ] && [ "$(state)" != Z ]; do
    [ $(( $(now_ms) - t0 )) -gt 10000 ] && fail "SIG$signal $moment: still running after 10 s"
    sleep 0.002
  done
  ms=$(( $(now_ms) - t0 ))
  wait "$APP_PID"
  status=$?
  APP_PID=""
  echo "SIG$signal $moment: status $status after $ms ms"
  [ "$status" = 0 ] || fail "SIG$signal $moment: exit status $status"
  [ "$ms" -le "$LIMIT_MS" ] || fail "SIG$signal $moment: quitting took $ms ms"
}
HOME_MOVIE="$(dirname "$PROGRAM")/Index.vmv"
for signal in HUP TERM INT; do
  launch --movie "$MOVIE" --log "$WORK/debug.log"
  wait_handlers
  quit_on "$signal" "at start-up"
  if [ -f "$HOME_MOVIE" ]; then
    launch --log "$WORK/debug.log"
    wait_log "first frame presented"
    quit_on "$signal" "on the home screen"
    launch --start lession5/caidan --log "$WORK/debug.log"
    wait_log "start: lession5/caidan"
    wait_log "Caidan_Intro.mp3"
    quit_on "$signal" "while the menu's introduction plays"
    grep -q "quit on signal" "$WORK/debug.log" || fail "the quit is not logged"
  fi
done
[ -f "$HOME_MOVIE" ] || echo "(no $HOME_MOVIE: the home screen runs were skipped)"
echo "ok: HUP, TERM and INT quit with status 0 within $LIMIT_MS ms"
echo "PASS"
