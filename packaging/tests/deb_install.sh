#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the built package on this machine with apt-get, checks the
# installed files, starts the installed program, and removes the package
# again unless it was installed before. Needs root; skipped (status 77)
# otherwise.
# Usage: deb_install.sh DEB_DIR EXPECTED_FILES
set -euo pipefail
source "$(dirname "$0")/lib.sh"
deb_dir=$1 expected=$2

if [[ $(id -u) != 0 ]]; then
  echo "SKIP: installing a package needs root"
  exit 77
fi
debs=("$deb_dir"/velmora_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "expected one package in $deb_dir"
deb=$(realpath "${debs[0]}")

# One package test on this machine at a time, whichever build tree runs it.
exec 9>/run/lock/velmora-package-test.lock
flock 9

was_installed=false
if dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q 'install ok installed'; then
  was_installed=true
fi
remove() {
  if ! $was_installed; then
    dpkg --purge velmora >/dev/null || echo "warning: could not remove velmora" >&2
  fi
}
trap remove EXIT

export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends --reinstall -o DPkg::Lock::Timeout=600 "$deb"

dpkg-query -W -f='${Status}\n' velmora | grep -qx 'install ok installed' ||
  fail "velmora is not installed after apt-get"
while read -r file; do
  [[ -n $file ]] || continue
  [[ -f /usr/$file ]] || fail "/usr/$file is missing after installing"
  dpkg -S "/usr/$file" >/dev/null || fail "/usr/$file does not belong to any package"
done <"$expected"
[[ $(command -v velmora) == /usr/bin/velmora ]] || fail "velmora is not on the PATH"

"$(dirname "$0")/start_under_xvfb.sh" /usr/bin/velmora
echo "OK: $deb installs and the installed program starts and exits"
