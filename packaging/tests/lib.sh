# SPDX-License-Identifier: MIT
# Helpers shared by the packaging tests. Source it; needs bash.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files under ROOT, relative to it, sorted.
list_tree() {
  (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
}

# Checks that ROOT holds exactly the files named in EXPECTED (one relative
# path a line), that the program is executable and that every icon bitmap has
# the size its folder names and a transparent background.
check_tree() {
  local root=$1 expected=$2
  local wanted
  wanted=$(LC_ALL=C sort "$expected")
  if ! diff -u <(echo "$wanted") <(list_tree "$root") >&2; then
    fail "$root does not hold exactly the expected files (- missing, + unexpected)"
  fi
  [[ -x $root/bin/velmora ]] || fail "$root/bin/velmora is not executable"
  local program
  for program in velmora-batch velmora-batch-window; do
    if grep -qx "bin/$program" "$expected"; then
      [[ -x $root/bin/$program ]] || fail "$root/bin/$program is not executable"
    fi
  done

  local png size info
  for png in "$root"/share/icons/hicolor/*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")   # e.g. 48x48
    info=$(identify -format '%wx%h %[opaque]' "$png") || fail "$png is not a readable image"
    # ImageMagick spells the flag "False" or "false" depending on its version.
    [[ ${info,,} == "${size,,} false" ]] ||
      fail "$png: expected $size with a transparent background, found '$info' (size, fully opaque)"
  done
}
