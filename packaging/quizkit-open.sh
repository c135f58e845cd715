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
#        quizkit-open PROGRAM --print     no program: the worksheet to print of the folder opened
#                                         last (else the program's home) as two PDF files in
#                                         that folder, FOLDERNAME-問題.pdf (the questions) and
#                                         FOLDERNAME-解答.pdf (with the answer key), made by
#                                         quiztool print; a dialog tells where they are
# PROGRAM is torema, sorena or nobuta. The folder a program is opened in is remembered for
# the next plain start, per program, in $XDG_CONFIG_HOME/quizkit/last-folder-PROGRAM
# (~/.config when XDG_CONFIG_HOME is not set); a remembered folder that is gone is forgotten.
# A cancelled chooser or question starts nothing. Exit status 2 when the launcher refuses: a
# call that makes no sense (an unknown program, a name that cannot be a folder's) or a folder
# that cannot be made. A refusal is told on standard error and, on a desktop, in a dialog
# (zenity, or kdialog under KDE, else xmessage), since a menu entry has no terminal to read.
# Messages are in Japanese under a Japanese locale, as quiztool's are, and in English
# otherwise; the hint the program's name question shows is always Japanese, as the programs
# are.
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

# The message in the user's language: inLanguage ENGLISH JAPANESE.
inLanguage() {
  if [ -n "$japanese" ]; then
    echo "$2"
  else
    echo "$1"
  fi
}

# Tells the user on standard error: say ENGLISH JAPANESE.
say() {
  echo "quizkit-open: $(inLanguage "$1" "$2")" >&2
}

# Shows TEXT in a dialog on the desktop, with the desktop's own dialog tool where there is one
# (kdialog under KDE, else zenity), else with xmessage; nothing without a display. KIND is error
# (the default) or info: showDialog TEXT [KIND]
showDialog() {
  local text=$1 kind=${2:-error} title=${program:-quizkit} tool tools=(zenity kdialog xmessage)
  [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || return 0
  case ":${XDG_CURRENT_DESKTOP:-}:" in
    *:KDE:*) tools=(kdialog zenity xmessage) ;;
  esac
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || continue
    case "$tool" in
      zenity) zenity "--$kind" --title="$title" --no-markup --text="$text" ;;
      kdialog)
        if [ "$kind" = info ]; then
          kdialog --title "$title" --msgbox "$text"
        else
          kdialog --title "$title" --error "$text"
        fi
        ;;
      xmessage) xmessage -center -title "$title" -buttons OK:0 -default OK "$text" ;;
    esac >/dev/null 2>&1 || true
    return 0
  done
}

# Tells the user why nothing starts, on standard error and in a dialog, and ends with status 2:
# refuse ENGLISH JAPANESE.
refuse() {
  say "$1" "$2"
  showDialog "$(inLanguage "$1" "$2")"
  exit 2
}

program=${1:-}
case "$program" in
  torema|sorena|nobuta) ;;
  *)
    program=""
    refuse "which program? torema, sorena or nobuta" \
      "どのプログラムを開くか指定してください。torema、sorena、nobuta のどれかです"
    ;;
esac
shift

here="$(cd "$(dirname "$(readlink -f "$0")")" && pwd)"
prefix="$(cd "$here/../.." && pwd)"
binary="$prefix/bin/$program"
home="${QUIZKIT_HOME:-$HOME/quizkit}/$program"
config="${XDG_CONFIG_HOME:-$HOME/.config}/quizkit"
memo="$config/last-folder-$program"

# Makes FOLDER (and the folders above it) unless it is there, or refuses: makeFolder FOLDER.
makeFolder() {
  mkdir -p -- "$1" 2>/dev/null ||
    refuse "could not make the folder $1" "フォルダー $1 を作れませんでした"
}

# The program's home, made and seeded with the sample the first time.
prepareHome() {
  makeFolder "$home"
  # A sample that cannot be put in place leaves an empty quiz: the program opens all the same.
  bash "$here/seed-sample" "$program" "$home" "$prefix/bin/quiztool" \
    "$prefix/share/quizkit/samples" ||
    say "the sample quiz could not be put in $home" "見本のクイズを $home に置けませんでした"
}

# The longest name of a folder, in bytes (NAME_MAX).
nameMax=255

# What keeps NAME from naming a new quiz's folder in the program's home: empty, dots, slash,
# long (over nameMax bytes) or taken (by something there that is not a folder); nothing when
# it can.
nameProblem() {
  local name=$1
  if [ -z "${name//[[:space:]]/}" ]; then
    echo empty
  elif [ "$name" = . ] || [ "$name" = .. ]; then
    echo dots
  elif [[ "$name" == */* ]]; then
    echo slash
  elif [ "$(LC_ALL=C; echo "${#name}")" -gt "$nameMax" ]; then
    echo long
  elif { [ -e "$home/$name" ] || [ -L "$home/$name" ]; } && [ ! -d "$home/$name" ]; then
    echo taken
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
    long) echo "名前が長すぎます（フォルダーの名前は $nameMax バイト、全角でおよそ $((nameMax / 3)) 文字まで）。" ;;
    long-english) echo "the name is too long for a folder (over $nameMax bytes)" ;;
    taken) echo "$home には「$name」という名前のファイルがすでにあります。" ;;
    taken-english) echo "$home already holds a file named '$name'" ;;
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

# Makes the worksheet of FOLDER and tells where it is, or why it is not: printWorksheet FOLDER
printWorksheet() {
  local folder=$1 quiztool="$prefix/bin/quiztool" name sheet key report told
  name=$(basename -- "$folder")
  sheet="$folder/$name-問題.pdf"
  key="$folder/$name-解答.pdf"
  # The second run tells the same notes (a picture that is missing, ...) as the first.
  if ! report=$("$quiztool" --dir "$folder" print "$program" -o "$sheet" 2>&1 >/dev/null) ||
    ! report=$("$quiztool" --dir "$folder" print "$program" --answers -o "$key" 2>&1 >/dev/null); then
    say "could not make the worksheet of $folder: $report" \
      "$folder の印刷用PDFを作れませんでした: $report"
    showDialog "$(inLanguage "could not make the worksheet of $folder: $report" \
      "$folder の印刷用PDFを作れませんでした: $report")"
    exit 1
  fi
  told=$(inLanguage "The worksheet to print is in $sheet, the same with the answer key in $key." \
    "印刷用PDFを作りました。問題は $sheet、解答つきは $key です。")
  [ -z "$report" ] || told+=$'\n\n'"$report"
  echo "$told"
  showDialog "$told" info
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
    [ $# -eq 1 ] ||
      refuse "--choose takes no more arguments" "--choose のあとには何も指定できません"
    prepareHome
    chosen=$("$binary" --choose-folder "$home") || exit 0
    [ -n "$chosen" ] || exit 0
    openIn "$chosen"
    ;;
  --new)
    [ $# -le 2 ] || refuse "--new takes one name" "--new のあとに指定できる名前は一つだけです"
    if [ $# -eq 2 ]; then
      name=$2
      problem=$(nameProblem "$name")
      [ -z "$problem" ] ||
        refuse "$(problemText "$problem" "$name" english)" "$(problemText "$problem" "$name")"
    else
      hint=""
      while :; do
        name=$("$binary" --ask-quiz-name "$hint") || exit 0
        hint=$(problemText "$(nameProblem "$name")" "$name")
        [ -n "$hint" ] || break
      done
    fi
    prepareHome
    makeFolder "$home/$name"
    openIn "$home/$name"
    ;;
  --print)
    [ $# -eq 1 ] || refuse "--print takes no more arguments" "--print のあとには何も指定できません"
    folder=""
    if [ -f "$memo" ]; then
      folder=$(cat "$memo")
      [ -n "$folder" ] && [ -d "$folder" ] || folder=""
    fi
    if [ -z "$folder" ]; then
      prepareHome
      folder=$home
    fi
    printWorksheet "$folder"
    ;;
  -*)
    refuse "unknown option $1" "$1 というオプションはありません"
    ;;
  *)
    [ $# -eq 1 ] || refuse "one folder only" "開けるフォルダーは一つだけです"
    [ -d "$1" ] || refuse "no folder $1" "フォルダー $1 がありません"
    openIn "$(cd "$1" && pwd)"
    ;;
esac
