#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the installed batch window on a virtual X server of its own, in
# Chinese, with a sheet as its argument (as the file manager's "Open with"
# starts it); waits for its window by title and for the result beside the
# sheet, which must be the bytes the installed velmora-batch writes for it;
# then closes it with Ctrl+Q and expects status 0.
# Usage: start_batch_window_under_xvfb.sh PROGRAM BATCH_PROGRAM SHEET TITLE
set -euo pipefail
source "$(dirname "$0")/lib.sh"

if [[ -z ${VELMORA_ON_XVFB:-} ]]; then
  exec env VELMORA_ON_XVFB=1 xvfb-run -a -e /dev/stderr -s "-screen 0 1280x1024x24" "$0" "$@"
fi

program=$1 batch_program=$2 sheet=$3 title=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$sheet" "$work/读数.csv"

env -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANG=zh_CN.UTF-8 "$program" "$work/读数.csv" &
program_pid=$!
# xdotool matches WM_NAME, where Qt sets a Chinese title as UTF-8 bytes taken
# for Latin-1: the pattern is left in ASCII and the title compared below.
window=$(window_of_program "$program_pid" '^Velmora [^ ]+$')
shown_title=$(xdotool getwindowname "$window")
echo "window $window: '$shown_title'"
[[ $shown_title == "$title" ]] || fail "the window's title is '$shown_title', expected '$title'"

# The result is renamed into place once complete.
result=$work/读数-结果.csv
for _ in $(seq 600); do
  [[ -e $result ]] && break
  sleep 0.1
done
[[ -e $result ]] || fail "no result beside the sheet: $(ls "$work")"
"$batch_program" "$work/读数.csv" -o "$work/expected.csv" || [[ $? == 1 ]]
cmp "$result" "$work/expected.csv" || fail "the result differs from velmora-batch's"

xdotool windowfocus --sync "$window"
xdotool key ctrl+q
set +e
wait "$program_pid"
status=$?
set -e
[[ $status == 0 ]] || fail "$program ended with status $status after Ctrl+Q"
echo "OK: $program computed the sheet it was given and ended with status 0"
