#!/usr/bin/env bash
# Japanese input through real input methods: runs the same checks twice, once with fcitx5 and
# its Anthy engine and once with ibus and ibus-anthy, each in a D-Bus session, an Xvfb and a
# home of its own. fcitx5 starts inactive, as it does on a desktop: the boxes that take
# Japanese input switch it on themselves, so nothing is pressed to turn it on. It types with
# xdotool into the boxes of torema's question editor and its answer
# box, and checks what arrives: a box with Japanese input off takes "ka" as "ka", a box with
# it on gives かな, and after "英数" the box gives "ka" again. The texts are read back from the
# files the editor stores (through quiztool) and, for the answer box, through the clipboard.
# Then each program's player window, opened on a quiz without a name, must have an empty
# title as the window manager reads it (_NET_WM_NAME and WM_NAME).
#
# What the programs cannot do with ibus: a program has no way to switch ibus's engine or
# ibus-anthy's input mode (hiragana or Latin); a box only says whether it takes an input
# method at all. So the ibus session is set up as such a user's desktop is: anthy is the
# engine and its input mode is hiragana (org.freedesktop.ibus.engine.anthy.common
# input-mode 0). A box with Japanese input on then gives かな, and a box with it off, which
# answers that it takes no input method, gets its keys directly.
#
# Usage: scripts/input-method-x11.sh [fcitx5|ibus]   (default: both; BUILD_DIR: the build
# folder, default build; the programs are built there when missing). Works as root and as an
# ordinary user.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/build_folder.sh"
build="$(build_folder "$root")"

if [ -z "${QUIZKIT_IM_SESSION:-}" ]; then
  bash "$root/scripts/install-deps.sh"
  # The input method and the tools to drive it, when missing.
  im_packages=(fcitx5 fcitx5-anthy fcitx5-frontend-qt6 ibus ibus-anthy python3-gi dbus dbus-x11
    x11-utils xclip)
  missing=()
  for p in "${im_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  if [ ! -x "$build/apps/torema" ] || [ ! -x "$build/apps/sorena" ] ||
    [ ! -x "$build/apps/nobuta" ] || [ ! -x "$build/tools/quiztool" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZKIT_WERROR=ON >/dev/null
    cmake --build "$build" --target torema sorena nobuta quiztool
  fi
  # Everything else runs once for each input method, in a D-Bus session of its own, bounded
  # in time.
  export BUILD_DIR="$build"
  methods=("$@")
  [ ${#methods[@]} -gt 0 ] || methods=(fcitx5 ibus)
  status=0
  for im in "${methods[@]}"; do
    case "$im" in
      fcitx5 | ibus) ;;
      *)
        echo "unknown input method: $im (fcitx5 or ibus)" >&2
        exit 2
        ;;
    esac
    echo "--- $im"
    QUIZKIT_IM_SESSION="$im" timeout -k 10 300 dbus-run-session -- bash "$0" || status=1
  done
  exit "$status"
fi
im="$QUIZKIT_IM_SESSION"

work="$(mktemp -d)"
source "$root/scripts/lib/xvfb.sh"
start_xvfb
xvfb=$XVFB_PID
daemon=""
app=""
source "$root/scripts/lib/cleanup.sh"
cleanup() {
  end_processes "$app"
  if [ "$im" = ibus ]; then timeout 5 ibus exit >/dev/null 2>&1 || true; fi
  # fcitx5 writes its settings into the home below as it ends.
  end_processes "$daemon" "$xvfb"
  remove_work "$work"
}
trap cleanup EXIT

# A home of its own: the input method reads its settings from there, whoever runs the script.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8

# Waits up to ten seconds for a command to succeed.
await() { # what command...
  local what="$1"
  shift
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "$what did not start" >&2
  cat "$work/$im.log" >&2
  return 1
}

start_fcitx5() {
  mkdir -p "$XDG_CONFIG_HOME/fcitx5"
  cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=anthy

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=anthy
Layout=

[GroupOrder]
0=Default
EOF
  # fcitx5 as it starts on a desktop: inactive. A box that takes Japanese input switches it
  # on itself (and a box for direct input off), so the checks below type without any key to
  # turn it on.
  cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'EOF'
[Behavior]
ActiveByDefault=False
ShareInputState=No
EOF
  export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
  fcitx5 --disable=wayland,waylandim,kimpanel,notificationitem,fcitx4frontend >"$work/$im.log" 2>&1 &
  daemon=$!
  await fcitx5 fcitx5_ready
}
# Asked without starting it: fcitx5 is ready once it owns its name on the session bus.
fcitx5_ready() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q 'boolean true'
}

start_ibus() {
  # ibus-anthy reads its settings through GSettings; a key file under the home keeps them for
  # every process of the session without a settings service.
  export GSETTINGS_BACKEND=keyfile
  gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0 # hiragana
  export QT_IM_MODULE=ibus XMODIFIERS=@im=ibus
  # The Anthy engine is a Python program that needs the system's python3 with its gi module,
  # whatever python3 comes first on the caller's PATH.
  PATH="/usr/bin:/bin:$PATH" ibus-daemon --single --panel=disable --emoji-extension=disable \
    --config=disable >"$work/$im.log" 2>&1 &
  daemon=$!
  await "ibus with anthy" anthy_chosen
}
# The engine can be chosen once the daemon has read the engines' descriptions; it is then the
# engine of every input context. (The tool's exit status says nothing: it also fails when it
# cannot set a keyboard layout of its own.)
anthy_chosen() {
  ibus engine anthy >/dev/null 2>&1 || true
  [ "$(ibus engine 2>/dev/null)" = anthy ]
}

"start_$im"

failures=0
fail() {
  echo "FAIL ($im): $*" >&2
  failures=$((failures + 1))
}
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | tail -n 1; }
# Clicks the centre of a control given in twips (left, top, width, height) of a window
# without a menu bar, at 96 dots per inch (15 twips to a pixel).
clickAt() { # window left top width height
  xdotool mousemove --window "$1" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15)) click 1
  sleep 0.3
}
typeKeys() { # keys...
  for k in "$@"; do
    xdotool key --delay 60 "$k"
    sleep 0.1
  done
  sleep 0.4
}
start() { # program folder
  (cd "$2" && exec "$build/apps/$1") 2>>"$work/$1.log" &
  app=$!
}
stop() {
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  app=""
}

# --- torema's editor: each box as its input mode says, and the 英数 button ---------------------
folder="$work/torema quiz"
mkdir -p "$folder"
start torema "$folder"
wid=$(window '^torema$') || true
[ -n "$wid" ] || { fail "torema showed no title window"; exit 1; }
clickAt "$wid" 2520 2040 1695 615 # 問題作成
wid=$(window '^問題作成$') || true
[ -n "$wid" ] || { fail "torema opened no editor"; exit 1; }
clickAt "$wid" 1680 600 615 375 && typeKeys 1              # Text6, off: the number
clickAt "$wid" 1680 2160 4215 375 && typeKeys k a n a Return # Text2, on: かな
clickAt "$wid" 6000 2640 615 375                           # Command10: 全角 -> 英数
clickAt "$wid" 1680 2640 4215 375 && typeKeys k a          # Text9, switched off: ka
clickAt "$wid" 6000 3120 615 375                           # Command11: 全角 -> 英数
clickAt "$wid" 6000 3120 615 375                           # and back to 全角
clickAt "$wid" 1680 3120 4215 375 && typeKeys k a Return   # Text10, on again: か
clickAt "$wid" 1680 3600 2895 375 && typeKeys k a          # Text3, off: ka
clickAt "$wid" 1680 4080 4215 975 && typeKeys s e t u Return # Text8, on: せつ
clickAt "$wid" 1680 1080 4215 975 && typeKeys t o i Return # Text1, on: とい
clickAt "$wid" 1680 120 4215 375 && typeKeys k a n a Return  # Text4, on: かな
clickAt "$wid" 1680 6000 615 375 && typeKeys BackSpace 1   # Text7, off: 1
clickAt "$wid" 720 5160 975 495                            # 問題作成
clickAt "$wid" 3720 5880 1215 495                          # 問題数登録
stop
csv="$("$build/tools/quiztool" --dir "$folder" export torema 2>&1)" || true
row="$(printf '%s\n' "$csv" | sed -n 2p | tr -d '\r')"
expected='1,とい,かな,ka,か,せつ,ka'
case "$row" in
  "$expected") echo "ok ($im): torema editor boxes: $row" ;;
  *) fail "torema editor stored '$row', expected '$expected' (export: $csv)" ;;
esac
header="$("$build/tools/quiztool" --dir "$folder" header torema 2>&1 | tr -d '\r')" || true
case "$header" in
  *1*かな*) echo "ok ($im): torema header: $(echo "$header" | tr '\n' ' ')" ;;
  *) fail "torema header reads '$header', expected count 1 and the name かな" ;;
esac

# --- torema's answer box: Japanese input on ---------------------------------------------------
start torema "$folder"
wid=$(window '^torema$') || true
[ -n "$wid" ] || { fail "torema showed no title window"; exit 1; }
clickAt "$wid" 2520 3000 1695 615 # スタート
wid=$(window '^かな') || true
if [ -z "$wid" ]; then
  fail "torema opened no player window named かな"
else
  # The answer box has the focus: Enter moves it to 出題, a second Enter asks.
  typeKeys Return Return k a n a Return ctrl+a ctrl+c
  answer="$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)"
  if [ "$answer" = "かな" ]; then echo "ok ($im): torema answer box: $answer"; else fail "torema answer box holds '$answer', expected かな"; fi
fi
stop

# --- each player window on a quiz without a name: an empty title --------------------------------
for program in torema sorena nobuta; do
  folder="$work/$program empty"
  mkdir -p "$folder"
  start "$program" "$folder"
  title=torema
  [ "$program" = torema ] || title=nobuta
  wid=$(window "^$title\$") || true
  [ -n "$wid" ] || { fail "$program showed no title window"; stop; continue; }
  clickAt "$wid" 2520 3000 1695 615 # スタート
  player=""
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --class "$program" 2>/dev/null); do
      [ "$w" != "$wid" ] && player=$w
    done
    [ -n "$player" ] && break
    sleep 0.1
  done
  if [ -z "$player" ]; then
    fail "$program opened no player window"
  else
    names="$(xprop -id "$player" _NET_WM_NAME WM_NAME)"
    # xprop shows an empty text as nothing after the equals sign (or as "").
    if printf '%s\n' "$names" | grep -Eqx '_NET_WM_NAME\(UTF8_STRING\) = ?("")?' &&
      printf '%s\n' "$names" | grep -Eqx 'WM_NAME\(STRING\) = ?("")?'; then
      echo "ok ($im): $program player window title is empty"
    else
      fail "$program player window title: $(echo "$names" | tr '\n' ' ')"
    fi
  fi
  stop
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Japanese input and window titles with $im: all checks passed"
