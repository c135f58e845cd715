#!/usr/bin/env bash
# Runs the README's test command as a new user would: in a fresh clone of this repository's
# committed state, at a path with blanks and Japanese characters, under a Japanese locale,
# without XDG_RUNTIME_DIR and, when started as root, as an ordinary user (quizkit-ci, created
# when missing) so that nothing in the suite leans on root.
#
#   scripts/fresh-clone-test.sh FOLDER
#
# The clone is made at "FOLDER/クイズ 試験/quiz kit"; its build folder stays there for
# scripts/list-skipped.sh. The packages must already be installed (scripts/install-deps.sh
# runs first as root; as an ordinary user it then finds nothing missing).
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"
parent="${1:?usage: scripts/fresh-clone-test.sh FOLDER}"
mkdir -p "$parent"
parent="$(cd "$parent" && pwd)"
clone="$parent/クイズ 試験/quiz kit"

bash scripts/install-deps.sh
rm -rf "$parent/クイズ 試験"
mkdir -p "$(dirname "$clone")"
git clone -q --no-hardlinks "$repo" "$clone"

run_as=()
home="$parent/home"
if [ "$(id -u)" -eq 0 ]; then
  user=quizkit-ci
  id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /bin/bash "$user"
  mkdir -p "$home"
  chown -R "$user:" "$home" "$parent/クイズ 試験"
  chmod 755 "$parent"
  run_as=(runuser -u "$user" --)
else
  mkdir -p "$home"
fi

echo "fresh clone: '$clone' as $(${run_as[@]+"${run_as[@]}"} id -un), LANG=ja_JP.UTF-8, no XDG_RUNTIME_DIR"
cd "$clone"
${run_as[@]+"${run_as[@]}"} env -i HOME="$home" PATH="/usr/local/bin:/usr/bin:/bin" \
  LANG=ja_JP.UTF-8 bash scripts/test.sh
