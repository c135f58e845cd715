#!/usr/bin/env bash
# Installs what is missing, then configures and builds the kit into build/: everything, or
# only the targets named in BUILD_TARGETS (blank-separated). Arguments go to cmake's configure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZKIT_WERROR=ON "$@" >/dev/null
targets=()
for t in ${BUILD_TARGETS:-}; do
  targets+=(--target "$t")
done
cmake --build build ${targets[@]+"${targets[@]}"}
