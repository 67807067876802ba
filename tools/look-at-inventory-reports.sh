#!/bin/sh
# Prints the home-inventory report and item sheets to PDF files through
# their tests and makes a PNG picture of every page: a report with both
# summaries, the details by location and by category and one page per item
# (one with a photo), two identical items, and single-item sheets (values,
# a fitted photo, no photo). Usage:
#   tools/look-at-inventory-reports.sh [build folder] [picture folder] [dpi]
# The build folder defaults to "build", the pictures go to
# "inventory-pictures" (PDF files and "<report>-<page>.png") at 50 dpi
# unless told otherwise.
set -eu
build=${1:-build}
pictures=${2:-inventory-pictures}
dpi=${3:-50}
mkdir -p "$pictures"
pictures=$(cd "$pictures" && pwd)
rm -f "$pictures"/*.pdf "$pictures"/*.png
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=offscreen "$build/tests/test_reports" \
    --gtest_filter='InventoryReportTest.SectionsFollow*:InventoryReportTest.TwoIdentical*:ItemSheetTest.*' \
    || echo "look-at-inventory-reports: some of the tests failed; the pictures show what they printed" >&2
for pdf in "$pictures"/*.pdf; do
    pdftoppm -png -r "$dpi" "$pdf" "${pdf%.pdf}"
done
ls "$pictures"/*.png
