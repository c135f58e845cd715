# Sourced by the scripts that start processes and work in a temporary folder.
#
# end_processes PID...: asks each process to end and waits up to five seconds for all of them
# to go (a daemon that is told to end may still be writing its settings into the work folder),
# then kills what is left. Never fails.
# remove_work DIR: removes the folder, trying again while something that is still ending writes
# into it; a folder that still cannot be removed is reported, without failing the caller: by
# then the checks have said what they found.
end_processes() {
  local p alive
  for p in "$@"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
  for _ in $(seq 50); do
    alive=0
    for p in "$@"; do
      [ -n "$p" ] && kill -0 "$p" 2>/dev/null && alive=1 || true
    done
    [ "$alive" -eq 0 ] && break
    sleep 0.1
  done
  for p in "$@"; do
    [ -n "$p" ] || continue
    kill -9 "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  return 0
}
remove_work() {
  local dir="$1"
  [ -n "$dir" ] || return 0
  for _ in 1 2 3 4 5; do
    rm -rf "$dir" 2>/dev/null && return 0
    sleep 0.2
  done
  echo "warning: could not remove $dir" >&2
  return 0
}
