#!/usr/bin/env bash
# The terminal game, without its tests, compiled and linked for macOS on
# arm64 and on x86_64 by zig's C++ compiler (tools/zig, with macOS's headers
# and libraries of its own): a call that only Linux has (ppoll, pipe2,
# accept4, ...) is undeclared there and fails the build.
# usage: crossbuild.sh SOURCE_DIR CMAKE
set -euo pipefail
source=$1 cmake=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for target in aarch64-macos x86_64-macos; do
  "$cmake" -S "$source" -B "$tmp/$target" -G Ninja --toolchain "$source/tools/zig/toolchain.cmake" \
    -DCMAKE_CXX_COMPILER_TARGET="$target" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DGUTS_WERROR=ON >"$tmp/$target.log" 2>&1 ||
    { cat "$tmp/$target.log"; echo "FAIL: the build for $target does not configure"; exit 1; }
  "$cmake" --build "$tmp/$target" --target guts >"$tmp/$target.log" 2>&1 ||
    { grep -E 'error|undefined' "$tmp/$target.log" || cat "$tmp/$target.log"; echo "FAIL: the game does not build for $target"; exit 1; }
  kind=$(file -b "$tmp/$target/src/guts")
  arch=${target%%-*}
  [ "$arch" = aarch64 ] && arch=arm64
  [[ $kind == "Mach-O 64-bit $arch executable"* ]] || { echo "FAIL: $target built $kind"; exit 1; }
  echo "$target: $kind"
done
