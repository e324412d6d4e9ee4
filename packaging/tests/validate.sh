#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Validates the installed menu entry and metainfo, and checks that what they
# name is installed beside them.
# Usage: validate.sh PREFIX APP_ID VERSION DISPLAY_NAME [BATCH_WINDOW_ID BATCH_WINDOW_NAME]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
prefix=$1 id=$2 version=$3 display_name=$4
batch_id=${5:-} batch_name=${6:-}
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

desktop-file-validate "$desktop"
appstreamcli validate --no-net --explain "$metainfo"

# The value of KEY in the [Desktop Entry] group (the unlocalised one).
entry() {
  sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$1=//p}" "$desktop"
}
# The text of the first ELEMENT in the metainfo.
element() {
  sed -n "s:.*<$1[^>]*>\([^<]*\)</$1>.*:\1:p" "$metainfo" | head -n 1
}

exec_command=$(entry Exec)
[[ -x $prefix/bin/${exec_command%% *} ]] || fail "Exec=$exec_command is not an installed program"
icon=$(entry Icon)
[[ $icon == "$id" ]] || fail "Icon=$icon, expected the application id $id"
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  [[ -f $prefix/share/icons/hicolor/$size/apps/$icon.png ]] || fail "no $size icon named $icon"
done
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no scalable icon named $icon"
# The Chinese name is the one the Windows Start menu shows.
chinese_name=$(entry 'Name\[zh_CN\]')
[[ $chinese_name == "$display_name" ]] ||
  fail "the menu entry's Chinese name is '$chinese_name', expected '$display_name'"
grep -q "^Comment\[zh_CN\]=" "$desktop" || fail "the menu entry has no Chinese comment"

[[ $(element id) == "$id" ]] || fail "metainfo id is '$(element id)', expected $id"
[[ $(element launchable) == "$id.desktop" ]] ||
  fail "metainfo launches '$(element launchable)', not the installed $id.desktop"
binary=$(element binary)
[[ -x $prefix/bin/$binary ]] || fail "metainfo provides binary '$binary', which is not installed"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no default screenshot"

# The batch window's own menu entry: the calculator's icon, and CSV files
# given to it by the file manager's "Open with", several at once; and its
# own metainfo, which launches that entry.
if [[ -n $batch_id ]]; then
  metainfo=$prefix/share/metainfo/$batch_id.metainfo.xml
  appstreamcli validate --no-net --explain "$metainfo"
  [[ $(element id) == "$batch_id" ]] || fail "$batch_id: metainfo id is '$(element id)'"
  [[ $(element launchable) == "$batch_id.desktop" ]] ||
    fail "$batch_id: metainfo launches '$(element launchable)', not $batch_id.desktop"
  for binary in $(sed -n 's:.*<binary>\([^<]*\)</binary>.*:\1:p' "$metainfo"); do
    [[ -x $prefix/bin/$binary ]] || fail "$batch_id: metainfo provides binary '$binary', which is not installed"
  done
  grep -q "<release version=\"$version\"" "$metainfo" || fail "$batch_id: metainfo has no release $version"
  grep -q "<name xml:lang=\"zh-CN\">$batch_name</name>" "$metainfo" ||
    fail "$batch_id: metainfo's Chinese name is not '$batch_name'"
  desktop=$prefix/share/applications/$batch_id.desktop
  desktop-file-validate "$desktop"
  exec_command=$(entry Exec)
  [[ -x $prefix/bin/${exec_command%% *} ]] || fail "$batch_id: Exec=$exec_command is not an installed program"
  [[ $exec_command == *' %F' ]] || fail "$batch_id: Exec=$exec_command takes no list of files"
  [[ $(entry Icon) == "$id" ]] || fail "$batch_id: Icon=$(entry Icon), expected $id"
  [[ ";$(entry MimeType)" == *";text/csv;"* ]] || fail "$batch_id: MimeType=$(entry MimeType) lacks text/csv"
  [[ $(entry 'Name\[zh_CN\]') == "$batch_name" ]] ||
    fail "$batch_id: the Chinese name is '$(entry 'Name\[zh_CN\]')', expected '$batch_name'"
fi
echo "OK: menu entries and metainfo are valid and name installed files"
