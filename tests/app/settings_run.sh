#!/usr/bin/env bash
# The settings reach the running shell, headless on the generated content: a
# settings file's start screen and intro-on-entry, the command line over the
# file, a bad line reported in one line while the run goes on, and kiosk use
# keeping the home screen's exit button from quitting.
#   settings_run.sh VELUNTO
set -uo pipefail
velunto=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

printf 'wait 120\nquit\n' > "$work/wait.script"
cat > "$work/school.conf" <<'CONF'
# a school's machine
start = 5/game1
intro_on_entry = true
sound = loud
CONF

# The file's start screen; its introduction follows its title.
"$velunto" --headless --config "$work/school.conf" --script "$work/wait.script" --log "$work/log.txt" \
  > "$work/out.txt" 2> "$work/err.txt"
code=$?
sounds=$(grep -E '^start: |Game(_Title|1_Intro)\.mp3$' "$work/log.txt" | tr '\n' ' ')
want="Volume7/lession5/../Shared/Sounds/Game_Title.mp3 start: lession5/game1 Volume7/lession5/Sounds/Game1_Intro.mp3 "
[ $code -eq 0 ] || fail "the school's file: exit $code: $(cat "$work/err.txt")"
[ "$sounds" = "$want" ] || fail "the school's file: heard '$sounds', expected '$want'"
bad="velunto: $work/school.conf:4: sound = loud: accepted: on or off; sound stays on"
[ "$(cat "$work/err.txt")" = "$bad" ] || fail "the bad line: stderr '$(cat "$work/err.txt")'"
grep -qxF "$bad" "$work/log.txt" || fail "the bad line is not in the debug log"

# The command line over the file: its screen wins, the file's
# intro_on_entry still holds.
"$velunto" --headless --config "$work/school.conf" --start lesson3/game1 --script "$work/wait.script" \
  --log "$work/log.txt" > "$work/out.txt" 2> /dev/null
code=$?
[ $code -eq 0 ] && grep -qx 'start: lession3/game1' "$work/log.txt" && grep -qx 'Volume7/lession3/Sounds/Game1_Intro.mp3' "$work/log.txt" ||
  fail "--start over the file: exit $code, $(grep -E '^start: ' "$work/log.txt")"

# A recorded voice, from a folder named relative to the settings file, is
# heard in place of the generated title.
mkdir -p "$work/voices/Shared/Sounds"
content=$(dirname "$velunto")
cp "$content/Volume7/lession5/Sounds/Game2_Intro.mp3" "$work/voices/Shared/Sounds/Game_Title.mp3"
printf 'voices = voices\nstart = lession5/game1\n' > "$work/voices.conf"
"$velunto" --headless --config "$work/voices.conf" --script "$work/wait.script" --log "$work/log.txt" \
  > "$work/out.txt" 2> "$work/err.txt"
code=$?
[ $code -eq 0 ] && grep -qxF "sound: Volume7/lession5/../Shared/Sounds/Game_Title.mp3 from $work/voices/Shared/Sounds/Game_Title.mp3" "$work/log.txt" ||
  fail "voices: exit $code, $(grep -E '^sound: ' "$work/log.txt" | tr '\n' ' ') $(cat "$work/err.txt")"

# Kiosk use: the exit button does nothing, the script goes on to its end.
printf 'click @mcIntro/btn\nwait 2\nclick @btnExit\nwait 2\nlog after the exit button\nquit\n' > "$work/exit.script"
for kiosk in true false; do
  printf 'kiosk = %s\n' "$kiosk" > "$work/kiosk.conf"
  "$velunto" --headless --config "$work/kiosk.conf" --script "$work/exit.script" --log "$work/log.txt" \
    > "$work/out.txt" 2> "$work/err.txt"
  code=$?
  went_on=false
  grep -q 'after the exit button' "$work/log.txt" && went_on=true
  [ $code -eq 0 ] || fail "kiosk = $kiosk: exit $code: $(cat "$work/err.txt")"
  [ "$went_on" = "$kiosk" ] || fail "kiosk = $kiosk: the run went on after the exit button: $went_on"
done

[ $failed -eq 0 ] && echo "ok: settings reach the shell"
exit $failed
