#!/usr/bin/env bash
# Lists by name every test that was skipped in the given build folders' last ctest runs:
# whole tests that ctest reports as skipped, and GoogleTest and QtTest cases skipped inside a
# test program. Prints "skipped tests: none" when there are none; always exits 0.
#
#   scripts/list-skipped.sh BUILD_FOLDER...
set -uo pipefail
found=0
for build in "$@"; do
  log="$build/Testing/Temporary/LastTest.log"
  [ -f "$log" ] || continue
  # GoogleTest: "[  SKIPPED ] Suite.Name (3 ms)"; QtTest: "SKIP   : Class::function() why".
  names=$(grep -a -h -E '^\[  SKIPPED \] [^0-9]|^SKIP   : ' "$log" |
    sed -E 's/^\[  SKIPPED \] //; s/ \([0-9]+ ms\)$//; s/^SKIP   : //' | sort -u)
  if [ -n "$names" ]; then
    found=1
    echo "skipped tests in $build:"
    echo "$names" | sed 's/^/  /'
  fi
done
[ "$found" -eq 1 ] || echo "skipped tests: none"
exit 0
