# SPDX-License-Identifier: MIT
# Helpers shared by the packaging tests. Source it; needs bash.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits for a visible window whose title matches PATTERN, shown by the
# program running as PID, and prints its id; fails when the program ends
# first. One search dies with an X error when a window it looks at is
# destroyed meanwhile: search again until the window is there.
window_of_program() {
  local pid=$1 pattern=$2 found
  while kill -0 "$pid" 2>/dev/null; do
    found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
    if [[ -n $found ]]; then
      echo "$found"
      return 0
    fi
    sleep 0.2
  done
  local status=0
  wait "$pid" || status=$?
  fail "the program ended with status $status before its window appeared"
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
