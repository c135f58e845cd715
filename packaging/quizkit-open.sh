#!/usr/bin/env bash
# Opens one of the quiz programs in a quiz folder, as the menu entries and their actions do.
# The programs keep their quiz in the folder they work in, and each program has a home for
# its quizzes, ~/quizkit/PROGRAM (or $QUIZKIT_HOME/PROGRAM), seeded with its sample quiz the
# first time; a quiz already there is never touched.
#
# Usage: quizkit-open PROGRAM             the folder opened last, else the program's home
#        quizkit-open PROGRAM --choose    a folder chosen in a folder chooser (the program's
#                                         own, starting in the program's home)
#        quizkit-open PROGRAM --new [NAME]
#                                         a new quiz: the folder NAME in the program's home,
#                                         made when missing; without NAME the program asks
#        quizkit-open PROGRAM FOLDER      the folder FOLDER
# PROGRAM is torema, sorena or nobuta. The folder a program is opened in is remembered for
# the next plain start, per program, in $XDG_CONFIG_HOME/quizkit/last-folder-PROGRAM
# (~/.config when XDG_CONFIG_HOME is not set); a remembered folder that is gone is forgotten.
# A cancelled chooser or question starts nothing. Exit status 2 for a call that makes no
# sense (an unknown program, a name that cannot be a folder's). Messages on standard error are
# in Japanese under a Japanese locale, as quiztool's are, and in English otherwise; the hint the
# program's name question shows is always Japanese, as the programs are.
#
# Installed as PREFIX/libexec/quizkit/quizkit-open next to seed-sample; the programs and
# quiztool are in PREFIX/bin, the samples in PREFIX/share/quizkit/samples.
set -euo pipefail

# Whether messages are Japanese, as gettext chooses quiztool's catalogue: under the C locale
# never; else by the languages of LANGUAGE in order, the first Japanese or C one deciding, or
# without LANGUAGE by the locale (LC_ALL, LC_MESSAGES, LANG, the first one set).
japanese=""
locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}
case "$locale" in
  "" | C | C.* | POSIX) ;;
  *)
    IFS=: read -r -a languages <<<"${LANGUAGE:-$locale}"
    for language in "${languages[@]}"; do
      case "$language" in
        ja | ja_* | ja.*) japanese=1; break ;;
        C | C.* | POSIX) break ;;
      esac
    done
    ;;
esac

# Tells the user on standard error: say ENGLISH JAPANESE.
say() {
  if [ -n "$japanese" ]; then
    echo "quizkit-open: $2" >&2
  else
    echo "quizkit-open: $1" >&2
  fi
}

program=${1:-}
case "$program" in
  torema|sorena|nobuta) ;;
  *)
    say "which program? torema, sorena or nobuta" \
      "どのプログラムを開くか指定してください。torema、sorena、nobuta のどれかです"
    exit 2
    ;;
esac
shift

here="$(cd "$(dirname "$(readlink -f "$0")")" && pwd)"
prefix="$(cd "$here/../.." && pwd)"
binary="$prefix/bin/$program"
home="${QUIZKIT_HOME:-$HOME/quizkit}/$program"
config="${XDG_CONFIG_HOME:-$HOME/.config}/quizkit"
memo="$config/last-folder-$program"

# The program's home, made and seeded with the sample the first time.
prepareHome() {
  mkdir -p "$home"
  # A sample that cannot be put in place leaves an empty quiz: the program opens all the same.
  bash "$here/seed-sample" "$program" "$home" "$prefix/bin/quiztool" \
    "$prefix/share/quizkit/samples" ||
    say "the sample quiz could not be put in $home" "見本のクイズを $home に置けませんでした"
}

# What keeps NAME from naming a new quiz's folder: empty, dots or slash; nothing when it can.
nameProblem() {
  local name=$1
  if [ -z "${name//[[:space:]]/}" ]; then
    echo empty
  elif [ "$name" = . ] || [ "$name" = .. ]; then
    echo dots
  elif [[ "$name" == */* ]]; then
    echo slash
  fi
}

# The problem with NAME told in Japanese, as the program's name question shows it, or with a
# third argument "english" in English; nothing for no problem: problemText PROBLEM NAME [english]
problemText() {
  local name=$2
  case "$1${3:+-$3}" in
    empty) echo "名前を入力してください。" ;;
    empty-english) echo "a new quiz needs a name" ;;
    dots) echo "「$name」はクイズの名前に使えません。" ;;
    dots-english) echo "'$name' cannot be the name of a quiz" ;;
    slash) echo "名前に「/」は使えません。" ;;
    slash-english) echo "a quiz's name cannot hold '/'" ;;
  esac
}

# Remembers FOLDER (an absolute path) and starts the program there; a memo that cannot be
# written does not keep the program from starting.
openIn() {
  local folder=$1
  if mkdir -p "$config" 2>/dev/null &&
    printf '%s\n' "$folder" >"$memo.new" 2>/dev/null &&
    mv -f "$memo.new" "$memo" 2>/dev/null; then
    :
  else
    say "could not remember the folder in $memo" "開いたフォルダーを $memo に覚えておけませんでした"
  fi
  exec "$binary" -- "$folder"
}

case "${1:-}" in
  "")
    if [ -f "$memo" ]; then
      last=$(cat "$memo")
      if [ -n "$last" ] && [ -d "$last" ]; then
        openIn "$last"
      fi
    fi
    prepareHome
    openIn "$home"
    ;;
  --choose)
    [ $# -eq 1 ] || {
      say "--choose takes no more arguments" "--choose のあとには何も指定できません"
      exit 2
    }
    prepareHome
    chosen=$("$binary" --choose-folder "$home") || exit 0
    [ -n "$chosen" ] || exit 0
    openIn "$chosen"
    ;;
  --new)
    [ $# -le 2 ] || {
      say "--new takes one name" "--new のあとに指定できる名前は一つだけです"
      exit 2
    }
    if [ $# -eq 2 ]; then
      name=$2
      problem=$(nameProblem "$name")
      if [ -n "$problem" ]; then
        say "$(problemText "$problem" "$name" english)" "$(problemText "$problem" "$name")"
        exit 2
      fi
    else
      hint=""
      while :; do
        name=$("$binary" --ask-quiz-name "$hint") || exit 0
        hint=$(problemText "$(nameProblem "$name")" "$name")
        [ -n "$hint" ] || break
      done
    fi
    prepareHome
    mkdir -p "$home/$name"
    openIn "$home/$name"
    ;;
  -*)
    say "unknown option $1" "$1 というオプションはありません"
    exit 2
    ;;
  *)
    [ $# -eq 1 ] || { say "one folder only" "開けるフォルダーは一つだけです"; exit 2; }
    [ -d "$1" ] || { say "no folder $1" "フォルダー $1 がありません"; exit 2; }
    openIn "$(cd "$1" && pwd)"
    ;;
esac
