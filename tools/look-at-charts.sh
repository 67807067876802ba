#!/bin/sh
# Draws the trend chart and the pie chart through their tests and makes PNG
# pictures of them: the printed landscape pages (PDF files and
# "<chart>-1.png") and the pictures drawn as the chart window draws them,
# with grabs of the chart window itself. Usage:
#   tools/look-at-charts.sh [build folder] [picture folder] [dpi]
# The build folder defaults to "build", the pictures go to "chart-pictures"
# at 50 dpi unless told otherwise.
set -eu
build=${1:-build}
pictures=${2:-chart-pictures}
dpi=${3:-50}
mkdir -p "$pictures"
pictures=$(cd "$pictures" && pwd)
rm -f "$pictures"/*.pdf "$pictures"/*.png
failed=0
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=offscreen "$build/tests/test_reports" \
    --gtest_filter='ChartTest.*' || failed=1
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=offscreen "$build/tests/test_reports_investment_window" \
    --gtest_filter='ChartWindowTest.*' || failed=1
[ "$failed" = 0 ] || echo "look-at-charts: some of the tests failed; the pictures show what they drew" >&2
for pdf in "$pictures"/*.pdf; do
    [ -e "$pdf" ] && pdftoppm -png -r "$dpi" "$pdf" "${pdf%.pdf}"
done
ls "$pictures"/*.png
