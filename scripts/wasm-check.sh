#!/usr/bin/env bash
# Runs the core compiled to WebAssembly under Node.js: a short torema run (the draw, exact and
# gentle judging, 〜 typed against a stored ～) and code page 932's row 13 and IBM extensions,
# each as on the desktop (wasm/check.cpp; the desktop tests run the same check natively).
# Builds it first with scripts/wasm-build.sh. Exits 0 when all is as on the desktop, 1 when
# not, 77 (skipped) when Emscripten or Node.js is missing.
# Usage: scripts/wasm-check.sh   (WASM_BUILD_DIR: the build folder, default build-wasm)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WASM_BUILD_DIR:-$root/build-wasm}"
for tool in emcmake node; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "wasm-check: skipped, $tool is not installed (scripts/install-deps.sh --wasm)" >&2
    exit 77
  fi
done
if ! log="$(bash "$root/scripts/wasm-build.sh" wasm_check 2>&1)"; then
  printf '%s\n' "$log" >&2
  echo "wasm-check: the WebAssembly build failed" >&2
  exit 1
fi
node "$build/wasm/wasm_check.js"
