#!/usr/bin/env bash
# Builds the web page's template, assets/web/player.html: the player compiled to WebAssembly
# (wasm/web_player.*, wasm/web_bindings.cpp, built by scripts/wasm-build.sh, the WebAssembly
# inside its script), the page layer (web/player.js, web/player.css, web/template.html), the
# shipped pictures as data: URLs and the hash of the sources (scripts/web-sources-hash.sh).
# quiztool export --format html fills in the quiz. Run it after a change to core/, kinds/,
# wasm/ or web/, and check the template in; the test
# web.HtmlExport.TheTemplateIsBuiltFromTheSourcesAsTheyAre says when it is due.
# Exits 77 (skipped) when Emscripten is missing.
# Usage: scripts/web-build.sh   (WASM_BUILD_DIR: the build folder, default build-wasm)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WASM_BUILD_DIR:-$root/build-wasm}"
bash "$root/scripts/wasm-build.sh" quizkit_player
mkdir -p "$root/assets/web"
python3 - "$root" "$build/wasm/quizkit_player.js" "$(bash "$root/scripts/web-sources-hash.sh")" <<'PY'
import base64, hashlib, json, pathlib, re, sys
root, engine, sources = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
pictures = {}
for name in ("seikai", "fusei", "perfect", "taihen", "syuryo",
             "wall_torema", "wall_sorena", "wall_nobuta"):
    data = (root / "assets/pictures" / (name + ".png")).read_bytes()
    pictures[":" + name] = "data:image/png;base64," + base64.b64encode(data).decode()
page = (root / "web/template.html").read_text(encoding="utf-8")
parts = {
    "@SOURCES@": sources,
    "@STYLE@": (root / "web/player.css").read_text(encoding="utf-8"),
    "@ASSETS@": json.dumps(pictures),
    "@ENGINE@": engine.read_text(encoding="utf-8"),
    "@PAGE@": (root / "web/player.js").read_text(encoding="utf-8"),
}
for key, text in parts.items():
    if "</script" in text.lower():
        sys.exit("web-build: " + key + " holds </script")
    if page.count(key) != 1:
        sys.exit("web-build: the template must hold " + key + " once")
    page = page.replace(key, text)
# The page's policy lets run only its own scripts, each by the hash of its text, and no eval:
# markup that reached the page could not run a script of its own.
scripts = re.findall(r"<script>(.*?)</script>", page, re.S)
if len(scripts) != 2 or page.count("@SCRIPT_HASHES@") != 1:
    sys.exit("web-build: the template must hold two scripts and @SCRIPT_HASHES@ once")
hashes = " ".join("'sha256-%s'" % base64.b64encode(hashlib.sha256(s.encode()).digest()).decode()
                  for s in scripts)
page = page.replace("@SCRIPT_HASHES@", hashes)
(root / "assets/web/player.html").write_text(page, encoding="utf-8")
print("web-build: assets/web/player.html, %d bytes" % len(page.encode()))
PY
