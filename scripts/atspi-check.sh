#!/usr/bin/env bash
# Shows what a screen reader gets from sorena: under Xvfb, with a session bus and the
# accessibility bus (at-spi2-core), runs sorena on its sample quiz, dumps the accessibility
# tree and checks that the boxes are named by their labels, the option buttons by their marks,
# and that the verdict of an answer is announced (scripts/atspi-check.py drives it).
# Works as root and as an ordinary user, from any folder; bounded in time.
# Usage: scripts/atspi-check.sh   (BUILD_DIR names the build folder, default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/build_folder.sh"
build="$(build_folder "$root")"
bash "$root/scripts/install-deps.sh"
build_targets "$root" "$build" sorena quiztool

work="$(mktemp -d)"
xvfb=""
source "$root/scripts/lib/cleanup.sh"
cleanup() {
  end_processes "$xvfb"
  remove_work "$work"
}
trap cleanup EXIT
bash "$root/scripts/seed-sample.sh" sorena "$work/quiz" "$build/tools/quiztool" >/dev/null

source "$root/scripts/lib/xvfb.sh"
start_xvfb
xvfb=$XVFB_PID

export HOME="$work" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# Qt speaks to the accessibility bus as it does when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export LANG=ja_JP.UTF-8
timeout 90 dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  sleep 1
  /usr/bin/python3 "$1" sorena "$2" "$3"
  status=$?
  kill $launcher 2>/dev/null
  exit $status
' _ "$root/scripts/atspi-check.py" "$work/quiz" "$build/apps/sorena"
