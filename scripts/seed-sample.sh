#!/usr/bin/env bash
# Seeds a quiz folder with a program's sample quiz: its questions and its quiz header (count
# and name). A folder that already holds any of the program's quiz files is left exactly as
# it is, so that nothing there is ever overwritten.
# Usage: seed-sample.sh PROGRAM FOLDER [QUIZTOOL [SAMPLES]]
#   QUIZTOOL: quiztool to run (default: build/tools/quiztool of this checkout)
#   SAMPLES:  folder of the sample CSV files (default: assets/samples of this checkout)
# The installed menu entries' launcher runs this script too, with the installed quiztool and
# samples.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: seed-sample.sh PROGRAM FOLDER [QUIZTOOL [SAMPLES]]" >&2
  exit 2
fi
program=$1
folder=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
quiztool=${3:-"$root/build/tools/quiztool"}
samples=${4:-"$root/assets/samples"}

# The program's question files and its quiz header; sorena and nobuta share qcount.txt.
case "$program" in
  torema) files=(mondai2.txt mdkai.txt qcount2.txt); name="世界の首都" ;;
  sorena) files=(mondai3.txt qcount.txt); name="理科の○×クイズ" ;;
  nobuta) files=(mondai.txt nbkai.txt qcount.txt); name="日本の地理と歴史" ;;
  *) echo "seed-sample.sh: unknown program '$program' (torema, sorena or nobuta)" >&2; exit 2 ;;
esac

mkdir -p "$folder"
for file in "${files[@]}"; do
  if [ -e "$folder/$file" ]; then
    exit 0 # a quiz is already there (perhaps an empty one): never over it
  fi
done
if [ ! -x "$quiztool" ]; then
  echo "seed-sample.sh: $quiztool is missing: build the kit first (scripts/build.sh)" >&2
  exit 1
fi
csv="$samples/$program.csv"
# quiztool checks every row before it writes anything, and says "imported N questions" (in
# English whatever the user's locale, so that the answer can be read here).
imported=$(LC_ALL=C.UTF-8 LANGUAGE='' "$quiztool" --dir "$folder" import "$program" "$csv")
count=$(printf '%s\n' "$imported" | sed -n 's/^imported \([0-9][0-9]*\) question.*/\1/p')
if [ -z "$count" ]; then
  echo "seed-sample.sh: unexpected answer from quiztool import: $imported" >&2
  exit 1
fi
"$quiztool" --dir "$folder" header "$program" --count "$count" --name "$name" >/dev/null
