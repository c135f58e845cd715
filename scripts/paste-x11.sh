#!/usr/bin/env bash
# Pastes into the question and explanation boxes (and a one-line box) of each program's
# question editor on a real X server that has no clipboard owner, with ctrl+v, shift+Insert
# and the middle mouse button, and checks that the program is still running after each.
# Starts its own Xvfb. Usage: scripts/paste-x11.sh   (BUILD_DIR: the build folder, default
# build; the three programs are built there when missing)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/build_folder.sh"
build="$(build_folder "$root")"
bash "$root/scripts/install-deps.sh"
if [ ! -x "$build/apps/torema" ] || [ ! -x "$build/apps/sorena" ] || [ ! -x "$build/apps/nobuta" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZKIT_WERROR=ON >/dev/null
  cmake --build "$build" --target torema sorena nobuta
fi

work="$(mktemp -d)"
# 96 dots per inch: 15 twips to a pixel, as the coordinates below assume.
source "$root/scripts/lib/xvfb.sh"
start_xvfb 1024x768x24 96
xvfb=$XVFB_PID
app=""
source "$root/scripts/lib/cleanup.sh"
cleanup() {
  end_processes "$app" "$xvfb"
  remove_work "$work"
}
trap cleanup EXIT

failures=0
alive() { # what was just done
  sleep 0.3
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app" && rc=0 || rc=$?
    echo "FAIL: $program ended (exit status $rc) after $1" >&2
    failures=$((failures + 1))
    app=""
    return 1
  fi
}
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | tail -n 1; }
# Moves the pointer to the centre of a control given in twips (left, top, width, height).
pointAt() { # window left top width height
  xdotool mousemove --window "$1" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15))
}

# program, title caption, then name:left:top:width:height of each box to paste into
check() {
  program=$1
  local title=$2
  shift 2
  local folder="$work/$program"
  mkdir -p "$folder"
  (cd "$folder" && exec "$build/apps/$program") 2>"$work/$program.log" &
  app=$!
  local wid
  wid=$(window "^$title\$") || true
  if [ -z "$wid" ]; then
    echo "FAIL: $program showed no title window" >&2
    failures=$((failures + 1))
    return
  fi
  pointAt "$wid" 2520 2040 1695 615 && xdotool click 1 # 問題作成
  wid=$(window '^問題作成$') || true
  if [ -z "$wid" ]; then
    echo "FAIL: $program opened no editor" >&2
    failures=$((failures + 1))
    return
  fi
  local box name
  for box in "$@"; do
    IFS=: read -r name l t w h <<<"$box"
    pointAt "$wid" "$l" "$t" "$w" "$h"
    xdotool click 1
    xdotool key ctrl+v && alive "ctrl+v in $name" || return
    xdotool key shift+Insert && alive "shift+Insert in $name" || return
    xdotool click 2 && alive "middle click in $name" || return
    xdotool type "ok" && alive "typing in $name" || return
  done
  echo "$program: still running after every paste"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
}

check torema torema Text1:1680:1080:4215:975 Text8:1680:4080:4215:975 Text2:1680:2160:4215:375 || true
check sorena nobuta Text1:1560:1080:4335:975 Text10:1560:2760:4335:975 Text8:1560:3960:1935:375 || true
check nobuta nobuta Text1:1560:1080:4335:975 Text10:1560:4080:4335:975 Text3:1560:2160:4335:375 || true

if [ "$failures" -gt 0 ]; then
  echo "$failures paste checks failed" >&2
  exit 1
fi
