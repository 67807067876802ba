#!/bin/sh
# Takes pictures of the main window under a real X server: the window once
# the database is connected, and each of its eight pages. Usage:
#   tools/look-at-main-window.sh [build folder] [picture folder]
# The build folder defaults to "build", the pictures go to
# "main-window-pictures" unless another folder is given.
set -eu
build=${1:-build}
pictures=${2:-main-window-pictures}
mkdir -p "$pictures"
pictures=$(cd "$pictures" && pwd)
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x900x24" \
    "$build/tests/test_mainwindow" --gtest_filter='MainWindowLook.*'
ls "$pictures"/main_window_*.png
