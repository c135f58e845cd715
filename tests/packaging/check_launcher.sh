#!/usr/bin/env bash
# The menu entries' launcher (packaging/quizkit-open.sh) in a scratch installation whose
# programs are stand-ins: which folder each start opens, the folder chooser and the new quiz's
# name, the remembered last folder per program, the names refused for a new quiz, and the
# messages, in English or under a Japanese locale in Japanese, on standard error and, for a
# refusal, in the desktop's dialog (stand-ins that note what they were asked to show). Folder
# names hold blanks and Japanese characters throughout.
# Usage: check_launcher.sh SOURCE_DIR QUIZTOOL
set -euo pipefail
source=$1
quiztool=$2

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quizkit launcher XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/usr"
mkdir -p "$prefix/libexec/quizkit" "$prefix/bin" "$prefix/share/quizkit"
cp "$source/packaging/quizkit-open.sh" "$prefix/libexec/quizkit/quizkit-open"
cp "$source/scripts/seed-sample.sh" "$prefix/libexec/quizkit/seed-sample"
ln -s "$quiztool" "$prefix/bin/quiztool"
ln -s "$source/assets/samples" "$prefix/share/quizkit/samples"

# Stand-ins for the programs: each call is logged with its arguments; the folder chooser
# answers $CHOSEN (none: cancelled), the name question the next line of $scratch/names (none
# left: cancelled), and a start tells the folder it was started in.
for program in torema sorena nobuta; do
  cat >"$prefix/bin/$program" <<'EOF'
#!/usr/bin/env bash
{ printf '%s' "${0##*/}"; printf ' [%s]' "$@"; echo; } >>"$SCRATCH/calls"
case "$1" in
  --choose-folder) [ -n "${CHOSEN:-}" ] || exit 1; printf '%s\n' "$CHOSEN" ;;
  --ask-quiz-name)
    [ -s "$SCRATCH/names" ] || exit 1
    head -n 1 "$SCRATCH/names"
    sed -i 1d "$SCRATCH/names" ;;
  --) cd "$2" && pwd >"$SCRATCH/started" ;;
  *) echo "stand-in started with '$*'" >&2; exit 9 ;;
esac
EOF
  chmod +x "$prefix/bin/$program"
done

# Stand-ins for the dialog tools, found before any real one: each notes its name and the text
# it was asked to show in $scratch/dialogs.
tools="$scratch/dialog tools"
mkdir -p "$tools"
cat >"$tools/zenity" <<'EOF'
#!/usr/bin/env bash
for argument in "$@"; do
  case "$argument" in --text=*) printf 'zenity: %s\n' "${argument#--text=}" >>"$SCRATCH/dialogs" ;; esac
done
EOF
cat >"$tools/kdialog" <<'EOF'
#!/usr/bin/env bash
while [ $# -gt 0 ]; do
  [ "$1" != --error ] || printf 'kdialog: %s\n' "$2" >>"$SCRATCH/dialogs"
  shift
done
EOF
cat >"$tools/xmessage" <<'EOF'
#!/usr/bin/env bash
printf 'xmessage: %s\n' "${!#}" >>"$SCRATCH/dialogs"
EOF
chmod +x "$tools/zenity" "$tools/kdialog" "$tools/xmessage"

export SCRATCH="$scratch"
export HOME="$scratch/ホーム 1"
unset XDG_CONFIG_HOME QUIZKIT_HOME CHOSEN LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# A desktop that is not KDE, whose dialog tools are the stand-ins.
export PATH="$tools:$PATH" DISPLAY=:quizkit
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
mkdir -p "$HOME"
quizzes="$HOME/quizkit"

# Runs the launcher; its status is in $status, the folder started in (if any) in $started, what
# the dialogs showed in $dialogs.
launch() {
  rm -f "$scratch/started"
  : >"$scratch/calls"
  : >"$scratch/dialogs"
  if bash "$prefix/libexec/quizkit/quizkit-open" "$@" >"$scratch/out" 2>&1; then status=0; else status=$?; fi
  started=$(cat "$scratch/started" 2>/dev/null || true)
  dialogs=$(cat "$scratch/dialogs")
}
expectStart() { # description folder
  [ "$status" -eq 0 ] || fail "$1: status $status"$'\n'"$(cat "$scratch/out")"
  [ "$started" = "$2" ] || fail "$1: started in '$started', not '$2'"
}
memo() { cat "${XDG_CONFIG_HOME:-$HOME/.config}/quizkit/last-folder-$1" 2>/dev/null || true; }

# --- the plain menu entry ------------------------------------------------------------------
launch torema
expectStart "first start" "$quizzes/torema"
[ -f "$quizzes/torema/qcount2.txt" ] || fail "first start: the sample quiz was not put in place"
[ "$(memo torema)" = "$quizzes/torema" ] || fail "first start: remembered '$(memo torema)'"

# --- a new quiz by name --------------------------------------------------------------------
launch torema --new "理科 テスト"
expectStart "--new NAME" "$quizzes/torema/理科 テスト"
[ -z "$(ls -A "$quizzes/torema/理科 テスト")" ] || fail "--new NAME: the new quiz is not empty"
[ "$(memo torema)" = "$quizzes/torema/理科 テスト" ] || fail "--new NAME: remembered '$(memo torema)'"
launch torema
expectStart "start after --new" "$quizzes/torema/理科 テスト"
launch sorena
expectStart "another program keeps its own folder" "$quizzes/sorena"

# Names that cannot be a quiz folder's: nothing is made, started or remembered.
before=$(cd "$quizzes/torema" && find . | sort)
for name in "" "   " . .. "a/b" "/abs" "../up"; do
  launch torema --new "$name"
  [ "$status" -eq 2 ] || fail "--new '$name': status $status, not 2"
  [ -z "$started" ] || fail "--new '$name' started the program in $started"
  [ -s "$scratch/out" ] || fail "--new '$name': no message"
  [ -n "$dialogs" ] || fail "--new '$name': no dialog"
done
[ "$(cd "$quizzes/torema" && find . | sort)" = "$before" ] || fail "refused names made folders"
[ "$(memo torema)" = "$quizzes/torema/理科 テスト" ] || fail "refused names changed the memo"

# Asked for: a refused name asks again, telling why; a cancel starts nothing.
printf '%s\n' "a/b" ".." "歴史 クイズ" >"$scratch/names"
launch torema --new
expectStart "--new asked" "$quizzes/torema/歴史 クイズ"
expectedCalls="torema [--ask-quiz-name] []
torema [--ask-quiz-name] [名前に「/」は使えません。]
torema [--ask-quiz-name] [「..」はクイズの名前に使えません。]
torema [--] [$quizzes/torema/歴史 クイズ]"
[ "$(cat "$scratch/calls")" = "$expectedCalls" ] ||
  fail "--new asked: the calls were"$'\n'"$(cat "$scratch/calls")"
: >"$scratch/names"
launch torema --new
[ "$status" -eq 0 ] && [ -z "$started" ] || fail "--new cancelled: status $status, started '$started'"
[ "$(memo torema)" = "$quizzes/torema/歴史 クイズ" ] || fail "--new cancelled changed the memo"

# --- the folder chooser --------------------------------------------------------------------
mkdir -p "$scratch/共有 フォルダ/1 組"
CHOSEN="$scratch/共有 フォルダ/1 組" launch nobuta --choose
expectStart "--choose" "$scratch/共有 フォルダ/1 組"
[ "$(head -n 1 "$scratch/calls")" = "nobuta [--choose-folder] [$quizzes/nobuta]" ] ||
  fail "--choose: the chooser was called as $(head -n 1 "$scratch/calls")"
[ -f "$quizzes/nobuta/qcount.txt" ] || fail "--choose: the program's home was not seeded"
launch nobuta
expectStart "start after --choose" "$scratch/共有 フォルダ/1 組"
launch nobuta --choose
[ "$status" -eq 0 ] && [ -z "$started" ] || fail "--choose cancelled: status $status, started '$started'"

# A remembered folder that is gone is forgotten: the program's home opens instead.
rm -rf "$scratch/共有 フォルダ"
launch nobuta
expectStart "remembered folder gone" "$quizzes/nobuta"

# --- a folder named on the command line, and the configuration folder ----------------------
export XDG_CONFIG_HOME="$scratch/設定"
mkdir -p "$scratch/直接 指定"
launch sorena "$scratch/直接 指定"
expectStart "FOLDER" "$scratch/直接 指定"
[ "$(memo sorena)" = "$scratch/直接 指定" ] || fail "XDG_CONFIG_HOME: remembered '$(memo sorena)'"
[ -f "$scratch/設定/quizkit/last-folder-sorena" ] || fail "XDG_CONFIG_HOME was not used"
unset XDG_CONFIG_HOME

# --- calls that make no sense --------------------------------------------------------------
for call in "" "quiztool" "torema --bogus" "torema --choose x" "torema --new a b" \
  "torema $scratch/nowhere"; do
  read -r -a words <<<"$call"
  launch "${words[@]}"
  [ "$status" -eq 2 ] || fail "quizkit-open $call: status $status, not 2"
  [ -z "$started" ] || fail "quizkit-open $call started a program"
done

# --- messages in the user's language -------------------------------------------------------
# A refused call says why in one line, in English under an English locale and in Japanese under
# a Japanese one, on standard error and in the desktop's dialog:
# expectRefusal ENGLISH JAPANESE ARGUMENTS...
expectRefusal() {
  local english=$1 japanese=$2 locale message
  shift 2
  for locale in C.UTF-8 en_US.UTF-8 ja_JP.UTF-8; do
    message=$english
    [ "$locale" != ja_JP.UTF-8 ] || message=$japanese
    LANG=$locale launch "$@"
    [ "$status" -eq 2 ] || fail "LANG=$locale quizkit-open $*: status $status, not 2"
    [ -z "$started" ] || fail "LANG=$locale quizkit-open $* started a program"
    [ "$(cat "$scratch/out")" = "quizkit-open: $message" ] ||
      fail "LANG=$locale quizkit-open $*: said"$'\n'"$(cat "$scratch/out")"$'\n'"not quizkit-open: $message"
    [ "$dialogs" = "zenity: $message" ] ||
      fail "LANG=$locale quizkit-open $*: the dialog showed"$'\n'"$dialogs"$'\n'"not $message"
  done
}
expectRefusal "which program? torema, sorena or nobuta" \
  "どのプログラムを開くか指定してください。torema、sorena、nobuta のどれかです"
expectRefusal "which program? torema, sorena or nobuta" \
  "どのプログラムを開くか指定してください。torema、sorena、nobuta のどれかです" quiztool
expectRefusal "unknown option --bogus" "--bogus というオプションはありません" torema --bogus
expectRefusal "--choose takes no more arguments" "--choose のあとには何も指定できません" \
  torema --choose x
expectRefusal "--new takes one name" "--new のあとに指定できる名前は一つだけです" torema --new a b
expectRefusal "one folder only" "開けるフォルダーは一つだけです" torema "$scratch" "$scratch"
expectRefusal "no folder $scratch/nowhere" "フォルダー $scratch/nowhere がありません" \
  torema "$scratch/nowhere"
expectRefusal "a new quiz needs a name" "名前を入力してください。" torema --new " "
expectRefusal "'..' cannot be the name of a quiz" "「..」はクイズの名前に使えません。" torema --new ..
expectRefusal "a quiz's name cannot hold '/'" "名前に「/」は使えません。" torema --new a/b

# A folder's name holds at most 255 bytes: 255 ASCII letters make a quiz, 256 do not, nor do 86
# kanji (3 bytes each in UTF-8).
letters255=$(printf 'a%.0s' {1..255})
launch torema --new "$letters255"
expectStart "--new with a name of 255 bytes" "$quizzes/torema/$letters255"
tooLong="the name is too long for a folder (over 255 bytes)"
tooLongJa="名前が長すぎます（フォルダーの名前は 255 バイト、全角でおよそ 85 文字まで）。"
expectRefusal "$tooLong" "$tooLongJa" torema --new "${letters255}a"
expectRefusal "$tooLong" "$tooLongJa" torema --new "$(printf '漢%.0s' {1..86})"
# A name that a file (or a link that leads nowhere) already has in the quiz home; a folder's
# name opens that folder.
touch "$quizzes/torema/メモ.txt"
ln -s "$scratch/nowhere" "$quizzes/torema/行き先 なし"
for name in "メモ.txt" "行き先 なし"; do
  expectRefusal "$quizzes/torema already holds a file named '$name'" \
    "$quizzes/torema には「$name」という名前のファイルがすでにあります。" torema --new "$name"
done
launch torema --new "理科 テスト"
expectStart "--new with the name of a quiz folder" "$quizzes/torema/理科 テスト"
# Asked for, such names are asked again, telling why; the question is no dialog of the launcher.
printf '%s\n' "メモ.txt" "${letters255}b" "歴史 2" >"$scratch/names"
launch torema --new
expectStart "--new asked, names refused" "$quizzes/torema/歴史 2"
expectedCalls="torema [--ask-quiz-name] []
torema [--ask-quiz-name] [$quizzes/torema には「メモ.txt」という名前のファイルがすでにあります。]
torema [--ask-quiz-name] [$tooLongJa]
torema [--] [$quizzes/torema/歴史 2]"
[ "$(cat "$scratch/calls")" = "$expectedCalls" ] ||
  fail "--new asked, names refused: the calls were"$'\n'"$(cat "$scratch/calls")"
[ -z "$dialogs" ] || fail "--new asked, names refused: a dialog showed $dialogs"

# A quiz home that cannot be made (a file stands in its way) starts nothing, whatever the call.
touch "$scratch/ファイル"
for call in "" --choose "--new 理科"; do
  read -r -a words <<<"$call"
  XDG_CONFIG_HOME="$scratch/まだない設定" QUIZKIT_HOME="$scratch/ファイル" expectRefusal \
    "could not make the folder $scratch/ファイル/nobuta" \
    "フォルダー $scratch/ファイル/nobuta を作れませんでした" nobuta "${words[@]}"
done

# The dialog tool: kdialog on KDE, zenity elsewhere and on Wayland, xmessage where there is
# neither; none without a display, where standard error alone tells.
dialogCases=(
  "KDE :0 - kdialog"
  "ubuntu:GNOME :0 - zenity"
  "- - wayland-0 zenity"
  "KDE - - none"
)
for dialogCase in "${dialogCases[@]}"; do
  read -r desktop display wayland tool <<<"$dialogCase"
  [ "$desktop" != - ] || desktop=""
  [ "$display" != - ] || display=""
  [ "$wayland" != - ] || wayland=""
  XDG_CURRENT_DESKTOP=$desktop DISPLAY=$display WAYLAND_DISPLAY=$wayland launch torema --bogus
  expected=""
  [ "$tool" = none ] || expected="$tool: unknown option --bogus"
  [ "$dialogs" = "$expected" ] ||
    fail "desktop '$desktop', display '$display', wayland '$wayland': the dialog showed '$dialogs'"
  [ "$(cat "$scratch/out")" = "quizkit-open: unknown option --bogus" ] ||
    fail "desktop '$desktop', display '$display', wayland '$wayland': said $(cat "$scratch/out")"
done
# Only xmessage on a PATH that holds nothing else but what the launcher needs to refuse.
onlyXmessage="$scratch/only xmessage"
mkdir -p "$onlyXmessage"
cp "$tools/xmessage" "$onlyXmessage/"
for command in bash readlink dirname cat rm; do
  ln -s "$(command -v "$command")" "$onlyXmessage/$command"
done
LANG=ja_JP.UTF-8 PATH="$onlyXmessage" launch torema --bogus
[ "$dialogs" = "xmessage: --bogus というオプションはありません" ] ||
  fail "only xmessage: the dialog showed '$dialogs'"

# LANGUAGE decides under any locale but C, as it does for quiztool's messages.
LANG=C.UTF-8 LANGUAGE=ja launch torema --bogus
[ "$(cat "$scratch/out")" = "quizkit-open: unknown option --bogus" ] ||
  fail "LANGUAGE=ja under the C locale: $(cat "$scratch/out")"
LANG=ja_JP.UTF-8 LANGUAGE=en launch torema --bogus
[ "$(cat "$scratch/out")" = "quizkit-open: unknown option --bogus" ] ||
  fail "LANGUAGE=en under a Japanese locale: $(cat "$scratch/out")"
LC_ALL=ja_JP.UTF-8 LANGUAGE=en:ja launch torema --bogus
[ "$(cat "$scratch/out")" = "quizkit-open: --bogus というオプションはありません" ] ||
  fail "LANGUAGE=en:ja: $(cat "$scratch/out")"

# The name question's hint is Japanese whatever the locale: the programs speak Japanese.
printf '%s\n' "" "理科 2" >"$scratch/names"
LANG=C.UTF-8 launch sorena --new
[ "$(sed -n 2p "$scratch/calls")" = "sorena [--ask-quiz-name] [名前を入力してください。]" ] ||
  fail "the hint under an English locale: $(sed -n 2p "$scratch/calls")"

# A folder that cannot be remembered still opens, and the launcher says why.
touch "$scratch/not a folder"
for locale in C.UTF-8 ja_JP.UTF-8; do
  XDG_CONFIG_HOME="$scratch/not a folder" LANG=$locale launch sorena "$scratch/直接 指定"
  expectStart "LANG=$locale, memo not written" "$scratch/直接 指定"
  expected="quizkit-open: could not remember the folder in $scratch/not a folder/quizkit/last-folder-sorena"
  [ "$locale" = C.UTF-8 ] ||
    expected="quizkit-open: 開いたフォルダーを $scratch/not a folder/quizkit/last-folder-sorena に覚えておけませんでした"
  [ "$(cat "$scratch/out")" = "$expected" ] ||
    fail "LANG=$locale, memo not written: said"$'\n'"$(cat "$scratch/out")"
  [ -z "$dialogs" ] || fail "LANG=$locale, memo not written: a dialog showed $dialogs"
done

# --- the worksheet to print ---------------------------------------------------------------
# quiztool makes it, as two PDF files in the folder opened last; a dialog tells where.
if "$quiztool" --dir "$scratch" print sorena -o "$scratch/probe.pdf" 2>&1 |
  grep -q "not available in this build"; then
  echo "note: this quiztool was built without Qt: the worksheet is not checked"
else
  launch nobuta --print
  sheet="$quizzes/nobuta/nobuta-問題.pdf"
  key="$quizzes/nobuta/nobuta-解答.pdf"
  [ "$status" -eq 0 ] || fail "--print: status $status"$'\n'"$(cat "$scratch/out")"
  [ -z "$started" ] || fail "--print started the program in $started"
  for pdf in "$sheet" "$key"; do
    [ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || fail "--print: $pdf is not a PDF"
  done
  told="The worksheet to print is in $sheet, the same with the answer key in $key."
  [ "$(cat "$scratch/out")" = "$told" ] || fail "--print said"$'\n'"$(cat "$scratch/out")"
  [ "$dialogs" = "zenity: $told" ] || fail "--print: the dialog showed '$dialogs'"
  LANG=ja_JP.UTF-8 launch nobuta --print
  [ "$dialogs" = "zenity: 印刷用PDFを作りました。問題は $sheet、解答つきは $key です。" ] ||
    fail "--print under a Japanese locale: the dialog showed '$dialogs'"
  # A folder without questions: told why, nothing written.
  mkdir -p "$scratch/空の クイズ"
  launch sorena "$scratch/空の クイズ"
  launch sorena --print
  [ "$status" -eq 1 ] || fail "--print of an empty quiz: status $status"
  [ -z "$(ls -A "$scratch/空の クイズ")" ] || fail "--print of an empty quiz wrote a file"
  case "$dialogs" in
    "zenity: could not make the worksheet of $scratch/空の クイズ: quiztool: "*"no question to print"*) ;;
    *) fail "--print of an empty quiz: the dialog showed '$dialogs'" ;;
  esac
  expectRefusal "--print takes no more arguments" "--print のあとには何も指定できません" \
    torema --print x
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the launcher opens the folders it should"
