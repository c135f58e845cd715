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
# sense (an unknown program, a name that cannot be a folder's).
#
# Installed as PREFIX/libexec/quizkit/quizkit-open next to seed-sample; the programs and
# quiztool are in PREFIX/bin, the samples in PREFIX/share/quizkit/samples.
set -euo pipefail
program=${1:-}
case "$program" in
  torema|sorena|nobuta) ;;
  *) echo "quizkit-open: which program? torema, sorena or nobuta" >&2; exit 2 ;;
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
    echo "quizkit-open: the sample quiz could not be put in $home" >&2
}

# Why NAME cannot name a new quiz's folder, or nothing when it can.
nameProblem() {
  local name=$1 bare
  bare="${1//[[:space:]]/}"
  if [ -z "$bare" ]; then
    echo "名前を入力してください。"
  elif [ "$name" = . ] || [ "$name" = .. ]; then
    echo "「$name」はクイズの名前に使えません。"
  elif [[ "$name" == */* ]]; then
    echo "名前に「/」は使えません。"
  fi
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
    echo "quizkit-open: could not remember the folder in $memo" >&2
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
    [ $# -eq 1 ] || { echo "quizkit-open: --choose takes no more arguments" >&2; exit 2; }
    prepareHome
    chosen=$("$binary" --choose-folder "$home") || exit 0
    [ -n "$chosen" ] || exit 0
    openIn "$chosen"
    ;;
  --new)
    [ $# -le 2 ] || { echo "quizkit-open: --new takes one name" >&2; exit 2; }
    if [ $# -eq 2 ]; then
      name=$2
      problem=$(nameProblem "$name")
      if [ -n "$problem" ]; then
        echo "quizkit-open: $problem" >&2
        exit 2
      fi
    else
      hint=""
      while :; do
        name=$("$binary" --ask-quiz-name "$hint") || exit 0
        hint=$(nameProblem "$name")
        [ -n "$hint" ] || break
      done
    fi
    prepareHome
    mkdir -p "$home/$name"
    openIn "$home/$name"
    ;;
  -*)
    echo "quizkit-open: unknown option $1" >&2
    exit 2
    ;;
  *)
    [ $# -eq 1 ] || { echo "quizkit-open: one folder only" >&2; exit 2; }
    [ -d "$1" ] || { echo "quizkit-open: no folder $1" >&2; exit 2; }
    openIn "$(cd "$1" && pwd)"
    ;;
esac
