#!/bin/sh
# Prints the medical information form and the wallet cards to PDF files
# through their tests and makes a PNG picture of every page: a form of
# two pages, a form without sub-records, a form with contacts, a long
# form of many pages, a card sheet, a card sheet whose medications fill a third
# panel and a card sheet of telephone numbers too long for their columns
# (printed in a wide face). Usage:
#   tools/look-at-medical-reports.sh [build folder] [picture folder] [dpi]
# The build folder defaults to "build", the pictures go to
# "medical-pictures" (PDF files and "<report>-<page>.png") at 50 dpi unless
# told otherwise.
set -eu
build=${1:-build}
pictures=${2:-medical-pictures}
dpi=${3:-50}
mkdir -p "$pictures"
pictures=$(cd "$pictures" && pwd)
rm -f "$pictures"/*.pdf "$pictures"/*.png
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=offscreen "$build/tests/test_reports" \
    --gtest_filter='MedicalFormTest.FormOfTwoPages:MedicalFormTest.PersonWithoutRows*:MedicalFormTest.ContactColumns*:MedicalFormTest.EveryRow*:WalletCardTest.FrontAndBack*:WalletCardTest.MedicationsContinue*:WalletCardTest.TelephoneNumbers*' \
    || echo "look-at-medical-reports: some of the tests failed; the pictures show what they printed" >&2
for pdf in "$pictures"/*.pdf; do
    pdftoppm -png -r "$dpi" "$pdf" "${pdf%.pdf}"
done
ls "$pictures"/*.png
