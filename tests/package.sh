#!/usr/bin/env bash
# Builds the Debian package of this build tree and checks its name, its
# metadata and its contents, without installing it.
# usage: package.sh CPACK BUILD_DIR VERSION GUTS_BINARY LICENSE CHANGELOG
set -euo pipefail
cpack=$1 build=$2 version=$3 binary=$4 license=$5 changelog=$6

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" >"$tmp/log" 2>&1 || { cat "$tmp/log"; fail "cpack failed"; }
deb=$tmp/guts_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$tmp"; fail "no package $deb"; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = guts ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[[ "$(field Maintainer)" == *"<"*@*">" ]] || fail "Maintainer: $(field Maintainer)"
# dpkg-shlibdeps found the package of every library the game links against
# (the C++ runtime only once the binary needs it).
wanted=(libc6)
readelf -d "$binary" | grep -q 'NEEDED.*\[libstdc++\.so' && wanted+=(libstdc++6)
for lib in "${wanted[@]}"; do
  [[ ", $(field Depends)," == *", $lib "* ]] || fail "Depends lacks $lib: $(field Depends)"
done
# A one-line summary and a long description below it.
[ "$(dpkg-deb --field "$deb" Description | wc -l)" -gt 2 ] || fail "no long description"

# Exactly the game, its licence, changelog, manual page and lintian's
# overrides, owned by root, with
# sound modes.
contents=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}' | sort -k3)
expected="-rwxr-xr-x root/root ./usr/games/guts
-rw-r--r-- root/root ./usr/share/doc/guts/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/guts/copyright
-rw-r--r-- root/root ./usr/share/lintian/overrides/guts
-rw-r--r-- root/root ./usr/share/man/man6/guts.6.gz"
[ "$contents" = "$expected" ] || fail "contents:"$'\n'"$contents"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/guts/copyright | cmp -s - "$license" ||
  fail "/usr/share/doc/guts/copyright is not the licence"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/guts/changelog.gz | gzip -dc | cmp -s - "$changelog" ||
  fail "/usr/share/doc/guts/changelog.gz is not the changelog"
head -1 "$changelog" | grep -qx "guts ($version) unstable; urgency=medium" ||
  fail "the changelog's first entry is not of $version: $(head -1 "$changelog")"
baddirs=$(dpkg-deb --contents "$deb" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")')
[ -z "$baddirs" ] || fail "directories:"$'\n'"$baddirs"
echo "package $(basename "$deb") ok"
