#!/usr/bin/env bash
# Exports a quiz of each program with quiztool export --format html and plays the page in
# headless Chromium (scripts/web-check.py, through chromium-driver and python3-selenium): no
# question twice, a right and a wrong answer judged (torema: 〜 typed against a stored ～ too),
# the verdict and end pictures, the result line saved as a file that quiztool results reads as
# a desktop run, and no request over the network. torema plays
# a small quiz of its own, sorena and nobuta their samples (scripts/seed-sample.sh).
# Exits 0 when all is as on the desktop, 1 when not, 77 (skipped) when Chromium, its driver or
# Selenium is missing (scripts/install-deps.sh --web).
# Usage: scripts/web-check.sh   (QUIZTOOL: quiztool to use, default BUILD_DIR/tools/quiztool;
# BUILD_DIR: the build folder, default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/build_folder.sh"
quiztool="${QUIZTOOL:-$(build_folder "$root")/tools/quiztool}"
# Debian's Python, which python3-selenium installs into (a python3 of pyenv's or a venv's,
# first on PATH, would not find it).
python=/usr/bin/python3
[ -x "$python" ] || python=python3
if ! command -v chromium >/dev/null 2>&1 || [ ! -x /usr/bin/chromedriver ] ||
  ! "$python" -c 'import selenium' 2>/dev/null; then
  echo "web-check: skipped, Chromium, chromium-driver or python3-selenium is missing" \
    "(scripts/install-deps.sh --web)" >&2
  exit 77
fi
if [ ! -x "$quiztool" ]; then
  echo "web-check: $quiztool is missing: build the kit first (scripts/build.sh)" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work" # Chromium's profile and caches

# torema: a quiz of its own, with a 〜 answer.
printf '%s\n' 'number,question,answer1,answer2,answer3,explanation,picture' \
  '1,日本の首都は,とうきょう,,,,' '2,1から2まで,1～2,,,,' '3,最初の三文字,ABC,,,,' >"$work/torema.csv"
mkdir "$work/torema"
"$quiztool" --dir "$work/torema" import torema "$work/torema.csv" >/dev/null
"$quiztool" --dir "$work/torema" header torema --count 3 --name テスト >/dev/null
for program in sorena nobuta; do
  bash "$root/scripts/seed-sample.sh" "$program" "$work/$program" "$quiztool"
done

# What to answer: torema's typed answers; for the samples, the first answer wrong, the rest right.
python3 - "$root/assets/samples" "$work" <<'PY'
import csv, json, pathlib, sys
samples, work = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
torema = [("日本の首都は", "とうきょう", "とうきょう", True), ("1から2まで", "1～2", "1〜2", True),
          ("最初の三文字", "ABC", "ABD", False)]
cases = {"torema": [dict(zip(("question", "answer", "typed", "right"), t)) for t in torema]}
for program in ("sorena", "nobuta"):
    rows = list(csv.DictReader(open(samples / (program + ".csv"), encoding="utf-8")))
    cases[program] = []
    for i, row in enumerate(rows):
        if program == "sorena":
            right = row["answer"]
            wrong = "×" if right == "○" else "○"
        else:
            choices = [row["choice1"], row["choice2"], row["choice3"]]
            right = choices[int(row["correct"]) - 1]
            wrong = next(c for c in choices if c != right)
        cases[program].append({"question": row["question"], "answer": right,
                               "typed": wrong if i == 0 else right, "right": i != 0})
for program, questions in cases.items():
    (work / (program + ".json")).write_text(
        json.dumps({"program": program, "questions": questions}, ensure_ascii=False), encoding="utf-8")
PY

status=0
for program in torema sorena nobuta; do
  case "$program" in
    torema) options=(--answer-time 60 --judging exact) ;;
    sorena) options=(--answer-time 0 --lock) ;;
    nobuta) options=() ;;
  esac
  "$quiztool" --dir "$work/$program" export "$program" --format html "${options[@]}" \
    -o "$work/$program.html"
  echo "web-check: $program ($(wc -c <"$work/$program.html") bytes)"
  saved="$work/$program-saved"
  mkdir -p "$saved"
  "$python" "$root/scripts/web-check.py" "$work/$program.html" "$work/$program.json" "$saved" ||
    status=1
  # The saved result, put into the quiz folder's results record, is read as a desktop run.
  mkdir -p "$work/$program/results-$program"
  cp "$saved"/* "$work/$program/results-$program/" 2>/dev/null || true
  summary="$("$quiztool" --dir "$work/$program" results "$program" 2>&1 || true)"
  echo "$summary" | sed "s/^/     quiztool results $program: /"
  if grep -q -E "1 run, last rate [0-9.]+ %" <<<"$summary"; then
    echo "ok   quiztool results reads the run the page saved"
  else
    echo "FAIL quiztool results reads the run the page saved"
    status=1
  fi
done
exit "$status"
