#!/usr/bin/env bash
# Runs the programs under Xvfb, drives them with the keyboard and mouse as a person would,
# and saves screenshots into docs/screenshots/ (or the folder given).
# Usage: scripts/screenshots.sh [OUTDIR]   (after scripts/build.sh; BUILD_DIR names another
# build folder)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/screenshots}")"
source "$root/scripts/lib/build_folder.sh"
build="$(build_folder "$root")"
bin="$build/apps"
quiztool="$build/tools/quiztool"
mkdir -p "$out"
work="$(mktemp -d)"
source "$root/scripts/lib/xvfb.sh"
start_xvfb
xvfb=$XVFB_PID
app=""
source "$root/scripts/lib/cleanup.sh"
cleanup() {
  end_processes "$app" "$xvfb"
  remove_work "$work"
}
trap cleanup EXIT

# The whole screen, trimmed of the empty black desktop around the windows.
shot() {
  sleep "${2:-0.8}"
  import -window root png:- | convert - -trim +repage "$out/$1.png"
  echo "saved $out/$1.png"
}
# There is no window manager: the keyboard goes to the window named by a pattern.
focus() { xdotool search --sync --onlyvisible --name "$1" | tail -n 1 | xargs -I{} xdotool windowfocus --sync {}; }
key() { focus "$1"; shift; xdotool key --delay 150 "$@"; sleep 0.5; }
typeText() { focus "$1"; xdotool type --delay 80 "$2"; sleep 0.3; }
# Clicks at a point given in twips inside the window whose name matches $1, below a menu bar
# of $4 pixels (no window manager: the X window is the client area and the menu bar).
clickTwips() {
  local wid; wid=$(xdotool search --sync --onlyvisible --name "$1" | tail -n 1)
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
player="^スクリーンショット"
shot torema-title
key '^torema$' Return           # スタート has the focus
shot torema-player-ready
key "$player" Return Return     # Enter in the answer box, then 出題
typeText "$player" "365"
shot torema-question
for i in 1 2 3; do
  key "$player" Return Return   # to 確定, and confirm
  if [ "$i" -lt 3 ]; then
    key "$player" Return        # 出題
    typeText "$player" "365"
  fi
done
shot torema-end
stop

# --- torema's editor, showing a stored question ----------------------------------------------
start torema "$quiz"
key '^torema$' Tab Return       # 問題作成
typeText '^問題作成$' "1"
clickTwips '^問題作成$' 2280 5400   # 問題表示
shot torema-editor
stop

# --- torema's 判定 menu after a gentle run with one question missed ---------------------------
quiz="$work/judging"
mkdir -p "$quiz"
printf 'number,question,answer1,answer2,answer3,explanation,picture\r\n' > "$work/j.csv"
printf '%s\r\n' \
  '1,英字の最初の三文字は？,ABC,,,アルファベットの最初です。,' \
  '2,1＋1は？（数字で）,2,,,足し算です。,' >> "$work/j.csv"
"$quiztool" --dir "$quiz" import torema "$work/j.csv" >/dev/null
"$quiztool" --dir "$quiz" header torema --count 2 --name "判定の例" >/dev/null
start torema "$quiz"
player="^判定の例"
key '^torema$' Return           # スタート
menuAt() { # a point of the menu bar or its open menus, in pixels from the window's corner
  local wid; wid=$(xdotool search --sync --onlyvisible --name "$player" | tail -n 1)
  xdotool mousemove --window "$wid" "$1" "$2" ${3:+click 1}
  sleep 0.6
}
menuAt 237 8 click              # オプション
menuAt 247 112                  # 判定
menuAt 375 132 click            # ゆるやか
key "$player" Return Return     # 出題
typeText "$player" "abc"        # right under ゆるやか (the answer is ABC)
key "$player" Return Return     # 確定
key "$player" Return            # 出題
typeText "$player" "3"          # wrong: the run ends with one question missed
key "$player" Return Return     # 確定
menuAt 237 8 click              # オプション
menuAt 247 112                  # 判定: ゆるやか checked; 間違えた問題 enabled in the bar
shot torema-judging-menu
stop

# --- sorena and nobuta: their sample quizzes, three questions each --------------------------
# (Both title windows bear the caption "nobuta"; "問題作成" comes first in their focus order.)
play() { # program, ask button, answer point and the editor's 問題表示 button, in twips
  local program=$1 askX=$2 askY=$3 answerX=$4 answerY=$5 showX=$6 showY=$7
  local quiz="$work/$program" menu=19
  bash "$root/scripts/seed-sample.sh" "$program" "$quiz" "$quiztool"
  "$quiztool" --dir "$quiz" header "$program" --count 3 >/dev/null
  local player="^$("$quiztool" --dir "$quiz" header "$program" | sed -n 's/^name: //p')"
  start "$program" "$quiz"
  shot "$program-title"
  key '^nobuta$' Tab Return     # スタート
  clickTwips "$player" "$askX" "$askY" "$menu"
  shot "$program-question"
  for i in 1 2 3; do
    clickTwips "$player" "$answerX" "$answerY" "$menu"
    [ "$i" -lt 3 ] && clickTwips "$player" "$askX" "$askY" "$menu"
  done
  shot "$program-end"
  stop
  start "$program" "$quiz"
  key '^nobuta$' Return         # 問題作成
  typeText '^問題作成$' "2"
  clickTwips '^問題作成$' "$showX" "$showY"  # 問題表示
  shot "$program-editor"
  stop
}
play sorena 1327 3367 2947 3427 2407 4927 # 出題, "○", 問題表示
play nobuta 2407 4087 3600 3120 2407 5527 # 出題, the first choice, 問題表示
