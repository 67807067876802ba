#pragma once

#include <QString>
#include <QVector>

// The recipe file: a collection of recipes kept as SQL INSERT statements,
// one statement per recipe, whose quoted values are the category, the title
// and a free-text body (the title again, the ingredients, an empty line, the
// directions with their time and servings lines). It is read as text only:
// no statement of it ever runs.
namespace RecipeFile {

// One recipe as it is shown: apostrophes as apostrophes, the ingredients
// and directions as plain text, one per line.
struct Recipe
{
    QString title;
    QString category;
    QString ingredients;
    QString directions;
    QString servings;
    QString prep_time; // HHMM, or empty when the recipe gives no time
};

// Every recipe of the file's text, in file order, the last one included.
// Lines before the first statement make a recipe of their own (no category).
QVector<Recipe> Read_Recipes(QString text);

// The HHMM of a time line ("Prep time: 1 hour 30 min" gives 0130); minutes
// of an hour and more count as hours ("90 min" gives 0130).
QString Prep_Time(const QString& time_line);

} // namespace RecipeFile
