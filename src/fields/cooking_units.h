#pragma once

#include <QString>
#include <QVector>

namespace Module1 {

// One abbreviation of a text to be written out: where it stands and its word.
struct Unit_Replacement
{
    qsizetype position;
    qsizetype length;
    QString word;
};

// The cooking- and time-unit abbreviations that stand as words of their own
// in a text ("2 tbsp. sugar": "tbsp." at 2 becomes "tablespoon"), in text
// order. A period ends the word it belongs to and goes with it; words are
// separated by punctuation, blanks and line ends; a word that begins with a
// control character (a tab) is never one.
QVector<Unit_Replacement> Cooking_Unit_Replacements(const QString& text);

} // namespace Module1
