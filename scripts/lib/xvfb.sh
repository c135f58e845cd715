# Sourced by the scripts that need a real X server.
#
# start_xvfb [SCREEN] [DPI]: starts Xvfb (SCREEN default 1024x768x24, DPI default 96: 15 twips
# to a pixel) on a display number it picks itself, so that no stale lock or other server can be
# in the way; waits until it accepts clients, exports DISPLAY, unsets QT_QPA_PLATFORM and sets
# XVFB_PID for the caller's clean-up. Returns non-zero when the server does not come up.
start_xvfb() {
  local screen="${1:-1024x768x24}" dpi="${2:-96}" number
  number="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "$screen" -dpi "$dpi" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  XVFB_PID=$!
  # Xvfb writes its display number once it is ready for clients.
  for _ in $(seq 100); do
    [ -s "$number" ] && break
    sleep 0.1
  done
  if [ ! -s "$number" ]; then
    rm -f "$number"
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=":$(tr -dc 0-9 <"$number")"
  export DISPLAY
  rm -f "$number"
  unset QT_QPA_PLATFORM
}
