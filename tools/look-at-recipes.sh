#!/bin/sh
# Prints recipes to PDF files through their tests and makes a PNG picture of
# every page: a recipe with a photo that runs over onto a second page, a
# cookbook of five recipes with its table of contents, a contents entry
# whose title is too long for its line, recipes whose descriptions push the
# photo column on ("recipe_head_<sentences>"), recipes with a word longer
# than a line in each of their texts ("recipe_long_word_<where>") and a
# field value longer than a page ("recipe_long_field_<page of the column>").
# Usage:
#   tools/look-at-recipes.sh [build folder] [picture folder] [dpi]
# The build folder defaults to "build", the pictures go to
# "recipe-pictures" (PDF files and "<printout>-<page>.png") at 50 dpi
# unless told otherwise.
set -eu
build=${1:-build}
pictures=${2:-recipe-pictures}
dpi=${3:-50}
mkdir -p "$pictures"
pictures=$(cd "$pictures" && pwd)
rm -f "$pictures"/*.pdf "$pictures"/*.png
HOLDVEX_SNAPSHOTS="$pictures" QT_QPA_PLATFORM=offscreen "$build/tests/test_reports" \
    --gtest_filter='RecipeTest.RecipeWithPhoto*:RecipeTest.ContentsPages*:RecipeTest.ContentsEntryTooLong*:RecipeTest.HeadGoesOn*:RecipeTest.WordLongerThanALine*:RecipeTest.FieldValueLongerThanAPage*' \
    || echo "look-at-recipes: some of the tests failed; the pictures show what they printed" >&2
for pdf in "$pictures"/*.pdf; do
    pdftoppm -png -r "$dpi" "$pdf" "${pdf%.pdf}"
done
ls "$pictures"/*.png
