#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack and checks its control fields and
# contents.
# Usage: deb_build.sh CPACK BUILD_DIR OUT_DIR EXPECTED_FILES VERSION
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cpack=$1 build_dir=$2 out=$3 expected=$4 version=$5

rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out"

debs=("$out"/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "expected one .deb in $out, found: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[[ $(basename "$deb") == "velmora_${version}-1_${arch}.deb" ]] || fail "unexpected file name $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == velmora ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version-1" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"

# Every dependency, one a line, as "name" or "name (>= version)".
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ *$//')
echo "Depends:"; echo "$depends" | sed 's/^/  /'
# Found by dpkg-shlibdeps from the linked libraries, so with a minimum version.
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -Eq "^${lib//+/\\+}(t64)? \(>= [^)]+\)$" <<<"$depends" || fail "no versioned dependency on $lib"
done
# Loaded at run time, so named by hand.
for pkg in qt6-qpa-plugins qt6-translations-l10n fonts-arphic-uming; do
  grep -Eq "^$pkg( |$)" <<<"$depends" || fail "no dependency on $pkg"
done
# Every name must be a package Debian has (catches a misspelt hand-written one).
while read -r name _; do
  apt-cache show "$name" >/dev/null 2>&1 || dpkg-query -W "$name" >/dev/null 2>&1 ||
    fail "dependency '$name' is not a known package"
done <<<"$depends"

# Owned by root, and installed under /usr only.
if dpkg-deb -c "$deb" | awk '$2 != "root/root"' | grep . >&2; then
  fail "files not owned by root/root"
fi
root=$out/contents
dpkg-deb -x "$deb" "$root"
if ls -A "$root" | grep -vx usr >&2; then
  fail "the package installs outside /usr"
fi
check_tree "$root/usr" "$expected"

# The changelog's latest entry is this very package.
gzip -dc "$root/usr/share/doc/velmora/changelog.Debian.gz" >"$out/changelog"
changelog_version=$(dpkg-parsechangelog -l "$out/changelog" -S Version)
[[ $changelog_version == "$version-1" ]] ||
  fail "the changelog's latest entry is $changelog_version, the package $version-1"

# Shipped stripped: no debugging sections in the program.
if readelf -S "$root/usr/bin/velmora" | grep -q '\.debug_'; then
  fail "the packaged program is not stripped"
fi
echo "OK: $deb"
