#!/usr/bin/env bash
# Prints the hash of the sources the web page's player is built from: the core, the kinds,
# wasm/ and web/ (each file's path in the clone and its bytes). scripts/web-build.sh writes it
# into assets/web/player.html; the test
# web.HtmlExport.TheTemplateIsBuiltFromTheSourcesAsTheyAre fails when the two differ.
# Usage: scripts/web-sources-hash.sh [ROOT]   (default: this clone)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
find core kinds wasm web -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.js' \
  -o -name '*.css' -o -name '*.html' -o -name CMakeLists.txt \) -print0 |
  LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum | cut -d' ' -f1
