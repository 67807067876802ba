/*
 * Finds unit abbreviations in recipe text. unitTable turns a fixed list of spellings into rows,
 * built once. Cooking_Unit_Replacements walks the text, cutting it into tokens at delimiters and
 * after periods. unitWord then looks each token up in the rows, ignoring case, and the full word
 * is recorded with the token's position and length.
 */
#include "fields/cooking_units.h"

#include <QStringList>

namespace Module1 {

namespace {

struct UnitRow
{
    QStringList forms;
    QString word;
};

// Compared in this order; the first row with a matching form wins.
const QVector<UnitRow>& unitTable()
{
    struct Spelling
    {
        std::initializer_list<const char*> forms;
        const char* word;
    };
    static const Spelling spellings[] = {
        {{"g", "g."}, "gram"},
        {{"kg", "kilo", "kg.", "kilo."}, "kilogram"},
        {{"kgs", "kilos", "kgs.", "kilos."}, "kilograms"},
        {{"c", "c."}, "cup"},
        {{"tsp", "tsp."}, "teaspoon"},
        {{"tsps", "tsps."}, "teaspoons"},
        {{"tbs", "tbs.", "tblsp", "tblsp.", "tbsp", "tbsp."}, "tablespoon"},
        {{"oz", "oz."}, "ounce"},
        {{"ozs", "ozs."}, "ounces"},
        {{"pt", "pt."}, "pint"},
        {{"pts", "pts."}, "pints"},
        {{"qt", "qt."}, "quart"},
        {{"qts", "qts."}, "quarts"},
        {{"lb", "lb."}, "pound"},
        {{"lbs", "lbs."}, "pounds"},
        {{"pkg", "pkg."}, "package"},
        {{"pkgs", "pkgs."}, "packages"},
        {{"fl", "fl."}, "fluid"},
        {{"gal", "gal."}, "gallon"},
        {{"gals", "gals."}, "gallons"},
        {{"l", "l."}, "liter"},
        {{"ml", "ml."}, "milliter"},
        {{"ea", "ea."}, "each"},
        {{"min", "min."}, "minute"},
        {{"mins", "mins."}, "minutes"},
        {{"hr", "hr."}, "hour"},
        {{"hrs", "hrs."}, "hours"},
    };
    // Built on first use and kept for the run; later calls return the same table.
    static const QVector<UnitRow> table = [] {
        QVector<UnitRow> rows;
        for (const Spelling& spelling : spellings) {
            UnitRow row;
            for (const char* form : spelling.forms)
                row.forms << QLatin1String(form);
            row.word = QLatin1String(spelling.word);
            rows << row;
        }
        return rows;
    }();
    return table;
}

bool isDelimiter(QChar c)
{
    // The period is not a delimiter: the scan handles it on its own so that it stays with its
    // word.
    static const QString delimiters = QStringLiteral("!@#$%^&*()-_=+[]{}\\|;:',<>/? \"\n");
    // A carriage return ends a line like a line feed does.
    return delimiters.contains(c) || c == QLatin1Char('\r');
}

const QString* unitWord(QStringView token)
{
    // A token that starts with a control character or a blank never matches, so a tab joined to an
    // abbreviation keeps it from being replaced.
    if (token.isEmpty() || token.front().unicode() <= 32)
        return nullptr;
    for (const UnitRow& row : unitTable()) {
        for (const QString& form : row.forms) {
            // Case is ignored, so "TBSP." and "Tbsp." both match the form "tbsp.".
            if (token.compare(form, Qt::CaseInsensitive) == 0)
                return &row.word;
        }
    }
    return nullptr;
}

} // namespace

QVector<Unit_Replacement> Cooking_Unit_Replacements(const QString& text)
{
    QVector<Unit_Replacement> replacements;
    // A token is recorded only when it is a known form; its position and length are counted in the
    // text's UTF-16 units.
    const auto consider = [&](qsizetype start, qsizetype end) {
        if (const QString* word = unitWord(QStringView(text).sliced(start, end - start)))
            replacements.append({start, end - start, *word});
    };
    qsizetype word_start = 0;
    // Take "2 tbsp. sugar": the blank ends "2", and the period ends "tbsp." at 2 with length 5,
    // which becomes "tablespoon". The next blank makes no empty token, and "sugar" is checked at
    // the end.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDelimiter(c)) {
            if (i > word_start)
                consider(word_start, i);
            word_start = i + 1;
        } else if (c == QLatin1Char('.')) {
            consider(word_start, i + 1);
            word_start = i + 1;
        }
    }
    // The last word, when the text does not end in a delimiter.
    if (text.size() > word_start)
        consider(word_start, text.size());
    return replacements;
}

} // namespace Module1
