#!/bin/sh
# Makes docs/images/screens.png again: twelve screens of different forms as
# the headless program shows them once started (the building tray opened),
# put together with ImageMagick's montage. Run after a build; VELUNTO names
# another program.
set -e
here=$(cd "$(dirname "$0")" && pwd)
images=$(dirname "$here")
velunto=${VELUNTO:-$(dirname "$(dirname "$images")")/build/velunto}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 30\nshot s.png\nquit\n' > "$work/look.txt"
printf 'wait 30\nclick @btnMenu\nwait 30\nshot s.png\nquit\n' > "$work/tray.txt"
n=0
for screen in lession8/game3 lession5/game3 lession5/game2 lession3/game4 lession20/baobao lession5/baobao \
              lession24/game6 lession18/game2 lession21/game1 lession27/baobao lession2/tanmi2 lession3/tanmi1; do
  script=look.txt
  [ "$screen" = lession2/tanmi2 ] && script=tray.txt
  "$velunto" --headless --start "$screen" --script "$work/$script" --shots "$work/$n"
  n=$((n + 1))
done
montage $(seq -f "$work/%g/s.png" 0 11) -tile 4x3 -geometry 640x360+6+6 -background '#FFFFFF' "$images/screens.png"
