#!/usr/bin/env bash
# Installs the built program into a clean temporary prefix (prefix) or makes
# the Debian package and unpacks it (deb), checks what lands where, and walks
# the installed program headless from its installed path: home, the menu of
# lesson 28, game1. It must find its content in the installed tree.
#   install.sh prefix|deb BUILD_DIR WALK_SCRIPT
# Exits 77 (skipped) when a tool that the check needs is missing.
set -uo pipefail
mode=$1
build=$(cd "$2" && pwd -P)
script=$(cd "$(dirname "$3")" && pwd -P)/$(basename "$3")
skip=77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
need() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit $skip
    fi
  done
}

# check_tree ROOT: the files a user needs are in ROOT (a prefix), and nothing else.
check_tree() {
  local root=$1
  for f in share/velunto/Index.vmv share/velunto/Volume7/lession1/caidan.vmv \
           share/velunto/Volume7/lession28/game1.vmv share/velunto/Volume7/Shared/Sounds/Sd_DJ.mp3; do
    [ -f "$root/$f" ] || fail "$f is not installed"
  done
  [ -x "$root/bin/velunto" ] || fail "bin/velunto is not executable"
  # Beside the content: the program, the desktop entry and the icons, nothing else.
  local others
  others=$(cd "$root" && find . -path ./share/velunto -prune -o -type f -print | sed 's|^\./||' | sort | tr '\n' ' ')
  [ "$others" = "bin/velunto share/applications/velunto.desktop share/icons/hicolor/128x128/apps/velunto.png \
share/icons/hicolor/256x256/apps/velunto.png share/icons/hicolor/48x48/apps/velunto.png \
share/icons/hicolor/scalable/apps/velunto.svg " ] || fail "besides the content, the tree holds: $others"
  # Every movie and sound the build generated is installed, and nothing else.
  local content built installed
  content=$(cd "$build" && ls -d Index.vmv Volume7 Languages 2>/dev/null)
  built=$(cd "$build" && find $content -type f | sort)
  installed=$(cd "$root/share/velunto" && find . -type f | sed 's|^\./||' | sort)
  [ "$built" = "$installed" ] || fail "the installed content differs from the built one: \
$(diff <(echo "$built") <(echo "$installed") | head -5)"
  for size in 48 128 256; do
    local png=$root/share/icons/hicolor/${size}x${size}/apps/velunto.png
    if command -v identify >/dev/null && [ -f "$png" ]; then
      local dims
      dims=$(identify -format '%wx%h' "$png")
      [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
    fi
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/share/applications/velunto.desktop" 2>&1 | grep -v 'hint:' | grep . && \
      fail "the desktop entry does not validate"
  fi
  grep -qx 'Exec=velunto' "$root/share/applications/velunto.desktop" || fail "the desktop entry does not run velunto"
  grep -qx 'Icon=velunto' "$root/share/applications/velunto.desktop" || fail "the desktop entry has no icon"
}

# walk ROOT NAME: the installed program, started from its installed path in a
# folder of no content, walks to game1 and works in ROOT/share/velunto.
walk() {
  local root=$1 name=$2
  local out=$work/$name
  mkdir -p "$out/cwd"
  (cd "$out/cwd" && "$root/bin/velunto" --headless --script "$script" --log "$out/log.txt" --shots "$out") \
    >"$out/stdout.txt" 2>&1
  local code=$?
  [ $code -eq 0 ] || fail "$name: the installed program exited $code: $(head -c 400 "$out/stdout.txt")"
  local folder
  folder=$(sed -n 's/^velunto: application folder //p' "$out/log.txt")
  [ "$folder" = "$root/share/velunto" ] || fail "$name: application folder '$folder', expected $root/share/velunto"
  for movie in Volume7/lession28/caidan.vmv Volume7/lession28/game1.vmv; do
    grep -qx "$movie" "$out/log.txt" || fail "$name: $movie was not loaded"
  done
  if grep -iE 'cannot|failed|error' "$out/log.txt" | head -3 | grep .; then
    fail "$name: the log reports errors"
  fi
  [ -s "$out/game1.png" ] || fail "$name: no screenshot of game1"
  [ $failed -eq 0 ] && echo "ok: $name walks home -> lesson 28 -> game1 from $root/share/velunto"
}

if [ ! -f "$build/packaging/icons/48x48/velunto.png" ]; then
  echo "SKIP: the PNG icons were not drawn (neither rsvg-convert nor ImageMagick when the build was configured)"
  exit $skip
fi

case $mode in
prefix)
  need cmake
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    fail "cmake --install failed"
    exit 1
  }
  check_tree "$prefix"
  walk "$prefix" prefix
  ;;
deb)
  need cpack dpkg-deb dpkg-shlibdeps dpkg-architecture objdump
  cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    fail "cpack failed"
    exit 1
  }
  arch=$(dpkg --print-architecture)
  debs=("$work"/pkg/velunto_*_"$arch".deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    ls "$work/pkg"
    fail "no single velunto_VERSION_$arch.deb"
    exit 1
  fi
  deb=${debs[0]}
  echo "package: $(basename "$deb"), $(($(stat -c %s "$deb") / 1024)) KiB"
  dpkg-deb -c "$deb" >"$work/contents.txt"
  grep -qE ' \./usr/bin/velunto$' "$work/contents.txt" || fail "the package does not install /usr/bin/velunto"
  outside=$(awk '{print $NF}' "$work/contents.txt" | grep -vE '^\./$|^\./usr/$|^\./usr/(bin|share)/' | head -5)
  [ -z "$outside" ] || fail "the package installs outside /usr/bin and /usr/share: $outside"
  for field in Package Section Maintainer Depends Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
  done
  [ "$(dpkg-deb -f "$deb" Package)" = velunto ] || fail "the package is not named velunto"
  [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "the package's section is not education"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  # Each shared library the program needs comes from a package it depends on.
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
  for soname in $(objdump -p "$build/velunto" | awk '$1 == "NEEDED" {print $2}'); do
    owner=$(dpkg -S "*/$multiarch/$soname" 2>/dev/null | grep -v -- '-dev' | head -n 1 | sed 's/[:,].*//')
    if [ -z "$owner" ]; then
      fail "no installed package holds $soname"
    elif ! tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$owner"; then
      fail "Depends lacks $owner (for $soname)"
    fi
  done
  dpkg-deb -x "$deb" "$work/root"
  check_tree "$work/root/usr"
  version=$("$work/root/usr/bin/velunto" --version)
  [ "$version" = "velunto $(dpkg-deb -f "$deb" Version)" ] || \
    fail "the program says '$version', the package is version $(dpkg-deb -f "$deb" Version)"
  walk "$work/root/usr" deb
  ;;
*)
  echo "usage: install.sh prefix|deb BUILD_DIR WALK_SCRIPT" >&2
  exit 2
  ;;
esac
exit $failed
