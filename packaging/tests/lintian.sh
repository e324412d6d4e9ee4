#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs lintian on the built package and fails on any error or warning it
# reports (overrides in packaging/debian/lintian-overrides, each with its
# reason, are honoured). Skipped (status 77) where lintian is not installed;
# scripts/deps installs it.
# Usage: lintian.sh DEB_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
deb_dir=$1

if ! command -v lintian >/dev/null; then
  echo "SKIP: lintian is not installed"
  exit 77
fi
debs=("$deb_dir"/velmora_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "expected one package in $deb_dir"

# --pedantic and --info show the tags that fail nothing, for whoever reads the log.
lintian --info --pedantic --fail-on error,warning "${debs[0]}" ||
  fail "lintian reports errors or warnings on ${debs[0]}"
echo "OK: lintian reports no error and no warning on ${debs[0]}"
