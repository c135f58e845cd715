# Sourced by the scripts that use a build of the kit.
#
# build_folder ROOT: prints the build folder as an absolute path: the folder BUILD_DIR names
# (relative to the current folder) when it is set, else ROOT/build, ROOT being the source tree.
build_folder() {
  realpath -m "${BUILD_DIR:-$1/build}"
}
