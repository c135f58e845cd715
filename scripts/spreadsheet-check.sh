#!/usr/bin/env bash
# Shows that a quiz survives a trip through a real spreadsheet: for each program, its sample
# quiz and a quiz of hard cases (texts over several lines with CR LF, commas, quotes, texts
# beginning with = + - @ or an apostrophe, 〜 and ～, half-width katakana, characters only code
# page 932 has, texts that look like numbers or dates, leading blanks) are exported as CSV in
# UTF-8 with a byte order mark and in code page 932, opened in LibreOffice Calc (headless)
# with every column as text, saved as ODS, saved back as CSV in the same encoding, and
# imported into a fresh folder: each quiz file must come back byte for byte.
# Works as root and as an ordinary user, without a display, offline, from any folder; each
# run of Calc is bounded in time and has a profile of its own.
# Usage: scripts/spreadsheet-check.sh   (BUILD_DIR: the build folder, default build; quiztool
# is built there when missing; libreoffice-calc-nogui is installed when missing)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/build_folder.sh"
build="$(build_folder "$root")"

if ! dpkg-query -W -f='${Status}' libreoffice-calc-nogui 2>/dev/null | grep -q 'install ok installed'; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  echo "Installing: libreoffice-calc-nogui"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends libreoffice-calc-nogui
fi
quiztool="$build/tools/quiztool"
if [ ! -x "$quiztool" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZKIT_WERROR=ON >/dev/null
  cmake --build "$build" --target quiztool
fi

work="$(mktemp -d)"
source "$root/scripts/lib/cleanup.sh"
cleanup() { remove_work "$work"; }
trap cleanup EXIT

# Calc keeps its profile, and anything else it writes, in the work folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
profile="$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$work/profile")"
export LC_ALL=C.UTF-8 LANGUAGE=''

# The quiz files that import writes for each program (the quiz header is not imported).
quiz_files() {
  case "$1" in
    torema) echo mondai2.txt mdkai.txt ;;
    sorena) echo mondai3.txt ;;
    nobuta) echo mondai.txt nbkai.txt ;;
  esac
}

# The hard cases of each program, as quiztool reads them (''=x is the text '=x).
hard_cases() {
  local q1 q2 q3
  q1=$'"一行目\r\n二行目、""引用""と,カンマ"'
  q2="'apostrophe で始まる"
  q3="  前に空白"
  case "$1" in
    torema)
      printf '%s\r\n' 'number,question,answer1,answer2,answer3,explanation,picture' \
        "1,$q1,=1+1,+81,-5,\"@SUM(A1)"$'\r\n'"次の行\"," \
        "2,$q2,〜波,～全角,ｶﾀｶﾅ,$q3," \
        "3,''=x,001,2024-01-02,1/2,\"1,000\"," \
        "4,①㈱髙－∥,TRUE,1E5,50%,(1),"
      ;;
    sorena)
      printf '%s\r\n' 'number,question,answer,explanation,picture' \
        "1,$q1,○,=1+1," \
        "2,+81 は数,×,\"-5"$'\r\n'"@SUM(A1)\"," \
        "3,$q2,○,〜波 ～全角 ｶﾀｶﾅ," \
        "4,$q3,×,''=x," \
        "5,001,○,\"2024-01-02 1/2 \"\"1,000\"\"\"," \
        "6,①㈱髙－∥,×,TRUE 1E5 50% (1),"
      ;;
    nobuta)
      printf '%s\r\n' 'number,question,choice1,choice2,choice3,correct,explanation,picture' \
        "1,$q1,=1+1,+81,-5,2,\"@SUM(A1)"$'\r\n'"次の行\"," \
        "2,$q2,〜波,～全角,ｶﾀｶﾅ,3,$q3," \
        "3,''=x,001,2024-01-02,1/2,1,\"1,000\"," \
        "4,①㈱髙－∥,TRUE,1E5,50%,1,(1),"
      ;;
  esac
}

kinds=(torema sorena nobuta)
quizzes=()
for kind in "${kinds[@]}"; do
  bash "$root/scripts/seed-sample.sh" "$kind" "$work/quiz/$kind-sample" "$quiztool"
  hard_cases "$kind" >"$work/$kind-hard.csv"
  mkdir -p "$work/quiz/$kind-hard"
  "$quiztool" --dir "$work/quiz/$kind-hard" import "$kind" "$work/$kind-hard.csv" >/dev/null 2>"$work/$kind-hard.log" || {
    cat "$work/$kind-hard.log" >&2
    echo "FAIL: quiztool import refused the hard cases of $kind" >&2
    exit 1
  }
  quizzes+=("$kind-sample" "$kind-hard")
done

# Each form: its name, quiztool's export options, its import encoding, the character set of
# Calc's CSV filter (76: UTF-8, 60: code page 932) and Python's name for it.
forms=("utf-8-bom|--bom|utf-8|76|utf-8-sig" "cp932|--encoding cp932|cp932|60|cp932")
# Calc's CSV filter options, by position: field separator (44: comma), text delimiter (34:
# quote), character set, first line, column formats (every column as text, 2), language
# (1041: Japanese), quoted field as text / quote all text cells, detect special numbers, save
# as shown, formulas, trim spaces, sheet, evaluate formulas, byte order mark, detect
# scientific notation.
columns="1/2/2/2/3/2/4/2/5/2/6/2/7/2/8/2"
soffice_run() { # what it converts, then the arguments
  local what=$1
  shift
  if ! timeout -k 10 300 soffice "-env:UserInstallation=$profile" --headless --norestore \
    "$@" >>"$work/soffice.log" 2>&1; then
    cat "$work/soffice.log" >&2
    echo "FAIL: LibreOffice Calc did not convert $what in time" >&2
    exit 1
  fi
}

passed=0
failed=0
for form in "${forms[@]}"; do
  IFS='|' read -r name export_options encoding charset python_codec <<<"$form"
  dir="$work/$name"
  mkdir -p "$dir/csv" "$dir/ods" "$dir/back"
  for quiz in "${quizzes[@]}"; do
    # shellcheck disable=SC2086 # the export options are words
    "$quiztool" --dir "$work/quiz/$quiz" export "${quiz%%-*}" $export_options -o "$dir/csv/$quiz.csv"
  done
  soffice_run "the $name CSV files to ODS" \
    "--infilter=CSV:44,34,$charset,1,$columns,1041,true,false,false,false,false,,false,false,false" \
    --convert-to ods --outdir "$dir/ods" "$dir/csv/"*.csv
  soffice_run "the $name ODS files to CSV" \
    --convert-to "csv:Text - txt - csv (StarCalc):44,34,$charset,1,,1041,false,false,false,false,false,,false,false,false" \
    --outdir "$dir/back" "$dir/ods/"*.ods
  for quiz in "${quizzes[@]}"; do
    kind=${quiz%%-*}
    back="$dir/back/$quiz.csv"
    fresh="$work/reimported/$name/$quiz"
    mkdir -p "$fresh"
    problem=""
    if [ ! -f "$back" ]; then
      problem="Calc wrote no CSV"
    elif ! "$quiztool" --dir "$fresh" import "$kind" --encoding "$encoding" "$back" \
      >/dev/null 2>"$fresh.log"; then
      problem="quiztool import refused the CSV Calc wrote: $(cat "$fresh.log")"
    else
      for file in $(quiz_files "$kind"); do
        if ! cmp -s "$work/quiz/$quiz/$file" "$fresh/$file"; then
          problem="$file differs after the round trip ($(cmp "$work/quiz/$quiz/$file" "$fresh/$file" 2>&1 || true))"
          break
        fi
      done
    fi
    if [ -z "$problem" ]; then
      passed=$((passed + 1))
      continue
    fi
    failed=$((failed + 1))
    echo "FAIL: $kind, $quiz quiz, $name: $problem" >&2
    # The first cell that Calc changed, if any.
    [ -f "$back" ] && python3 - "$dir/csv/$quiz.csv" "$back" "$python_codec" >&2 <<'EOF' || true
import csv, io, sys
def rows(path, codec):  # Calc ends the lines inside a cell with LF, which import takes as CR LF
    with open(path, encoding=codec, newline="") as f:
        return [[c.replace("\r\n", "\n") for c in row] for row in csv.reader(io.StringIO(f.read()))]
before, after = rows(sys.argv[1], sys.argv[3]), rows(sys.argv[2], sys.argv[3])
header = before[0] if before else []
for r in range(max(len(before), len(after))):
    b = before[r] if r < len(before) else None
    a = after[r] if r < len(after) else None
    if b == a:
        continue
    if b is None or a is None:
        print(f"  row {r + 1} is only in the {'round-tripped' if b is None else 'exported'} CSV")
        break
    for c in range(max(len(b), len(a))):
        bc = b[c] if c < len(b) else None
        ac = a[c] if c < len(a) else None
        if bc != ac:
            column = header[c] if c < len(header) else f"column {c + 1}"
            print(f"  row {r + 1} (question {b[0] if b else '?'}), {column}: before {bc!r}, after {ac!r}")
            break
    break
else:
    print("  the two CSVs hold the same cells")
EOF
  done
done

echo "spreadsheet round trip: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
