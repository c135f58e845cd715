#!/usr/bin/env bash
# Builds the core (the run, the draw, the judging, the code page 932 text rules) for
# WebAssembly with Emscripten (scripts/install-deps.sh --wasm installs it), in build-wasm of
# this clone, and the check that scripts/wasm-check.sh runs under Node.js. One job at a time:
# Emscripten's compiler is heavy.
# Usage: scripts/wasm-build.sh [TARGET...]   (default: all of it; WASM_BUILD_DIR: the build
# folder, default build-wasm)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WASM_BUILD_DIR:-$root/build-wasm}"
if ! command -v emcmake >/dev/null 2>&1; then
  echo "wasm-build: Emscripten is not installed (scripts/install-deps.sh --wasm)" >&2
  exit 77
fi
# Emscripten's JavaScript tools need Debian's acorn (node-acorn), in /usr/share/nodejs, which a
# Node.js not built by Debian (NodeSource's) does not look in.
if [ -d /usr/share/nodejs ]; then
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  # Debian's hardening flags are for the desktop's linker, not Emscripten's.
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZKIT_WASM=ON \
    -DQUIZKIT_HARDENING=OFF -DQUIZKIT_WERROR=ON
fi
if [ $# -gt 0 ]; then
  emmake cmake --build "$build" -j 1 --target "$@"
else
  emmake cmake --build "$build" -j 1
fi
