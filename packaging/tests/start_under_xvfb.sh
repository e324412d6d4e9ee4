#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the installed PROGRAM on a virtual X server of its own, waits for its
# window by title, checks the window, presses the exit button and expects the
# program to end with status 0.
# Usage: start_under_xvfb.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"

if [[ -z ${VELMORA_ON_XVFB:-} ]]; then
  # -a: the first free display number, so parallel runs do not collide.
  exec env VELMORA_ON_XVFB=1 xvfb-run -a -e /dev/stderr -s "-screen 0 1280x1024x24" "$0" "$@"
fi

program=$1
title_pattern='^Velmora {74}Brenvik$'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program as a user starts it: through X, not the offscreen platform
# the other tests use.
env -u QT_QPA_PLATFORM "$program" &
program_pid=$!
window=$(window_of_program "$program_pid" "$title_pattern")
echo "window $window: '$(xdotool getwindowname "$window")'"

geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
[[ $geometry == 784x573 ]] || fail "window is $geometry, expected 784x573"

# The exit button (Command3) covers 146..283 x 503..536 of the client area.
xdotool mousemove --window "$window" 214 519 click 1

set +e
wait "$program_pid"
status=$?
set -e
[[ $status == 0 ]] || fail "$program ended with status $status after its exit button"
echo "OK: $program showed its window and ended with status 0"
