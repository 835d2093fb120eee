#!/bin/sh
# Makes the README's pictures of a scene, an exploration half way through
# its animation and a building screen with copies placed, with the headless
# program: docs/images/scene.png, explore.png and building.png from the
# scripts beside this file. Run from anywhere after a build; VELUNTO names
# another program.
set -e
here=$(cd "$(dirname "$0")" && pwd)
images=$(dirname "$here")
velunto=${VELUNTO:-$(dirname "$(dirname "$images")")/build/velunto}
"$velunto" --headless --start lession5/qingjing --script "$here/scene.txt" --shots "$images"
"$velunto" --headless --start lession27/tanmi1 --script "$here/explore.txt" --shots "$images"
"$velunto" --headless --start lession1/tanmi2 --script "$here/building.txt" --shots "$images"
