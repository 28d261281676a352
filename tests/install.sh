#!/usr/bin/env bash
# Installs the game into staging directories and checks the files: the
# games directory by default, the bin directory with GUTS_INSTALL_GAMESDIR
# off, and the manual page in section 6 and the licence either way.
# usage: install.sh CMAKE BUILD_DIR SOURCE_DIR GENERATOR CXX
set -euo pipefail
cmake=$1 build=$2 source=$3 generator=$4 cxx=$5

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# checks ROOT BINDIR BUILT: the executable runs, the manual page and the
# changelog are those the build wrote (in BUILT/packaging).
checklayout() {
  local root=$1 bindir=$2 built=$3/packaging other
  [[ -f $root/$bindir/guts && -x $root/$bindir/guts ]] || fail "no executable $root/$bindir/guts"
  for other in games bin; do
    [ "$other" = "$bindir" ] || [ ! -e "$root/$other/guts" ] || fail "guts also installed in $root/$other"
  done
  "$root/$bindir/guts" </dev/null >/dev/null || fail "$root/$bindir/guts fails with no input"
  "$root/$bindir/guts" --help | grep -q '^usage: guts ' || fail "$root/$bindir/guts --help shows no usage"
  local status=0
  "$root/$bindir/guts" foo </dev/null >/dev/null 2>&1 || status=$?
  [ "$status" = 64 ] || fail "$root/$bindir/guts foo exits with $status, not 64"

  local page=$root/share/man/man6/guts.6.gz
  [ -f "$page" ] || fail "no manual page $page"
  [ "$(stat -c %a "$page")" = 644 ] || fail "$page has mode $(stat -c %a "$page"), not 644"
  gzip -dc "$page" | cmp -s - "$built/guts.6" || fail "$page is not $built/guts.6"
  gzip -dc "$root/share/doc/guts/changelog.gz" | cmp -s - "$built/changelog" ||
    fail "$root/share/doc/guts/changelog.gz is not $built/changelog"

  local licence=$root/share/doc/guts/copyright
  cmp -s "$licence" "$source/LICENSE" || fail "$licence is not the LICENSE"
  [ "$(stat -c %a "$licence")" = 644 ] || fail "$licence has mode $(stat -c %a "$licence"), not 644"
}

# Default layout, staged as a package build does it: DESTDIR under prefix /usr.
DESTDIR=$tmp/stage "$cmake" --install "$build" --prefix /usr >/dev/null
checklayout "$tmp/stage/usr" games "$build"

# The ordinary bin directory: a packager's build of the game alone, option
# off, which needs none of the tests' packages and builds nothing of theirs.
"$cmake" -S "$source" -B "$tmp/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DGUTS_INSTALL_GAMESDIR=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON \
  >"$tmp/configure.log" 2>&1 || { cat "$tmp/configure.log"; fail "the build without tests does not configure"; }
"$cmake" --build "$tmp/build" -j2 >/dev/null
built=$(find "$tmp/build" -type f -executable -name 'guts*' -printf '%f\n' | sort | tr '\n' ' ')
[ "$built" = "guts " ] || fail "the build without tests built $built"
"$cmake" --install "$tmp/build" --prefix "$tmp/bin" >/dev/null
checklayout "$tmp/bin" bin "$tmp/build"
echo "install layout ok"
