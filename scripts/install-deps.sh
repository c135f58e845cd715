#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the quiz kit.
# Idempotent and non-interactive: only missing packages are installed.
#
#   scripts/install-deps.sh [--npm] [--wasm] [--web] [PACKAGE...]
#     PACKAGE...  also installs the Debian packages named (scripts/bench.sh names what the
#                 benchmarks need)
#     --wasm      also installs Emscripten, which scripts/wasm-build.sh and
#                 scripts/wasm-check.sh build the core for WebAssembly with (large: only for
#                 those who build the web page)
#     --web       also installs Chromium, its driver and Selenium, with which
#                 scripts/web-check.sh plays the web page that quiztool exports
#     --npm       also installs the npm packages that scripts/gift-check.sh runs, into
#                 .cache/npm of this clone (asked for by that script alone, so that building
#                 and testing never needs the npm registry)
set -euo pipefail
npm_too=false
wasm_packages=()
web_packages=()
while [ $# -gt 0 ]; do
  case "$1" in
    --npm) npm_too=true ;;
    --wasm) wasm_packages=(emscripten) ;;
    --web) web_packages=(chromium chromium-driver python3-selenium) ;;
    *) break ;;
  esac
  shift
done

packages=(
  cmake ninja-build g++ pkg-config git clang-format zlib1g-dev libssl-dev python3
  qt6-base-dev qt6-base-private-dev libgl-dev libicu-dev libxcb1-dev libfontconfig-dev
  libgtest-dev libgmock-dev
  fonts-ipafont-gothic fonts-motoya-l-maruberi
  xvfb xauth xdotool x11-apps imagemagick locales gettext
  lintian appstream desktop-file-utils devscripts poppler-utils
  qt6-translations-l10n qt6-wayland libcanberra0 libcanberra-pulse libcanberra-dev
  pulseaudio pulseaudio-utils dbus at-spi2-core python3-pyatspi weston
  nodejs
  "${wasm_packages[@]}"
  "${web_packages[@]}"
  "$@"
)
# npm, unless the Node.js installed brings its own (NodeSource's does, and conflicts with
# Debian's npm package).
if ! command -v npm >/dev/null 2>&1; then
  packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests run under a Japanese locale as well as under C.UTF-8.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
  echo "Generating the locale ja_JP.UTF-8"
  "${sudo_cmd[@]}" sed -i 's/^# *\(ja_JP\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'ja_JP.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

# With --npm: gift-pegjs, the published GIFT parser that scripts/gift-check.sh reads
# quiztool's GIFT with, at pinned versions in .cache/npm of this clone (git ignores it);
# nothing is asked of the npm registry once they are there.
if $npm_too; then
  npm_dir="$(cd "$(dirname "$0")/.." && pwd)/.cache/npm"
  npm_packages=(gift-pegjs@1.0.2 pegjs@0.10.0)
  for spec in "${npm_packages[@]}"; do
    installed="$(node -p 'require(process.argv[1]).version' \
      "$npm_dir/node_modules/${spec%@*}/package.json" 2>/dev/null || true)"
    if [ "$installed" != "${spec##*@}" ]; then
      echo "Installing into $npm_dir: ${npm_packages[*]}"
      mkdir -p "$npm_dir"
      # Node trusts only its own certificates; a registry reached through a proxy whose
      # certificate the system trusts needs the system's as well.
      if [ -z "${NODE_EXTRA_CA_CERTS:-}" ] && [ -r /etc/ssl/certs/ca-certificates.crt ]; then
        export NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt
      fi
      npm install --prefix "$npm_dir" --save-exact --ignore-scripts --no-audit --no-fund \
        --no-update-notifier --loglevel=error "${npm_packages[@]}"
      break
    fi
  done
fi
