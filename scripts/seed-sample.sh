#!/usr/bin/env bash
# Seeds a quiz folder with a program's bundled sample quiz, unless the folder already holds
# that program's questions. Usage: seed-sample.sh PROGRAM FOLDER [QUIZTOOL]
set -euo pipefail
program=$1
folder=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
quiztool=${3:-"$root/build/tools/quiztool"}

case "$program" in
  torema) question_file=mondai2.txt; name="世界の首都" ;;
  sorena) question_file=mondai3.txt; name="理科の○×クイズ" ;;
  nobuta) question_file=mondai.txt; name="日本の地理と歴史" ;;
  *) echo "seed-sample.sh: unknown program '$program' (torema, sorena or nobuta)" >&2; exit 2 ;;
esac

mkdir -p "$folder"
if [ -e "$folder/$question_file" ]; then
  exit 0 # never over a quiz that is already there
fi
csv="$root/assets/samples/$program.csv"
count=$(( $(wc -l < "$csv") - 1 ))
"$quiztool" --dir "$folder" import "$program" "$csv" >/dev/null
"$quiztool" --dir "$folder" header "$program" --count "$count" --name "$name" >/dev/null
