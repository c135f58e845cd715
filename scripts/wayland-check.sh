#!/usr/bin/env bash
# The programs on Wayland: starts a headless Weston in a temporary folder and runs each of
# torema, sorena and nobuta on Qt's wayland platform through its real windows
# (tests/qt/play_driver): on its sample quiz it plays one question, and in a folder whose quiz
# has no name it opens the player window. Every run must end cleanly from the menu's 終了
# (exit status 0) with a verdict shown after the answer; and, from the Wayland requests the
# program sent (WAYLAND_DEBUG), no window but the title window (whose caption is a program's
# name by design) may ever be shown titled with the program's name: the player window shows
# the quiz name, or an empty title when the quiz has none.
# Skips with exit status 77, saying why, only where Weston cannot run at all.
# Works as root and as an ordinary user, from any folder; bounded in time.
# Usage: scripts/wayland-check.sh   (BUILD_DIR names the build folder, default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/build_folder.sh"
build="$(build_folder "$root")"
bash "$root/scripts/install-deps.sh"
build_targets "$root" "$build" play_driver quiztool

work="$(mktemp -d)"
weston_pid=""
source "$root/scripts/lib/cleanup.sh"
cleanup() {
  end_processes "$weston_pid"
  remove_work "$work"
}
trap cleanup EXIT

export HOME="$work" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
socket=wayland-quizkit
if ! command -v weston >/dev/null 2>&1; then
  echo "SKIP: weston is not installed, so the programs cannot be tried on Wayland" >&2
  exit 77
fi
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
  echo "SKIP: weston cannot run here, so the programs cannot be tried on Wayland:" >&2
  tail -n 5 "$work/weston.log" >&2
  exit 77
fi
unset DISPLAY
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland LANG=ja_JP.UTF-8
# A headless Weston has no seat, and Qt's own text-input support for Wayland needs one to follow
# a text box; the client-side input context (compose) works without.
export QT_IM_MODULE=compose

failures=0
check() { # what command...: runs the command and tells whether it held
  local what=$1
  shift
  if "$@"; then
    echo "ok   $what"
  else
    echo "FAIL $what"
    failures=$((failures + 1))
  fi
}
# Whether TITLES (wayland-titles.py's lines) show a window after the title window titled NAME.
shown_after_title_window() { grep -q -E -x "window ([2-9]|[1-9][0-9]+) \"$2\"" "$1"; }
# Whether TITLES show the player window (window 2), and only ever titled TITLE.
player_shown_as() { [ "$(grep '^window 2 ' "$1" | sort -u)" = "window 2 \"$2\"" ]; }
not() { ! "$@"; }

# program, folder, what it holds: runs the driver and checks its run and the titles shown.
try() {
  local program=$1 folder=$2 what=$3 log="$work/$1-$3"
  local status=0
  WAYLAND_DEBUG=client timeout 60 "$build/tests/qt/play_driver" "$program" "$folder" \
    >"$log.out" 2>"$log.wayland" || status=$?
  grep -v -e '^\[' -e '^ *$' "$log.wayland" >&2 || true # what the program itself said
  check "$program ($what) ends cleanly from 終了 (exit status $status)" [ "$status" -eq 0 ]
  python3 "$root/scripts/wayland-titles.py" "$log.wayland" >"$log.titles"
  sed "s/^/     $program shows /" "$log.titles"
  local caption
  caption="$(sed -n 's/^caption: "\(.*\)"$/\1/p' "$log.out")"
  check "$program ($what): no window but the title window is shown titled \"$program\"" \
    not shown_after_title_window "$log.titles" "$program"
  check "$program ($what): the player window is shown titled \"$caption\", and only so" \
    player_shown_as "$log.titles" "$caption"
  if [ "$what" = sample ]; then
    check "$program ($what): a question asked and answered shows its verdict" \
      grep -q -x 'verdict shown' "$log.out"
    check "$program ($what): the player window bears the quiz name" [ -n "$caption" ]
  else
    check "$program ($what): the player window of a quiz without a name has no caption" \
      [ -z "$caption" ]
  fi
}

for program in torema sorena nobuta; do
  bash "$root/scripts/seed-sample.sh" "$program" "$work/$program-sample" \
    "$build/tools/quiztool" >/dev/null
  try "$program" "$work/$program-sample" sample
  mkdir -p "$work/$program-unnamed"
  try "$program" "$work/$program-unnamed" unnamed
  # The program itself names its windows by its menu entry's id, so that the desktop shows the
  # entry's icon and name for them; it is ended once its title window is up.
  (cd "$work/$program-sample" && WAYLAND_DEBUG=client timeout 5 "$build/apps/$program" \
    >/dev/null 2>"$work/$program-app.wayland") || true
  check "$program tells the compositor its menu entry's id" \
    grep -q -E "set_app_id\(\"[a-z0-9.]+\.$program\"\)" "$work/$program-app.wayland"
done

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures Wayland checks failed" >&2
  exit 1
fi
echo "PASS: the three programs play, keep their titles and end cleanly on Wayland"
