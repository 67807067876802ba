#!/bin/sh
# Takes a picture of every category's record-entry screen of a new database,
# each with a filled sample record, under a real X server, and puts them on
# one contact sheet. Usage:
#   tools/look-at-entry-screens.sh [build folder] [picture folder]
# The build folder defaults to "build", the pictures go to
# "entry-screen-pictures" unless another folder is given; the sheet is
# entry_screens.png there. Needs xvfb-run and ImageMagick's montage.
set -eu
build=${1:-build}
pictures=${2:-entry-screen-pictures}
mkdir -p "$pictures"
pictures=$(cd "$pictures" && pwd)
rm -f "$pictures"/entry_screen_*.png
# A layout fault that the test finds is reported; the sheet is made anyway.
status=0
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x900x24" \
    "$build/tests/test_recordscreen" --gtest_filter='EntryScreenLook.*' || status=$?
montage -label '%t' -pointsize 14 -geometry 500x+6+6 -tile 4x \
    "$pictures"/entry_screen_*.png "$pictures/entry_screens.png"
echo "$pictures/entry_screens.png"
exit $status
