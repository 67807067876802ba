#!/bin/sh
# Prints the list reports to PDF files through their tests and makes a PNG
# picture of every page: a column list of contacts (one page, landscape,
# several pages, awkward values), a single-record sheet with short and with
# long notes, and the notes report (one note, every note). Usage:
#   tools/look-at-reports.sh [build folder] [picture folder] [dpi]
# The build folder defaults to "build", the pictures go to
# "report-pictures" (PDF files and "<report>-<page>.png") at 50 dpi unless
# told otherwise.
set -eu
build=${1:-build}
pictures=${2:-report-pictures}
dpi=${3:-50}
mkdir -p "$pictures"
pictures=$(cd "$pictures" && pwd)
rm -f "$pictures"/*.pdf "$pictures"/*.png
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=offscreen "$build/tests/test_reports" \
    --gtest_filter='ColumnListTest.ContactsPrint*:ColumnListTest.RowsRunOver*:RecordSheetTest.*:NotesReportTest.*:ListReportTest.AwkwardValues*' \
    || echo "look-at-reports: some of the tests failed; the pictures show what they printed" >&2
for pdf in "$pictures"/*.pdf; do
    pdftoppm -png -r "$dpi" "$pdf" "${pdf%.pdf}"
done
ls "$pictures"/*.png
