#!/usr/bin/env bash
# Builds the kit and every test with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer into a separate folder (default build-asan, or BUILD_DIR) and
# runs the whole test suite there. Any sanitizer report ends its test with a failure, and the
# script then fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-asan}"
bash scripts/install-deps.sh

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# gcc's -Wmaybe-uninitialized gives false alarms on instrumented code (std::regex, std::function);
# every other warning stays an error.
sanitize="$sanitize -Wno-maybe-uninitialized"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZKIT_WERROR=ON \
  -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$(nproc)"

# halt_on_error / abort_on_error: the first report ends the process with a failure.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Leaks inside system libraries that the Qt tests load; scripts/lsan.supp explains each entry.
# The path is quoted: a clone's path may hold blanks, which would end the option.
export LSAN_OPTIONS="suppressions=\"$PWD/scripts/lsan.supp\":print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
# The random walk through the programs' windows goes further here than in the normal suite.
export QUIZKIT_WALK_STEPS="${QUIZKIT_WALK_STEPS:-1500}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
