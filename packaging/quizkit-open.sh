#!/usr/bin/env bash
# Opens one of the quiz programs in the user's own quiz folder for it, as the menu entries do.
# The programs keep their quiz in the current folder, so each gets a folder of its own,
# ~/quizkit/PROGRAM (or $QUIZKIT_HOME/PROGRAM), seeded with its sample quiz the first time;
# a quiz already there is never touched.
# Usage: quizkit-open torema|sorena|nobuta
# Installed as PREFIX/libexec/quizkit/quizkit-open next to seed-sample; the programs and
# quiztool are in PREFIX/bin, the samples in PREFIX/share/quizkit/samples.
set -euo pipefail
program=${1:-}
case "$program" in
  torema|sorena|nobuta) ;;
  *) echo "quizkit-open: which program? torema, sorena or nobuta" >&2; exit 2 ;;
esac

here="$(cd "$(dirname "$(readlink -f "$0")")" && pwd)"
prefix="$(cd "$here/../.." && pwd)"
folder="${QUIZKIT_HOME:-$HOME/quizkit}/$program"

mkdir -p "$folder"
# A sample that cannot be put in place leaves an empty quiz: the program opens all the same.
bash "$here/seed-sample" "$program" "$folder" "$prefix/bin/quiztool" \
  "$prefix/share/quizkit/samples" ||
  echo "quizkit-open: the sample quiz could not be put in $folder" >&2

cd "$folder"
exec "$prefix/bin/$program"
