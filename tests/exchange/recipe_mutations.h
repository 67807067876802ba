#pragma once

#include "exchange/core/recipe_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <random>

// Damaged recipe files made from a good one, for the recipe file reader:
// spans cut out, doubled and moved, bytes flipped, the file cut short, and
// the pieces the reader looks for (statements, quotes, headings, times,
// fractions, abbreviations, line ends) dropped in anywhere.
namespace RecipeMutations {

inline QByteArray Mutated(const QByteArray& good, std::mt19937& random)
{
    static const char* const pieces[] = {
        "INSERT INTO recipe VALUES('", "insert into", "VALUES('", "',", "''", "'", "\n", "\r\n", "\r", ");",
        "\n\n", "Ingredients:", "Directions", "Preparation:", ",", "Prep time: ", "Cook Time: 1-", "Total time: ",
        " hours ", " hour", " min", "minutes", ":", "-", "99999999999999999999", "1e308", "-5", ". ", "1. ",
        "ea. ", "approx.", "pkgs.", "Serves", " serves:", "\xc2\xb0", "\xc2\xbd", "\xe2\x85\x9e", "\xef\xbb\xbf",
        "\xff\xfe", "\xe2\x80", "`", "\t", "        ",
    };
    auto below = [&](qsizetype bound) { return bound <= 0 ? 0 : qsizetype(random() % quint64(bound)); };
    QByteArray text = good;
    const int changes = 1 + int(random() % 8);
    for (int change = 0; change < changes; ++change) {
        const qsizetype at = below(text.size() + 1);
        switch (random() % 6) {
        case 0:
            text.remove(at, below(64) + 1);
            break;
        case 1:
            text.insert(below(text.size() + 1), text.mid(at, below(256) + 1));
            break;
        case 2:
            if (!text.isEmpty())
                text[below(text.size())] = char(random() & 0xff);
            break;
        case 3:
            text.truncate(at);
            break;
        default:
            text.insert(at, pieces[below(std::size(pieces))]);
            break;
        }
    }
    return text;
}

// What every reading must give, whatever the file: a time is four digits of
// hours and minutes, titles and categories are one line each, and there is
// no more than one recipe a statement (and one before the first).
inline QStringList Broken_Promises(const QString& text, const QVector<RecipeFile::Recipe>& recipes)
{
    QStringList broken;
    if (recipes.size() > text.count(QLatin1String("INSERT INTO"), Qt::CaseInsensitive) + 1)
        broken << QStringLiteral("more recipes than statements");
    for (const RecipeFile::Recipe& recipe : recipes) {
        const QString& time = recipe.prep_time;
        bool digits = false;
        if (!time.isEmpty() && (time.size() != 4 || time.toInt(&digits) < 0 || !digits || time.sliced(2).toInt() > 59))
            broken << QStringLiteral("time ") + time;
        if (recipe.title.contains(QLatin1Char('\n')) || recipe.category.contains(QLatin1Char('\n')))
            broken << QStringLiteral("a title or category of more lines");
    }
    return broken;
}

} // namespace RecipeMutations
