#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build tree into a scratch prefix and checks what it holds.
# Usage: install_tree.sh CMAKE BUILD_DIR PREFIX EXPECTED_FILES
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cmake=$1 build_dir=$2 prefix=$3 expected=$4

rm -rf "$prefix"
"$cmake" --install "$build_dir" --prefix "$prefix"
check_tree "$prefix" "$expected"

metainfo=$prefix/share/metainfo/org.velmora.Calculator.metainfo.xml
if grep -n '@[A-Z_]*@' "$metainfo" >&2; then
  fail "$metainfo has placeholders left"
fi
echo "OK: $prefix holds the program, its menu entry, icons, metainfo and documentation"
