#!/bin/sh
# Prints the two stock reports to PDF files through their tests and makes
# PNG pictures of their pages: the transactions of one account (with a loss
# in red), the summary of all accounts on a landscape page, and both with
# awkward values (of the 10,000 transactions the first two pages and the
# last). Usage:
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
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=offscreen "$build/tests/test_reports" \
    --gtest_filter='StockReportTest.DetailListsTheTransactions*:StockReportTest.SummaryPrintsTheLatestLine*:StockReportTest.*Awkward*' \
    || echo "look-at-stock-reports: some of the tests failed; the pictures show what they printed" >&2
for pdf in "$pictures"/*.pdf; do
    last=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    if [ "$last" -gt 3 ]; then
        pdftoppm -png -r "$dpi" -l 2 "$pdf" "${pdf%.pdf}"
        pdftoppm -png -r "$dpi" -f "$last" -l "$last" "$pdf" "${pdf%.pdf}"
    else
        pdftoppm -png -r "$dpi" "$pdf" "${pdf%.pdf}"
    fi
done
ls "$pictures"/*.png
