# Sourced by the scripts that use a build of the kit.
#
# build_folder ROOT: prints the build folder as an absolute path: the folder BUILD_DIR names
# (relative to the current folder) when it is set, else ROOT/build, ROOT being the source tree.
build_folder() {
  realpath -m "${BUILD_DIR:-$1/build}"
}

# build_targets ROOT BUILD TARGET...: configures BUILD from ROOT when it is not configured yet,
# then builds the TARGETs in it, quietly.
build_targets() {
  local root=$1 build=$2
  shift 2
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$build" --target "$@" >/dev/null
}
