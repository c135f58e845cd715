#!/usr/bin/env bash
# Runs the programs under Xvfb, drives them with the keyboard and mouse as a person would,
# and saves screenshots into docs/screenshots/ (or the folder given).
# Usage: scripts/screenshots.sh [OUTDIR]   (after scripts/build.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/screenshots}")"
bin="$root/build/apps"
quiztool="$root/build/tools/quiztool"
mkdir -p "$out"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 9))"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

shot() { sleep "${2:-0.8}"; import -window root "$out/$1.png"; echo "saved $out/$1.png"; }
key() { xdotool key --delay 120 "$@"; sleep 0.4; }
typeText() { xdotool type --delay 80 "$1"; sleep 0.3; }
# Clicks at a point given in twips inside the window named $1 (no window manager: the X
# window is the client area, the menu bar included at its top).
clickTwips() {
  local wid; wid=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  xdotool mousemove --window "$wid" $(( $2 / 15 )) $(( $3 / 15 + ${4:-0} )) click 1
  sleep 0.5
}
start() { # program folder
  (cd "$2" && exec "$bin/$1") &
  app=$!
  sleep 1.5
}
stop() { kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; app=""; }

# --- torema: a three-question quiz with pictures ------------------------------------------
quiz="$work/torema"
mkdir -p "$quiz/pics"
convert -size 220x160 gradient:'#87ceeb-#2e8b57' -fill white -stroke '#1e5631' -strokewidth 3 \
  -draw "circle 110,80 110,30" "$quiz/pics/earth.png"
printf 'number,question,answer1,answer2,answer3,explanation,picture\r\n' > "$work/t.csv"
printf '%s\r\n' \
  '1,地球は太陽のまわりを何日で回りますか？（数字で）,365,三百六十五,,一年はおよそ365日です。,pics/earth.png' \
  '2,1＋1は？（数字で）,2,２,,足し算です。,pics/earth.png' \
  '3,日本でいちばん高い山は？,富士山,ふじさん,,標高3776メートルです。,pics/earth.png' >> "$work/t.csv"
"$quiztool" --dir "$quiz" import torema "$work/t.csv" >/dev/null
"$quiztool" --dir "$quiz" header torema --count 3 --name "スクリーンショット" >/dev/null
start torema "$quiz"
shot torema-title
key Return                      # スタート has the focus
shot torema-player-ready
key Return Return               # Enter in the answer box, then 出題
typeText "365"
shot torema-question
for i in 1 2 3; do
  key Return Return             # to 確定, and confirm
  if [ "$i" -lt 3 ]; then
    key Return                  # 出題
    typeText "365"
  fi
done
shot torema-end
stop

# --- torema's editor, showing a stored question ----------------------------------------------
start torema "$quiz"
key Tab Return                  # 問題作成
typeText "1"
clickTwips "問題作成" 2280 5400   # 問題表示
shot torema-editor
stop
