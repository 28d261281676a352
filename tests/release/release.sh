#!/usr/bin/env bash
# scripts/release run twice from this commit, into two folders at two times:
# every file must be the same byte for byte. Then what the release holds:
# its checksums; a Debian package lintian has nothing to say about; static
# binaries that need no library, the x86_64 one playing the pipes' games as
# the glibc build does and the golden file's round, the aarch64 one a game
# under qemu; no build folder, source folder or user in any file; the
# Homebrew formula pointing at the tarball with its checksum.
# usage: release.sh SOURCE_DIR GUTS VISIBLE GOLDEN_FILE
set -euo pipefail
source=$1 glibc=$2 visible=$3 golden=$4

fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Two folders, two times: the second run starts at least a second later.
"$source/scripts/release" --no-install "$tmp/one" >"$tmp/one.log" 2>&1 || { cat "$tmp/one.log"; fail "scripts/release failed"; }
sleep 1
"$source/scripts/release" --no-install "$tmp/two" >"$tmp/two.log" 2>&1 || { cat "$tmp/two.log"; fail "the second scripts/release failed"; }
diff -r "$tmp/one" "$tmp/two" || fail "two releases of one commit differ"

version=$(sed -n 's/^project(guts VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
name=guts-$version
out=$tmp/one
cd "$out"
files=$(ls | tr '\n' ' ')
expected="SHA256SUMS $name-aarch64-linux $name-web.zip $name-x86_64-linux $name.tar.gz guts.rb guts_${version}_$(dpkg --print-architecture).deb "
[ "$files" = "$expected" ] || fail "the release holds $files, not $expected"
sha256sum --quiet -c SHA256SUMS || fail "SHA256SUMS does not hold"

# lintian, everything it can say included: nothing.
# As root (CI) lintian warns of that first, unless allowed to run so.
asroot=()
[ "$(id -u)" -eq 0 ] && asroot=(--allow-root)
said=$(lintian "${asroot[@]}" -I --pedantic guts_*.deb 2>&1) || true
[ -z "$said" ] || fail "lintian says:"$'\n'"$said"

# Static, and for the machine named.
for arch in x86_64:x86-64 aarch64:'ARM aarch64'; do
  kind=$(file -b "$name-${arch%%:*}-linux")
  [[ $kind == *"${arch#*:}"*"statically linked"* ]] || fail "$name-${arch%%:*}-linux is $kind"
done

# Neither the folders the release was built in, nor this tree, nor the
# user's home (zig's cache), in any file or in what the package and the zip
# hold.
mkdir "$tmp/unpacked"
dpkg-deb -x guts_*.deb "$tmp/unpacked/deb"
gzip -dc "$tmp/unpacked/deb/usr/share/man/man6/guts.6.gz" >"$tmp/unpacked/guts.6"
(cd "$tmp/unpacked" && unzip -q "$out/$name-web.zip")
for leak in "$source" "$tmp" "${TMPDIR:-/tmp}/tmp." "$HOME/"; do
  found=$(grep -rlaF -- "$leak" "$out"/guts*[^z] "$tmp/unpacked" || true)
  [ -z "$found" ] || fail "'$leak' is written in:"$'\n'"$found"
done
# The manual's date is the commit's.
day=$(date -u -d "@$(git -C "$source" log -1 --format=%ct)" +%F)
grep -q "^\.TH GUTS 6 $day \"guts $version\"" "$tmp/unpacked/guts.6" ||
  fail "the manual's title line is $(grep '^\.TH' "$tmp/unpacked/guts.6"), not of $day"

# The x86_64 binary plays as the glibc build: the same bytes and status for
# the pipes' games (the clock cannot be faked in a static binary, so each
# names its deal).
static=$out/$name-x86_64-linux
cases=(
  "--deal 2684|Ann\ny\nn\n|"
  "--deal 1335 --plain|Ann\ny\nn\n|"
  "--deal 17 --odds|Ann\ny\ny\nn\nn\n|"
  "--deal 58 -g ascii|Zoë\ny\nn\n|"
  "--deal 58 -g cp437|Ann\nn\nn\n|"
  "--deal 9 -b terminal|Ann\ny\nn\n|NO_COLOR=1"
  "--deal 9|Ann\ny\nn\n|LC_ALL=C"
  "--deal 9|Ann\ny\nn\n|TERM=dumb"
  "--deal 9|Annabelle-Marguerite-Josephine\n|"
  "--deal 9||"
  "--help||"
  "--version||"
  "--deal 9999||"
  "--bogus||"
)
# play BINARY OPTIONS INPUT ENVIRONMENT: standard output, then the status
# and standard error.
play() {
  local status=0
  printf "$3" | env $4 $1 $2 --fast 2>"$tmp/err" || status=$?
  echo "status $status"
  cat "$tmp/err"
}
for case in "${cases[@]}"; do
  IFS='|' read -r options input environment <<<"$case"
  play "$glibc" "$options" "$input" "$environment" >"$tmp/glibc.out"
  play "$static" "$options" "$input" "$environment" >"$tmp/static.out"
  cmp -s "$tmp/glibc.out" "$tmp/static.out" || fail "the static binary differs with $case"
done
# The golden file's round: the clock's deal of that time is 2684.
printf 'Ann\ny\nn\n' | "$static" --deal 2684 | "$visible" | tr -d '\n' >"$tmp/round"
sed 's/{pause [0-9]*}//g' "$golden" | tr -d '\n' | cmp -s - "$tmp/round" || fail "the static binary's round is not the golden file's"

# The aarch64 binary, emulated: one game's bytes.
printf 'Ann\ny\nn\n' | qemu-aarch64-static "$out/$name-aarch64-linux" --deal 1335 --fast >"$tmp/arm.out" ||
  fail "the aarch64 binary failed under qemu"
printf 'Ann\ny\nn\n' | "$glibc" --deal 1335 --fast | cmp -s - "$tmp/arm.out" || fail "the aarch64 binary's game differs"

# The formula: the tarball's address and checksum, and Ruby that parses.
sum=$(sha256sum "$name.tar.gz" | cut -d' ' -f1)
grep -q "^  url \"https://.*/$name.tar.gz\"$" guts.rb || fail "guts.rb's url: $(grep url guts.rb)"
grep -q "^  sha256 \"$sum\"$" guts.rb || fail "guts.rb's sha256: $(grep sha256 guts.rb), not $sum"
if command -v ruby >/dev/null; then
  ruby -c guts.rb >/dev/null || fail "guts.rb is not Ruby"
fi
echo "release $version reproducible and sound: $files"
