#!/usr/bin/env bash
# Builds the Debian package from a build tree with cpack, unpacks it into a scratch root and
# checks that everything lands where the desktop and apt look for it: control fields and
# dependencies, the programs and their hardening, menu entries, icons, manual page, sample
# quizzes, the menu entries' launcher and the software centres' metainfo.
# Usage: check_deb.sh BUILD_DIR SOURCE_DIR CPACK VERSION
# Exits 77 (skipped) only when the Debian package tools are missing.
set -euo pipefail
build=$1
source=$2
cpack=$3
version=$4

programs=(torema sorena nobuta)
# The project's address, and the reverse-DNS ids taken from it: the menu entries are
# io.github.quizkit.PROGRAM.desktop, the metainfo io.github.quizkit.quizkit.metainfo.xml.
homepage=https://github.com/quizkit/quizkit
idPrefix=io.github.quizkit
appstreamId=$idPrefix.quizkit
sizes=(16 32 48 64 128 256)
declare -A japaneseName=(
  [torema]="記述式クイズ torema"
  [sorena]="○×クイズ sorena"
  [nobuta]="三択クイズ nobuta"
)
declare -A quizName=([torema]="世界の首都" [sorena]="理科の○×クイズ" [nobuta]="日本の地理と歴史")
# What the package must pull in: Qt and its platform plugins, the fonts that stand in for the
# windows' fonts, and the C and C++ run-time libraries.
requiredDepends=(libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-ipafont-gothic
  fonts-motoya-l-maruberi qt6-translations-l10n libc6 libstdc++6)
# Where the package may put files; anything else is a stray install rule.
allowedPlaces=(./usr/bin/ ./usr/libexec/quizkit/ ./usr/share/applications/
  ./usr/share/icons/hicolor/ ./usr/share/man/man1/ ./usr/share/quizkit/ ./usr/share/doc/quizkit/
  ./usr/share/man/ja/man1/ ./usr/share/locale/ja/LC_MESSAGES/quiztool.mo ./usr/share/metainfo/ ./usr/share/lintian/overrides/quizkit)

for tool in dpkg-deb dpkg; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
if [ ! -x "$cpack" ]; then
  echo "SKIP: cpack is not available at $cpack"
  exit 77
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# --- the package ---------------------------------------------------------------------------
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
fi
arch=$(dpkg --print-architecture)
# The package is a revision of the kit's version: VERSION-REVISION.
debs=("$scratch/out/quizkit_${version}"-*"_${arch}.deb")
deb=${debs[0]}
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "$deb" ]; then
  ls -l "$scratch/out"
  echo "FAIL: cpack made no quizkit_${version}-REVISION_${arch}.deb"
  exit 1
fi
packageVersion=$(basename "$deb" "_${arch}.deb")
packageVersion=${packageVersion#quizkit_}
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes)"

# --- control fields ------------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quizkit ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$packageVersion" ] || fail "Version is '$(field Version)', not $packageVersion"
[[ "$packageVersion" =~ ^${version//./\\.}-[1-9][0-9]*$ ]] ||
  fail "the package's version $packageVersion is not $version-REVISION"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
  fail "Maintainer is not 'Name <address>': '$(field Maintainer)'"
description=$(field Description)
[ -n "$(printf '%s\n' "$description" | head -n 1)" ] || fail "Description has no summary"
[ "$(printf '%s\n' "$description" | wc -l)" -ge 2 ] || fail "Description has no long text"
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage is '$(field Homepage)', not $homepage"
depends=$(field Depends)
echo "Depends: $depends"
# Package names alone, alternatives and version constraints left out.
dependNames=" $(printf '%s' "$depends" | tr ',|' '\n' | sed 's/(.*)//; s/[[:space:]]//g' |
  tr '\n' ' ') "
for package in "${requiredDepends[@]}"; do
  [[ "$dependNames" == *" $package "* ]] || fail "Depends does not name $package"
done
repeated=$(printf '%s\n' $dependNames | sort | uniq -d)
[ -z "$repeated" ] || fail "Depends names a package more than once: $repeated"
recommends=$(field Recommends)
[[ " $(printf '%s' "$recommends" | tr ',' ' ') " == *" qt6-wayland "* ]] ||
  fail "Recommends does not name qt6-wayland: $recommends"

# --- what the package holds ----------------------------------------------------------------
dpkg-deb -c "$deb" >"$scratch/contents"
while read -r mode owner _ _ _ path _; do
  [ "$owner" = root/root ] || fail "$path is owned by $owner, not root/root"
  [[ "$mode" == d* ]] && continue
  allowed=false
  for place in "${allowedPlaces[@]}"; do
    [[ "$path" == "$place"* ]] && allowed=true
  done
  $allowed || fail "unexpected file in the package: $path"
done <"$scratch/contents"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"

for program in "${programs[@]}" quiztool; do
  binary="$root/usr/bin/$program"
  if [ ! -x "$binary" ]; then
    fail "usr/bin/$program is missing or not executable"
  elif [ "$(head -c 4 "$binary" | od -An -c | tr -d ' ')" != '177ELF' ]; then
    fail "usr/bin/$program is not an ELF program"
  fi
done

# The hardening flags Debian builds with, read back from the stripped programs: position
# independent, stack protector, fortified libc calls, read-only relocations bound at start.
# Control-flow protection is none of them on Debian 12. A build with the sanitizers
# (scripts/sanitizers.sh) is no such build: the sanitizers take the place of the fortified calls,
# so there the hardening is left to the normal build's run of this check.
sanitized=false
if readelf -d "$root/usr/bin/quiztool" 2>/dev/null | grep -q -E 'lib(a|ub)san'; then
  sanitized=true
  echo "SKIP: the programs are built with the sanitizers; their hardening is checked in the normal build"
fi
if [ "$sanitized" = true ]; then
  :
elif command -v hardening-check >/dev/null; then
  for program in "${programs[@]}" quiztool; do
    report=$(hardening-check --nocfprotection "$root/usr/bin/$program" 2>&1) ||
      fail "usr/bin/$program lacks hardening:"$'\n'"$report"
  done
else
  echo "SKIP: hardening-check is not installed (package devscripts): the programs' hardening is not checked"
fi

# The stripped programs start and keep running (offscreen) until they are stopped.
declare -A startPid=()
for program in "${programs[@]}"; do
  mkdir -p "$scratch/run/$program"
  (cd "$scratch/run/$program" &&
    exec env QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/$program") \
    >"$scratch/run/$program.log" 2>&1 &
  startPid[$program]=$!
done
for program in "${programs[@]}"; do
  if wait "${startPid[$program]}"; then status=0; else status=$?; fi
  [ "$status" -eq 124 ] ||
    fail "usr/bin/$program ended by itself (status $status):"$'\n'"$(cat "$scratch/run/$program.log")"
done

# --- menu entries --------------------------------------------------------------------------
# The value of a key in the entry's one group; a key with a locale is matched exactly.
entryValue() { awk -v key="$2" 'index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"; }
for program in "${programs[@]}"; do
  entry="$root/usr/share/applications/$idPrefix.$program.desktop"
  if [ ! -f "$entry" ]; then
    fail "usr/share/applications/$idPrefix.$program.desktop is missing"
    continue
  fi
  if command -v desktop-file-validate >/dev/null; then
    # Errors, warnings and hints alike: the entry is listed once, under one main category.
    if ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
      fail "desktop-file-validate $program.desktop:"$'\n'"$report"
    fi
  else
    echo "note: desktop-file-validate is not installed (package desktop-file-utils)"
  fi
  [ "$(head -n 1 "$entry")" = "[Desktop Entry]" ] || fail "$program.desktop: no [Desktop Entry]"
  expect() { # key value
    local got
    got=$(entryValue "$entry" "$1")
    [ "$got" = "$2" ] || fail "$program.desktop: $1 is '$got', not '$2'"
  }
  expect Type Application
  expect Name "$program"
  expect "Name[ja]" "${japaneseName[$program]}"
  expect Icon "$program"
  expect Terminal false
  expect TryExec "/usr/bin/$program"
  comment=$(entryValue "$entry" Comment)
  commentJa=$(entryValue "$entry" "Comment[ja]")
  [ -n "$comment" ] || fail "$program.desktop: no Comment"
  if [ -z "$commentJa" ] || [ "$commentJa" = "$comment" ]; then
    fail "$program.desktop: no Japanese Comment[ja]"
  fi
  expect Categories "Education;Amusement;"
  # The window is the program's own (its class is the program's name, not the entry's id).
  expect StartupWMClass "$program"
  expect Actions "open-folder;new-quiz;print;"
  # The actions: the launcher with the folder chooser, with a new quiz's name, and making the
  # worksheet to print.
  for action in "open-folder:Name[ja]=クイズフォルダを開く…:--choose" \
    "new-quiz:Name[ja]=新しいクイズ…:--new" "print:Name[ja]=印刷用PDFを作る:--print"; do
    IFS=: read -r id name option <<<"$action"
    group=$(awk -v group="[Desktop Action $id]" '$0 == group { on = 1; next }
      /^\[/ { on = 0 } on' "$entry")
    grep -qxF "$name" <<<"$group" || fail "$program.desktop: action $id lacks $name"
    actionExec=$(sed -n 's/^Exec=//p' <<<"$group" | tr -d '"')
    [[ "$actionExec" == /usr/libexec/quizkit/quizkit-open" $program $option" ]] ||
      fail "$program.desktop: action $id runs '$actionExec'"
  done
  # Exec: the launcher by its full path (which must be in the package), then the program.
  read -r -a exec <<<"$(entryValue "$entry" Exec | tr -d '"')"
  if [ "${#exec[@]}" -ne 2 ] || [ "${exec[1]}" != "$program" ]; then
    fail "$program.desktop: Exec is '${exec[*]}', not 'LAUNCHER $program'"
  elif [[ "${exec[0]}" != /usr/* ]] || [ ! -x "$root${exec[0]}" ]; then
    fail "$program.desktop: Exec names ${exec[0]}, which the package does not hold"
  fi
done

# --- icons ---------------------------------------------------------------------------------
# Width and height from the PNG header, big-endian after the signature and the IHDR tag.
pngSize() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for program in "${programs[@]}"; do
  for size in "${sizes[@]}"; do
    icon="usr/share/icons/hicolor/${size}x${size}/apps/$program.png"
    if [ ! -f "$root/$icon" ]; then
      fail "$icon is missing"
    elif [ "$(head -c 8 "$root/$icon" | od -An -tx1 | tr -d ' ')" != 89504e470d0a1a0a ]; then
      fail "$icon is not a PNG picture"
    elif [ "$(pngSize "$root/$icon")" != "${size}x${size}" ]; then
      fail "$icon is $(pngSize "$root/$icon"), not ${size}x${size}"
    fi
  done
done
icons=$(find "$root/usr/share/icons" -type f | wc -l)
[ "$icons" -eq $((${#programs[@]} * ${#sizes[@]})) ] ||
  fail "usr/share/icons holds $icons files, not $((${#programs[@]} * ${#sizes[@]}))"

# --- quiztool's manual page ----------------------------------------------------------------
manual="$root/usr/share/man/man1/quiztool.1"
if [ -f "$manual.gz" ]; then
  gzip -dc "$manual.gz" >"$scratch/quiztool.1"
elif [ -f "$manual" ]; then
  cp "$manual" "$scratch/quiztool.1"
else
  fail "usr/share/man/man1/quiztool.1.gz is missing"
  : >"$scratch/quiztool.1"
fi
grep -q '^\.TH QUIZTOOL 1 ' "$scratch/quiztool.1" || fail "quiztool.1: no '.TH QUIZTOOL 1' line"
grep -qF "quizkit $version" "$scratch/quiztool.1" || fail "quiztool.1 does not name quizkit $version"
if command -v groff >/dev/null; then
  warnings=$(groff -k -t -man -Tutf8 -ww -z "$scratch/quiztool.1" 2>&1 || true)
  [ -z "$warnings" ] || fail "groff warns about quiztool.1:"$'\n'"$warnings"
  # Wide lines, so that no line of the help text is broken in the rendering.
  groff -k -t -man -Tutf8 -rLL=200n -P-cbou "$scratch/quiztool.1" 2>/dev/null >"$scratch/manual.txt"
else
  sed 's/\\-/-/g; s/\\://g' "$scratch/quiztool.1" >"$scratch/manual.txt"
fi
# Every command, option and CSV header row of the help text is in the manual.
help=$(env -u LANGUAGE LC_ALL=C.UTF-8 "$root/usr/bin/quiztool" --help)
# The Japanese manual page and messages, found by the installed program beside itself.
[ -f "$root/usr/share/man/ja/man1/quiztool.1.gz" ] || [ -f "$root/usr/share/man/ja/man1/quiztool.1" ] ||
  fail "usr/share/man/ja/man1/quiztool.1.gz is missing"
[ -f "$root/usr/share/locale/ja/LC_MESSAGES/quiztool.mo" ] ||
  fail "usr/share/locale/ja/LC_MESSAGES/quiztool.mo is missing"
if ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
  fail "the locale ja_JP.UTF-8 is missing: run scripts/install-deps.sh"
elif ! env -u LANGUAGE -u LC_ALL LANG=ja_JP.UTF-8 "$root/usr/bin/quiztool" --help >"$scratch/help-ja" ||
  ! grep -q '^使い方: quiztool' "$scratch/help-ja"; then
  fail "the installed quiztool does not find its Japanese messages"
fi
mentioned=$(printf '%s\n' "$help" | sed -n -E \
  -e 's/^  (export|import|header|show|help)( .*)?$/\1/p' \
  -e 's/^  (-h, )?(--[a-z]+).*/\2/p' \
  -e 's/^  (torema|sorena|nobuta) +(number,[a-z0-9,]+)$/\2/p' | sort -u)
[ "$(printf '%s\n' "$mentioned" | grep -c .)" -ge 11 ] ||
  fail "quiztool --help no longer reads as expected:"$'\n'"$mentioned"
while read -r item; do
  grep -qF -e "$item" "$scratch/manual.txt" || fail "quiztool.1 does not mention '$item'"
done <<<"$mentioned"

# --- sample quizzes and the menu entries' launcher ------------------------------------------
samples="$root/usr/share/quizkit/samples"
for program in "${programs[@]}"; do
  cmp -s "$samples/$program.csv" "$source/assets/samples/$program.csv" ||
    fail "usr/share/quizkit/samples/$program.csv is not the sample quiz of the sources"
done
# The launcher finds quiztool, the samples and the program relative to itself; here the
# programs are stand-ins that tell the folder they were started in.
home="$scratch/home"
for program in "${programs[@]}"; do
  mv "$root/usr/bin/$program" "$scratch/$program.real"
  printf '#!/bin/sh\ncd "$2" && pwd > "%s/started-%s"\n' "$scratch" "$program" \
    >"$root/usr/bin/$program"
  chmod +x "$root/usr/bin/$program"
  if ! QUIZKIT_HOME="$home" XDG_CONFIG_HOME="$scratch/config" \
    bash "$root/usr/libexec/quizkit/quizkit-open" "$program" \
    >"$scratch/open.log" 2>&1; then
    fail "quizkit-open $program failed:"$'\n'"$(cat "$scratch/open.log")"
    continue
  fi
  [ "$(cat "$scratch/started-$program" 2>/dev/null)" = "$home/$program" ] ||
    fail "quizkit-open did not start $program in $home/$program"
  # Its labels in English whatever the caller's locale.
  quiztool=(env -u LANGUAGE LC_ALL=C.UTF-8 "$root/usr/bin/quiztool" --dir "$home/$program")
  rows=$(($(grep -c . "$samples/$program.csv") - 1))
  expectedHeader=$(printf 'count: %s\nname: %s' "$rows" "${quizName[$program]}")
  [ "$("${quiztool[@]}" header "$program")" = "$expectedHeader" ] ||
    fail "the seeded $program quiz has the header '$("${quiztool[@]}" header "$program")'"
  "${quiztool[@]}" export "$program" >"$scratch/export.csv"
  cmp -s "$scratch/export.csv" "$samples/$program.csv" ||
    fail "the seeded $program quiz does not export as its sample"
  # A second start finds a quiz there, and leaves it exactly as it is.
  "${quiztool[@]}" header "$program" --count 3 --name changed >/dev/null
  (cd "$home/$program" && find . -type f -exec md5sum {} + | sort) >"$scratch/before"
  QUIZKIT_HOME="$home" XDG_CONFIG_HOME="$scratch/config" \
    bash "$root/usr/libexec/quizkit/quizkit-open" "$program" >/dev/null 2>&1 ||
    fail "quizkit-open $program failed over an existing quiz"
  (cd "$home/$program" && find . -type f -exec md5sum {} + | sort) >"$scratch/after"
  cmp -s "$scratch/before" "$scratch/after" || fail "quizkit-open $program changed an existing quiz"
done

# --- the programs' manual pages -------------------------------------------------------------
for program in "${programs[@]}"; do
  for dir in man1 ja/man1; do
    page="usr/share/man/$dir/$program.1.gz"
    if [ ! -f "$root/$page" ]; then
      fail "$page is missing"
      continue
    fi
    gzip -dc "$root/$page" >"$scratch/$program.1"
    upper=$(printf '%s' "$program" | tr a-z A-Z)
    grep -q "^\.TH $upper 1 " "$scratch/$program.1" || fail "$page: no '.TH $upper 1' line"
    grep -qF "quizkit $version" "$scratch/$program.1" || fail "$page does not name quizkit $version"
    ! grep -q '@[A-Z_]*@' "$scratch/$program.1" || fail "$page has a placeholder left in it"
    if command -v groff >/dev/null; then
      # Japanese sentences have no blanks to break lines at, which groff cannot help telling.
      unbreakable=()
      [ "$dir" = man1 ] || unbreakable=(-Wbreak)
      warnings=$(groff -k -t -man -Tutf8 -ww "${unbreakable[@]}" -z "$scratch/$program.1" 2>&1 || true)
      [ -z "$warnings" ] || fail "groff warns about $page:"$'\n'"$warnings"
    fi
  done
done

# --- copyright and changelog ---------------------------------------------------------------
doc="$root/usr/share/doc/quizkit"
[ "$(head -n 1 "$doc/copyright" 2>/dev/null)" = \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "usr/share/doc/quizkit/copyright is missing or not machine-readable"
if ! gzip -t "$doc/changelog.Debian.gz" 2>/dev/null; then
  fail "usr/share/doc/quizkit/changelog.Debian.gz is missing or not gzip"
else
  first=$(gzip -dc "$doc/changelog.Debian.gz" | head -n 1)
  [[ "$first" == "quizkit ($packageVersion) "* ]] ||
    fail "changelog.Debian.gz begins '$first', not with version $packageVersion"
fi

# --- AppStream metainfo ----------------------------------------------------------------------
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
if [ "${#metainfo[@]}" -ne 1 ] || [ ! -f "${metainfo[0]}" ]; then
  fail "usr/share/metainfo holds no single metainfo file"
else
  [ "${metainfo[0]##*/}" = "$appstreamId.metainfo.xml" ] ||
    fail "the metainfo is ${metainfo[0]##*/}, not $appstreamId.metainfo.xml"
  grep -qxF "  <id>$appstreamId</id>" "${metainfo[0]}" || fail "the metainfo's id is not $appstreamId"
  grep -qF "<url type=\"homepage\">$homepage</url>" "${metainfo[0]}" ||
    fail "the metainfo's home page is not $homepage"
  # It launches exactly the menu entries that the package installs.
  launchables=$(sed -n 's|^ *<launchable type="desktop-id">\(.*\)</launchable>$|\1|p' "${metainfo[0]}" |
    sort)
  entries=$(cd "$root/usr/share/applications" && ls -- *.desktop | sort)
  [ "$launchables" = "$entries" ] ||
    fail "the metainfo launches"$'\n'"$launchables"$'\n'"but the menu entries are"$'\n'"$entries"
  for program in "${programs[@]}"; do
    grep -qxF "$idPrefix.$program.desktop" <<<"$launchables" ||
      fail "the metainfo does not launch $idPrefix.$program.desktop"
  done
  if command -v appstreamcli >/dev/null; then
    # Without the network: the screenshots' addresses are checked for their form only.
    if ! report=$(appstreamcli validate --no-net --pedantic --no-color "${metainfo[0]}" 2>&1); then
      fail "appstreamcli validate:"$'\n'"$report"
    elif grep -qE '^[EWIP]: ' <<<"$report"; then
      fail "appstreamcli validate reports:"$'\n'"$report"
    fi
  else
    fail "appstreamcli is not installed (package appstream): run scripts/install-deps.sh"
  fi
fi

# --- lintian -------------------------------------------------------------------------------
# No error and no warning (informational tags are allowed), and no hardening tag of any kind,
# overridden ones included. lintian also runs as root, and says so on standard error, which is
# not a finding.
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 --display-info --show-overrides "$deb" \
    >"$scratch/lintian.log" 2>"$scratch/lintian.err" || true
  if grep -qE '^[EW]: ' "$scratch/lintian.log"; then
    fail "lintian:"$'\n'"$(cat "$scratch/lintian.log")"
  fi
  if [ "$sanitized" = false ] && grep -qE '^[A-Z]: [^ ]+: hardening-' "$scratch/lintian.log"; then
    fail "lintian finds the programs unhardened:"$'\n'"$(grep -E ' hardening-' "$scratch/lintian.log")"
  fi
  if grep -v 'running with root privileges' "$scratch/lintian.err" | grep -q .; then
    fail "lintian did not run cleanly:"$'\n'"$(cat "$scratch/lintian.err")"
  fi
else
  fail "lintian is not installed: run scripts/install-deps.sh"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the package holds what the desktop needs"
