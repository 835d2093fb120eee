#!/bin/sh
# Makes the README's pictures of solved screens again with the headless
# program: docs/images/solved-*.png from the scripts beside this file.
# Run from anywhere after a build; VELUNTO names another program.
set -e
here=$(cd "$(dirname "$0")" && pwd)
images=$(dirname "$here")
velunto=${VELUNTO:-$(dirname "$(dirname "$images")")/build/velunto}
"$velunto" --headless --start lession3/game2 --script "$here/solved-copies.txt" --shots "$images"
"$velunto" --headless --start lession5/baobao --script "$here/solved-links.txt" --shots "$images"
"$velunto" --headless --start lession4/game1 --script "$here/solved-colours.txt" --shots "$images"
