#!/bin/bash
# Measures the desktop program on an X server of its own (Xvfb, 1920x1080,
# no GPU) and prints medians and ranges (not a test; CTest does not run it):
#   - first presented frame and screen complete, ms after the process started
#     (the program's own debug-log lines),
#   - resident memory 5 s after start,
#   - CPU use over the 10 idle seconds after that, and the threads: as the
#     kernel's ticks count it (/proc/PID/stat, in steps of 10 ms, which a
#     program that wakes briefly many times a second can be over- or
#     under-charged by) and as the scheduler's own clock does
#     (/proc/PID/task/*/schedstat, in nanoseconds),
# for the home screen and for `--start SCREEN`, RUNS times each; then the
# resident memory over VISITS screen visits across the lessons, driven by a
# script of clicks: at the 1st, 50th, 100th, ... visit and at the last, and
# the lowest and highest figure from the end of the warm-up (the first WARMUP
# visits; by default the first 112, in which each of the 28 lessons' four
# entries is opened once and the cache of decoded sounds fills) to the end.
#
#   scripts/measure-desktop.sh [-n RUNS] [-s SCREEN] [-v VISITS] [-w WARMUP] [PROGRAM]
#
# PROGRAM defaults to build/velunto. VISITS 0 leaves the visits out. It ends
# only the processes it started.
set -u
RUNS=5
SCREEN=lession5/game1
VISITS=500
WARMUP=112
while getopts "n:s:v:w:" opt; do
  case $opt in
    n) RUNS=$OPTARG ;;
    s) SCREEN=$OPTARG ;;
    v) VISITS=$OPTARG ;;
    w) WARMUP=$OPTARG ;;
    *) sed -n '2,20p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
PROGRAM=$(realpath "${1:-build/velunto}")
[ -x "$PROGRAM" ] || { echo "no program $PROGRAM"; exit 2; }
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
trap 'exit 130' INT TERM

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 10 DISPLAY_NUM <&3 || { echo "Xvfb did not start"; exit 1; }
exec 3<&-
export DISPLAY=":$DISPLAY_NUM"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
HZ=$(getconf CLK_TCK)

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The scheduler's own count of the time on a CPU, in nanoseconds, summed over
# the threads alive now (a thread that ends in between takes its share with it).
runtime_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
rss_mib() { awk '/^VmRSS/ {printf "%.1f\n", $2 / 1024}' "/proc/$1/status"; }
threads() { awk '/^Threads/ {print $2}' "/proc/$1/status"; }
# Waits up to $2 seconds for a line matching $1 in the log $3.
wait_line() {
  local i
  for i in $(seq $(($2 * 20))); do
    grep -q "$1" "$3" 2>/dev/null && return 0
    kill -0 "$APP_PID" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
# median and range of numbers on standard input: "median (min-max)"
summary() {
  sort -g | awk '{v[NR] = $1} END {
    if (NR == 0) { print "-"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%s (%s-%s)", m, v[1], v[NR] }'
}

# One run: NAME, then the program's arguments. Writes NAME.first, .complete,
# .rss, .cpu, .threads.
run() {
  local name=$1
  shift
  local log="$WORK/$name.log"
  local t0
  t0=$(date +%s.%N)
  "$PROGRAM" --log "$log" "$@" >"$WORK/$name.out" 2>&1 &
  APP_PID=$!
  if ! wait_line "screen complete" 10 "$log"; then
    echo "$name: no complete screen within 10 s"; cat "$WORK/$name.out"; tail -5 "$log"
    kill -KILL "$APP_PID" 2>/dev/null; APP_PID=""
    return 1
  fi
  sed -n 's/.*first frame presented \([0-9]*\) ms.*/\1/p' "$log" >"$WORK/$name.first"
  sed -n 's/.*screen complete, presented \([0-9]*\) ms.*/\1/p' "$log" >"$WORK/$name.complete"
  # 5 s after the start: memory and threads, then 10 idle seconds.
  sleep "$(awk -v t0="$t0" -v now="$(date +%s.%N)" 'BEGIN {w = 5 - (now - t0); print (w > 0 ? w : 0)}')"
  rss_mib "$APP_PID" >"$WORK/$name.rss"
  threads "$APP_PID" >"$WORK/$name.threads"
  local a b ra rb
  a=$(ticks "$APP_PID")
  ra=$(runtime_ns "$APP_PID")
  sleep 10
  b=$(ticks "$APP_PID")
  rb=$(runtime_ns "$APP_PID")
  awk -v a="$a" -v b="$b" -v hz="$HZ" 'BEGIN {printf "%.2f\n", (b - a) * 100 / hz / 10}' >"$WORK/$name.cpu"
  awk -v a="$ra" -v b="$rb" 'BEGIN {printf "%.2f\n", (b - a) / 1e9 * 10}' >"$WORK/$name.run"
  kill -TERM "$APP_PID"
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

report() {  # LABEL PREFIX
  local label=$1 prefix=$2 what
  printf '%-28s' "$label"
  for what in first complete rss cpu run threads; do
    printf ' | %-22s' "$(cat "$WORK"/"$prefix"*."$what" 2>/dev/null | summary)"
  done
  echo
}

for i in $(seq "$RUNS"); do
  run "home$i" || exit 1
  run "start$i" --start "$SCREEN" || exit 1
done
[ "$RUNS" -gt 0 ] && {
echo "program: $PROGRAM, Xvfb 1920x1080, $RUNS runs each: median (range)"
printf '%-28s | %-22s | %-22s | %-22s | %-22s | %-22s | %-22s\n' "" "first frame (ms)" "screen complete (ms)" \
  "resident at 5 s (MiB)" "cpu, 10 idle s (%)" "on a cpu, same 10 s (%)" "threads"
report "home screen" home
report "--start $SCREEN" start
grep "desktop: .*window" "$WORK/home1.log" | sed 's/^/  /'
grep -h "sound: the audio device was opened again" "$WORK"/start*.log | sed 's/^/  /'
}

[ "$VISITS" -gt 0 ] || exit 0
# ---- screen visits: each opens a lesson's menu from the home screen, one of
# its four entries, plays for a second, then Return and Back.
script="$WORK/visits.txt"
{
  echo "wait 24"
  echo "click @mcIntro/btn"
  echo "wait 24"
  page=0
  for v in $(seq "$VISITS"); do
    lesson=$(((v * 11) % 28 + 1))
    entry=$(((v / 28) % 4 + 1))
    want=$((lesson > 14 ? 1 : 0))
    if [ "$want" != "$page" ]; then
      echo "click @btnPage$want"
      echo "wait 12"
      page=$want
    fi
    echo "click @btn$(((lesson - 1) % 14))"
    echo "wait 20"
    echo "click @a$entry"
    echo "wait 20"
    echo "click @btnReturn"
    echo "wait 4"
    echo "click @btnBack"
    echo "wait 8"
    echo "log visit $v"
  done
  echo "quit"
} >"$script"
log="$WORK/visits.log"
"$PROGRAM" --log "$log" --script "$script" >"$WORK/visits.out" 2>&1 &
APP_PID=$!
declare -A at
marks=(1 50 100 "$WARMUP" 200 300 400 "$VISITS")
# Every 0.1 s: the last visit logged and the resident memory then.
samples="$WORK/visits.rss"
: >"$samples"
# (An ended process has no resident memory left to read.)
while r=$(rss_mib "$APP_PID" 2>/dev/null) && [ -n "$r" ]; do
  v=$(tail -c 2000 "$log" 2>/dev/null | grep -o 'visit [0-9]*$' | tail -1 | cut -d' ' -f2)
  if [ -n "$v" ]; then
    echo "$v $r" >>"$samples"
    for m in "${marks[@]}"; do
      [ "$v" -ge "$m" ] && [ -z "${at[$m]:-}" ] && at[$m]=$r
    done
  fi
  sleep 0.1
done
wait "$APP_PID"
code=$?
APP_PID=""
line="resident memory over $VISITS screen visits (MiB):"
for v in $(printf '%s\n' "${marks[@]}" | sort -nu); do [ -n "${at[$v]:-}" ] && line="$line visit $v ${at[$v]},"; done
echo "${line%,}"
if [ -n "${at[50]:-}" ] && [ -n "${at[$VISITS]:-}" ]; then
  awk -v a="${at[50]}" -v b="${at[$VISITS]}" -v n="$VISITS" 'BEGIN {printf "visit 50 -> %d: %+.1f MiB\n", n, b - a}'
fi
# Up to the last visit's line, not while the program winds down after it.
awk -v w="$WARMUP" -v n="$VISITS" '$1 >= w && !past {
    if (!seen || $2 < lo) { lo = $2; lv = $1 }
    if (!seen || $2 > hi) { hi = $2; hv = $1 }
    seen = 1 }
  $1 >= n { past = 1 }
  END { if (seen) printf "after the warm-up, visits %d to %d: lowest %.1f MiB (visit %d), highest %.1f MiB (visit %d), spread %.1f MiB\n", w, n, lo, lv, hi, hv, hi - lo }' "$samples"
# Like for like: the visits go round the lessons' 112 entries (visit v and
# v + 112 open the same screen), and what a screen holds (its pictures, its
# sounds) differs from screen to screen; a leak shows as a rise from one
# round to the next. Per visit its highest figure; per round after the
# warm-up its mean; and each visit against the same screen a round later.
awk -v w="$WARMUP" -v n="$VISITS" -v cycle=112 '$1 >= 1 && $1 <= n { if (!($1 in r) || $2 > r[$1]) r[$1] = $2 }
  END {
    line = ""
    for (c = 0; c * cycle < n; c++) {
      s = 0; k = 0
      for (v = c * cycle + 1; v <= (c + 1) * cycle && v <= n; v++) if (v in r) { s += r[v]; k++ }
      if (k) line = line sprintf("%s round %d (visits %d-%d) %.1f", line == "" ? "" : ",", c + 1, c * cycle + 1,
                                 (c + 1) * cycle < n ? (c + 1) * cycle : n, s / k)
    }
    print "mean resident memory per round of the 112 entries (MiB):" line
    m = 0
    for (v = w + 1; v + cycle <= n; v++) if ((v in r) && ((v + cycle) in r)) d[++m] = r[v + cycle] - r[v]
    if (!m) exit
    for (i = 2; i <= m; i++) { x = d[i]; for (j = i - 1; j >= 1 && d[j] > x; j--) d[j + 1] = d[j]; d[j + 1] = x }
    printf "the same screen a round later (%d visits from visit %d): median %+.1f MiB, from %+.1f to %+.1f MiB\n",
      m, w + 1, d[int((m + 1) / 2)], d[1], d[m]
  }' "$samples"
grep -h "sound: the audio device was opened again" "$log" | sed 's/^/  /'
[ "$code" = 0 ] || { echo "the visits' script ended with status $code"; tail -5 "$WORK/visits.out"; exit 1; }
