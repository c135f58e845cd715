#!/usr/bin/env bash
# Reads quiztool's GIFT export with a published GIFT parser, gift-pegjs (installed into
# .cache/npm by scripts/install-deps.sh --npm), and checks that it reads back each question as
# exported: its type, title, texts, answers or choices, general feedback, and the quiz name as
# one category. It does so for each kind's sample quiz (assets/samples/) and for a quiz of each
# kind full of texts that GIFT's readers could take for something else, imported from CSV
# written here. Prints one line, "gift-check: N passed, M failed", and the differences on
# standard error; exits non-zero on any. Works offline once installed, as root or not.
# Usage: scripts/gift-check.sh   (BUILD_DIR: the build folder, default build; quiztool is
# built there)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/build_folder.sh"
build="$(build_folder "$root")"
work="$(mktemp -d)"
source "$root/scripts/lib/cleanup.sh"
trap 'remove_work "$work"' EXIT

# Preparation speaks only when it fails.
quietly() {
  if ! "$@" >"$work/log" 2>&1; then
    cat "$work/log" >&2
    echo "gift-check: could not run: $*" >&2
    exit 1
  fi
}
quietly bash "$root/scripts/install-deps.sh" --npm
if [ ! -f "$build/CMakeCache.txt" ]; then
  quietly cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIZKIT_WERROR=ON
fi
quietly cmake --build "$build" --target quiztool

# quiztool's warnings in English, whatever the caller's language.
quiztool() { LC_ALL=C.UTF-8 LANGUAGE='' "$build/tools/quiztool" "$@"; }

# The quizzes of texts a reader could misread: format markers and weights at a text's start,
# "->" in answers and choices, GIFT's special characters, empty choices, and quiz names with
# "/" and backslashes.
mkdir -p "$work/hazards"
cat >"$work/hazards/torema.csv" <<'EOF'
number,question,answer1,answer2,answer3,explanation,picture
1,[html]<b>太字</b>ではない,%50%,a->b,[markdown]x,[plain]解説,pic:1.jpg
2,"二行の
問題 {=a->b}",->だけ,,,"####{}~=#:\ 記号",
3,%100%問題文,T,F,TRUE,[moodle]解説,
4,100% ok // not a comment,  [html]前に空白,,,->,
5,ひとつだけ,a->b,,,,
EOF
cat >"$work/hazards/sorena.csv" <<'EOF'
number,question,answer,explanation,picture
1,[html]x,○,[plain]解説,
2,%50%は半分,×,a->b ->,
3,"{=a->b}",○,#### 四つ,
4,\n は改行ではない,×,"改行
のある解説",
EOF
cat >"$work/hazards/nobuta.csv" <<'EOF'
number,question,choice1,choice2,choice3,correct,explanation,picture
1,矢印,a->b,c,d,1,[html]解説,
2,重み,%50%半分,[moodle]x,%,2,,
3,空の選択肢,,->,右,2,,
4,二択,はい,いいえ,,1,%50%の確率で当たる,
5,記号,~a,=b,#c,3,\:{},
6,矢印が後ろ,c,a->b,d->e,2,,
EOF
declare -A hazardName=([torema]='国語/算数 \: {#}' [sorena]='/先頭と末尾/' [nobuta]='記号\\と\n')

checks=()
# exportQuiz SET KIND CSV NAME: imports the CSV into a quiz folder of its own, names the quiz
# and exports it as GIFT, keeping what quiztool warned of.
exportQuiz() {
  local dir="$work/$1-$2"
  mkdir -p "$dir"
  quietly quiztool --dir "$dir" import "$2" "$3"
  quietly quiztool --dir "$dir" header "$2" --name "$4"
  if ! quiztool --dir "$dir" export "$2" --format gift >"$dir/quiz.gift" 2>"$dir/warnings"; then
    cat "$dir/warnings" >&2
    echo "gift-check: quiztool could not export the $1 quiz of $2" >&2
    exit 1
  fi
  checks+=("$2" "$3" "$4" "$dir/quiz.gift" "$dir/warnings")
}
for kind in torema sorena nobuta; do
  # The samples' README suggests their names: 「世界の首都」 for torema, ...
  name="$(LC_ALL=C.UTF-8 sed -n "s/.*「\([^」]*\)」 for $kind.*/\1/p" \
    "$root/assets/samples/README.md")"
  if [ -z "$name" ]; then
    echo "gift-check: assets/samples/README.md suggests no name for $kind" >&2
    exit 1
  fi
  exportQuiz sample "$kind" "$root/assets/samples/$kind.csv" "$name"
  exportQuiz hazards "$kind" "$work/hazards/$kind.csv" "${hazardName[$kind]}"
done

NODE_PATH="$root/.cache/npm/node_modules" node "$root/scripts/gift-check.js" "${checks[@]}"
