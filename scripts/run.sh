#!/usr/bin/env bash
# Installs what is missing, builds the kit and starts a program (torema unless another is
# named) in its own quiz folder under quiz-work/, seeded with its sample quiz.
# Usage: scripts/run.sh [torema|sorena|nobuta]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-torema}
case "$program" in
  torema|sorena|nobuta) ;;
  *) echo "run.sh: unknown program '$program' (torema, sorena or nobuta)" >&2; exit 2 ;;
esac

bash scripts/build.sh
if [ ! -x "build/apps/$program" ]; then
  echo "run.sh: $program is not built yet" >&2
  exit 1
fi

folder="$PWD/quiz-work/$program"
bash scripts/seed-sample.sh "$program" "$folder"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display here; run it under Xvfb with: xvfb-run -a scripts/run.sh $program"
  exit 1
fi
cd "$folder"
exec "$OLDPWD/build/apps/$program"
