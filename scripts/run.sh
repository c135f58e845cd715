#!/usr/bin/env bash
# Installs what is missing, builds the kit and starts a program (torema unless another is
# named) in its own quiz folder under quiz-work/, seeded with its sample quiz when the folder
# holds none of the program's quiz files yet (a quiz there is never overwritten).
# Usage: scripts/run.sh [torema|sorena|nobuta]
# Without a display it builds and seeds, then tells how to run it under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-torema}
case "$program" in
  torema|sorena|nobuta) ;;
  *) echo "run.sh: unknown program '$program' (torema, sorena or nobuta)" >&2; exit 2 ;;
esac

# Only the program and quiztool (which seeds the sample): the tests are built by test.sh.
BUILD_TARGETS="$program quiztool" bash scripts/build.sh
for built in "build/apps/$program" build/tools/quiztool; do
  if [ ! -x "$built" ]; then
    echo "run.sh: $built is not built" >&2
    exit 1
  fi
done

folder="$PWD/quiz-work/$program"
bash scripts/seed-sample.sh "$program" "$folder" "$PWD/build/tools/quiztool" "$PWD/assets/samples"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display here; run it under Xvfb with: xvfb-run -a scripts/run.sh $program"
  exit 1
fi
cd "$folder"
exec "$OLDPWD/build/apps/$program"
