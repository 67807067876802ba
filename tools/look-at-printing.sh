#!/bin/sh
# Makes what the print command shows and prints, for a person to look at:
# the report chooser of contacts and of medical records, and the snapshot of
# a contact (its PDF and the page as a picture). Usage:
#   tools/look-at-printing.sh [build folder] [picture folder]
# The build folder defaults to "build", the pictures go to
# "printing-pictures" unless another folder is given.
set -eu
build=${1:-build}
pictures=${2:-printing-pictures}
mkdir -p "$pictures"
pictures=$(cd "$pictures" && pwd)
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=offscreen \
    "$build/tests/test_reports_printing" \
    --gtest_filter='Report_Chooser.OffersTheReportsOfTheCategoryOneUnderTheOther:Print_Command.SnapPrintsThePageAreaOnOneLandscapePage'
for pdf in "$pictures"/*.pdf; do
    pdftoppm -png -r 50 -singlefile "$pdf" "${pdf%.pdf}"
done
ls "$pictures"/*.png
