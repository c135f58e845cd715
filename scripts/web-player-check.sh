#!/usr/bin/env bash
# Plays torema's player compiled for the web page under Node.js (wasm/player_check.js): a small
# quiz imported with quiztool, asked without repeats, a right, a wrong and a 〜 answer (typed
# against a stored ～) judged as on the desktop, the end rating's picture and the run's line
# in the results record. Builds the player first (scripts/wasm-build.sh). Exits 0 when all is
# as on the desktop, 1 when not, 77 (skipped) when Emscripten or Node.js is missing.
# Usage: scripts/web-player-check.sh   (WASM_BUILD_DIR: the WebAssembly build folder, default
# build-wasm; QUIZTOOL: quiztool to import with, default BUILD_DIR/tools/quiztool; BUILD_DIR:
# the build folder, default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WASM_BUILD_DIR:-$root/build-wasm}"
source "$root/scripts/lib/build_folder.sh"
quiztool="${QUIZTOOL:-$(build_folder "$root")/tools/quiztool}"
for tool in emcmake node; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "web-player-check: skipped, $tool is not installed (scripts/install-deps.sh --wasm)" >&2
    exit 77
  fi
done
if [ ! -x "$quiztool" ]; then
  echo "web-player-check: $quiztool is missing: build the kit first (scripts/build.sh)" >&2
  exit 1
fi
if ! log="$(bash "$root/scripts/wasm-build.sh" quizkit_player 2>&1)"; then
  printf '%s\n' "$log" >&2
  echo "web-player-check: the WebAssembly build failed" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '%s\n' 'number,question,answer1,answer2,answer3,explanation,picture' \
  '1,日本の首都は,とうきょう,,,,' '2,1から2まで,1～2,,,,' '3,最初の三文字,ABC,,,,' >"$work/quiz.csv"
mkdir "$work/quiz"
"$quiztool" --dir "$work/quiz" import torema "$work/quiz.csv" >/dev/null
"$quiztool" --dir "$work/quiz" header torema --count 3 --name テスト >/dev/null
node "$root/wasm/player_check.js" "$build/wasm/quizkit_player.js" "$work/quiz" \
  '日本の首都は=とうきょう=とうきょう=1' '1から2まで=1～2=1〜2=1' '最初の三文字=ABC=ABD=0'
