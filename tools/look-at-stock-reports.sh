#!/bin/sh
# Prints the two stock reports to PDF files through their tests and makes a
# PNG picture of every page: the transactions of one account (with a loss
# in red) and the summary of all accounts on a landscape page. Usage:
#   tools/look-at-stock-reports.sh [build folder] [picture folder] [dpi]
# The build folder defaults to "build", the pictures go to
# "stock-report-pictures" (PDF files and "<report>-<page>.png") at 50 dpi
# unless told otherwise.
set -eu
build=${1:-build}
pictures=${2:-stock-report-pictures}
dpi=${3:-50}
mkdir -p "$pictures"
pictures=$(cd "$pictures" && pwd)
rm -f "$pictures"/*.pdf "$pictures"/*.png
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=offscreen "$build/tests/test_reports_investment" \
    --gtest_filter='StockReportTest.DetailListsTheTransactions*:StockReportTest.SummaryPrintsTheLatestLine*' \
    || echo "look-at-stock-reports: some of the tests failed; the pictures show what they printed" >&2
for pdf in "$pictures"/*.pdf; do
    pdftoppm -png -r "$dpi" "$pdf" "${pdf%.pdf}"
done
ls "$pictures"/*.png
