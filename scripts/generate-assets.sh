#!/usr/bin/env bash
# Builds the picture generator and redraws every picture in assets/pictures/, and the beep.
# The build folder is build/ unless BUILD_DIR names another one.
# Commit the pictures afterwards: the build embeds them as they are and never runs the generator.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/build_folder.sh
build="$(build_folder "$PWD")"
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZKIT_WERROR=ON >/dev/null
fi
cmake --build "$build" --target assetgen

out="assets/pictures"
staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tools/assetgen/assetgen" "$staging"
# Replace the whole set, so a picture the generator no longer draws does not linger.
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.bmp "$out"/*.wav
cp "$staging"/*.png "$staging"/*.bmp "$staging"/*.wav "$out"/
echo "wrote $(ls "$out"/*.png "$out"/*.bmp | wc -l) pictures and $(ls "$out"/*.wav | wc -l) sound to $out"
