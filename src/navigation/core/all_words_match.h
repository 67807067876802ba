#pragma once

#include "fields/seam.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringMatcher>
#include <QVector>

#include <atomic>

// The matching half of the all-words search: which words a search text
// holds, how each column of a record is shown for the comparison, and
// whether a record holds every word. Nothing here reads the database.
namespace modSEARCH {

// The words of a search text: the pieces between blanks, trimmed, empty
// ones dropped. A text without a blank is its one word as it stands; the
// empty text has none.
QStringList Search_Words(const QString& text);

// How a column takes part in the search.
enum class Column_Kind {
    Skipped,   // the record id and photos: never searched, never read
    Text,      // its stored text as shown (backquotes back to apostrophes)
    Date,      // a stored date, compared in the chosen date format
    Note,      // a stored note, compared by its plain text
};

// A column's kind by its layout row's input type. A column that has no
// layout row is judged by its name, as the default categories name them.
Column_Kind Kind_By_Input_Type(const QString& name, int inp_type);
Column_Kind Kind_By_Name(const QString& name);

// Tests records for every word of a search, ignoring case. A word may occur
// anywhere, inside longer words and in any column. The costly display forms
// are made only as far as needed: dates only for a word that could be part
// of one and is missing from the text columns, notes only for a word
// missing from both.
class All_Words_Matcher
{
public:
    // kinds: one per value handed to Matches(), none of them Skipped. A
    // matcher on another thread gives up on a note once stop is set; its
    // answers are then of no worth.
    All_Words_Matcher(const QStringList& words, const QVector<Column_Kind>& kinds, int date_format,
                      const std::atomic<bool>* stop = nullptr);

    // values: a record's stored texts (UTF-8) in the order of the kinds; a
    // null view for NULL.
    bool Matches(const QVector<QByteArrayView>& values);

private:
    struct Word
    {
        QStringMatcher matcher;   // of the case-folded word
        bool in_dates;            // the word could be part of a shown date
    };

    qsizetype Append_Trimmed(QString& text, QByteArrayView stored, bool searchable);
    const QString& Shown_Date(QStringView stored);
    void Make_Plain(const QVector<QByteArrayView>& values);
    const QString& Dates(const QVector<QByteArrayView>& values);
    const QString& Notes(const QVector<QByteArrayView>& values);
    bool Found(const Word& word, const QVector<QByteArrayView>& values);

    QVector<Word> m_words;
    QVector<Column_Kind> m_kinds;
    int m_date_format;
    const std::atomic<bool>* m_stop;
    // Working texts of the record in hand, case-folded like the words, kept
    // between records so that their room is reused: the text columns, the
    // dates shown and the notes' plain text, the latter two made only when
    // a word is not found before them.
    QString m_plain;
    QString m_shown_dates;
    QString m_notes;
    bool m_dates_made = false;
    bool m_notes_made = false;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    // Dates repeat from record to record; each is put in its display form
    // once per search.
    QHash<int, QString> m_dates;
};

// Called by a matcher that can be stopped as it folds the plain text of a
// note, at the start of each piece that it looks at stop before, with how
// many characters it has folded (for tests that stop it there).
Seam<void(qsizetype folded)>& Note_Folding();

} // namespace modSEARCH
