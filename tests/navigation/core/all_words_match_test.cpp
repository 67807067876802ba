/*
 * Tests the search matcher: how a search text splits into words, how a column's kind is decided,
 * and whether a record's stored bytes hold every word. Values are given as raw bytes in the form
 * the store keeps them, with notes as Base64 of RTF. The matches helper builds an
 * All_Words_Matcher from the split words, the kinds and a date format, then hands it one byte view
 * per value; a null array becomes a null view, standing for NULL. A stop flag and a seam on note
 * folding show a stop cutting folding short. A seeded random test checks the matcher against a
 * plain rule built from INPUT_DATE and Rtf::Plain_Text.
 */
#include "support/test_environment.h"

#include "fields/field_types.h"
#include "fields/rtf_reader.h"
#include "navigation/core/all_words_match.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using namespace modSEARCH;

namespace {

TEST(SearchWords, AreThePiecesBetweenBlanks)
{
    struct Case
    {
        QString text;
        QStringList words;
    };
    const Case cases[] = {
        {QStringLiteral("   tax    bank  "), {QStringLiteral("tax"), QStringLiteral("bank")}},
        {QStringLiteral("bank"), {QStringLiteral("bank")}},
        {QString(), {}},
        {QStringLiteral(" "), {}},
        {QStringLiteral("     "), {}},
        // Between blanks a piece loses its tabs and line ends; a text
        // without a blank is taken as it stands.
        {QStringLiteral("\ttax\n bank"), {QStringLiteral("tax"), QStringLiteral("bank")}},
        {QStringLiteral("\tbank"), {QStringLiteral("\tbank")}},
        {QStringLiteral("bank bank"), {QStringLiteral("bank"), QStringLiteral("bank")}},
    };
    // Words keep repeats and order, so "bank bank" gives two words.
    for (const Case& c : cases)
        EXPECT_EQ(Search_Words(c.text), c.words) << c.text.toStdString();
}

TEST(SearchColumns, AreKnownByTheirInputTypeOrElseByTheirName)
{
    struct Case
    {
        const char* name;
        int inp_type;   // -1: no layout row
        Column_Kind kind;
    };
    // The input type wins over the name: NOTES with a Text input type is Text, while lowercase
    // notes with no layout row is a Note.
    const Case cases[] = {
        {"ID", FieldType::KeyColumn, Column_Kind::Skipped},
        {"id", -1, Column_Kind::Skipped},
        {"PICTURE", FieldType::Photo, Column_Kind::Skipped},
        {"PHOTO", -1, Column_Kind::Skipped},
        {"REMARKS", FieldType::Notes, Column_Kind::Note},
        {"DIRECTIONS", FieldType::SecondNotes, Column_Kind::Note},
        {"NOTES", FieldType::Text, Column_Kind::Text},
        {"notes", -1, Column_Kind::Note},
        {"Ingredients", -1, Column_Kind::Note},
        {"BIRTHDAY", FieldType::Date, Column_Kind::Date},
        {"DT_CREATED", FieldType::DateTime, Column_Kind::Date},
        {"DT_CREATED", -1, Column_Kind::Date},
        {"PURCH_DATE", -1, Column_Kind::Date},
        {"Anniversary", -1, Column_Kind::Date},
        {"UPDATE_BY", FieldType::Text, Column_Kind::Text},
        {"PHONE", FieldType::Telephone, Column_Kind::Text},
        {"AMOUNT", FieldType::Currency, Column_Kind::Text},
        {"CITY", -1, Column_Kind::Text},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // inp_type -1 means no layout row, so only the name decides the kind.
        const Column_Kind kind = c.inp_type == -1 ? Kind_By_Name(name) : Kind_By_Input_Type(name, c.inp_type);
        EXPECT_EQ(kind, c.kind) << c.name << " " << c.inp_type;
    }
}

// A stored note: the Base64 of RTF, as the notes areas write it.
QByteArray storedNote(const QString& rtf)
{
    return rtf.toUtf8().toBase64();
}

struct Record_Case
{
    const char* what;
    QString search;
    QVector<Column_Kind> kinds;
    // values runs parallel to kinds, one value per column.
    QVector<QByteArray> values;   // a null array stands for NULL
    int date_format;
    bool match;
};

bool matches(const QString& search, const QVector<Column_Kind>& kinds, const QVector<QByteArray>& values, int date_format)
{
    All_Words_Matcher matcher(Search_Words(search), kinds, date_format);
    QVector<QByteArrayView> views;
    for (const QByteArray& value : values)
        views.append(value.isNull() ? QByteArrayView() : QByteArrayView(value));
    return matcher.Matches(views);
}

TEST(AllWordsMatcher, FindsRecordsHoldingEveryWordAsTheyAreShown)
{
    using K = Column_Kind;
    // The bold group hides "plumber" behind RTF control words, so the plain text is what must be
    // searched.
    const QByteArray note = storedNote(QStringLiteral("{\\rtf1\\ansi Call the {\\b plumber} on Monday\\par}"));
    // Every date case uses an 8- or 12-digit stored value. The 12-digit one is matched by its date
    // part alone, shown in format 0.
    const Record_Case cases[] = {
        {"inside a word, any case", QStringLiteral("BANK"), {K::Text}, {"First Bankers Trust"}, 0, true},
        {"words in different columns", QStringLiteral("tax bank"), {K::Text, K::Text}, {"Tax office", "City Bank"}, 0, true},
        {"one word missing", QStringLiteral("tax bank loan"), {K::Text, K::Text}, {"Tax office", "City Bank"}, 0, false},
        {"a word twice needs it once", QStringLiteral("bank bank"), {K::Text}, {"bank"}, 0, true},
        {"apostrophes stored as backquotes", QStringLiteral("O'Brien"), {K::Text}, {"Pat O`Brien"}, 0, true},
        {"date in the chosen format", QStringLiteral("Mar"), {K::Date}, {"20240315"}, 1, true},
        {"date not by its stored digits", QStringLiteral("20240315"), {K::Date}, {"20240315"}, 1, false},
        {"date and time by its date", QStringLiteral("03/15/2024"), {K::Date}, {"202403151230"}, 0, true},
        {"a date column with other text", QStringLiteral("soon"), {K::Date}, {"soon-ish"}, 0, true},
        {"note by its plain text", QStringLiteral("plumber monday"), {K::Note}, {note}, 0, true},
        {"note not by its RTF", QStringLiteral("rtf1"), {K::Note}, {note}, 0, false},
        {"note not by its stored form", QString::fromLatin1(note.left(12)), {K::Note}, {note}, 0, false},
        {"note and text together", QStringLiteral("plumber Smith"), {K::Text, K::Note}, {"Smith", note}, 0, true},
        {"NULL and empty values", QStringLiteral("x"), {K::Text, K::Text, K::Text}, {QByteArray(), "", "x"}, 0, true},
        {"a tab inside a value", QStringLiteral("second"), {K::Text}, {"first\tsecond"}, 0, true},
        {"a line break inside a value", QStringLiteral("line2"), {K::Text}, {"line1\r\nline2"}, 0, true},
        {"after a NUL", QStringLiteral("xyz"), {K::Text}, {QByteArray("abc\0xyz", 7)}, 0, true},
        {"right-to-left text", QStringLiteral("עולם"), {K::Text}, {"שלום עולם"}, 0, true},
        {"no word spans two columns", QStringLiteral("ab"), {K::Text, K::Text}, {"a", "b"}, 0, false},
        {"blanks around a value", QStringLiteral("Rome"), {K::Text}, {"   Rome   "}, 0, true},
        {"case beyond ASCII", QStringLiteral("ÉCOLE straße"), {K::Text}, {"École de la Straße"}, 0, true},
        {"case outside the basic plane", QStringLiteral("\U00010400"), {K::Text}, {"x\U00010428x"}, 0, true},
        {"a note keeps its backquotes", QStringLiteral("`quoted`"), {K::Note},
         {storedNote(QStringLiteral("{\\rtf1 say `quoted`}"))}, 0, true},
        {"UTF-8 that is broken", QStringLiteral("ok"), {K::Text, K::Text}, {"\xff\xfe", "ok"}, 0, true},
    };
    for (const Record_Case& c : cases)
        EXPECT_EQ(matches(c.search, c.kinds, c.values, c.date_format), c.match) << c.what;
}

TEST(AllWordsMatcher, TakesLongWordsAndLongValues)
{
    const QString long_word(10240, QLatin1Char('w'));
    QByteArray long_value(10240, 'x');
    // 10240 w's are not found among 10240 x's.
    EXPECT_FALSE(matches(long_word, {Column_Kind::Text}, {long_value}, 0));
    long_value.append(" needle");
    EXPECT_TRUE(matches(QStringLiteral("NEEDLE"), {Column_Kind::Text}, {long_value}, 0));
    // The long word now follows the needle, so it is found at the very end of a long value.
    long_value.append(long_word.toLatin1());
    EXPECT_TRUE(matches(long_word, {Column_Kind::Text}, {long_value}, 0));
}

// A matcher stopped while it folds a long note folds no further: the rest of
// the note is never looked at. Unstopped, it folds the note to its end.
TEST(AllWordsMatcher, AStopEndsTheFoldingOfANote)
{
    // The word sits at the end of 200000 letters, so a matcher stopped early can never reach it.
    const QString note = QString(200'000, QLatin1Char('a')) + QStringLiteral(" OMEGA");
    const QByteArray stored = note.toLatin1().toBase64();
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped after its first piece" : "never stopped");
        std::atomic<bool> stop{false};
        qsizetype folded_at_most = 0;
        // The seam reports how far folding has got. In the stopped round the first report past
        // zero raises the flag that the matcher was given.
        Scoped_Seam<void(qsizetype)> folding(Note_Folding(), [&](qsizetype folded) {
            folded_at_most = std::max(folded_at_most, folded);
            if (stopped && folded > 0)
                stop = true;
        });
        All_Words_Matcher matcher({QStringLiteral("omega")}, {Column_Kind::Note}, 0, &stop);
        const bool found = matcher.Matches({QByteArrayView(stored)});
        if (stopped) {
            EXPECT_GT(folded_at_most, 0);
            // Less than half the note, 100000 characters, was folded, so folding ended soon after
            // the stop.
            EXPECT_LT(folded_at_most, note.size() / 2) << "the note was folded on after the stop";
        } else {
            EXPECT_TRUE(found);
            EXPECT_GT(folded_at_most, note.size() / 2);
        }
    }
}

// The matcher decodes, trims, converts and folds in place, and makes dates
// and notes only when it must; its answers must be those of the plain rule:
// the display forms of a record's values joined by blanks hold every word,
// ignoring case.
class Random_Record
{
public:
    // A fixed seed gives the same records on every run, so a failing round can be repeated from
    // its number.
    explicit Random_Record(quint32 seed)
        : m_random(seed)
    {
    }

    // Text of the alphabet, a few characters long.
    QString Text(int longest)
    {
        // The alphabet holds blanks, tabs, line ends, both quote kinds, digits, date characters,
        // accented and non-Latin letters, and a NUL.
        static const QString alphabet
            = QStringLiteral("abAB `'\t\n0123/-Mar") + QChar(0xe9) + QChar(0x5d0) + QChar(0xc9) + QChar(0);
        QString value;
        // Length runs from 0 to longest inclusive, so empty values occur.
        const int length = int(m_random.bounded(longest + 1));
        for (int i = 0; i < length; ++i)
            value += alphabet.at(int(m_random.bounded(int(alphabet.size()))));
        return value;
    }

    // A stored date now and then, text otherwise.
    QString Date_Value()
    {
        if (m_random.bounded(2) == 0)
            return Text(6);
        // Eight digits: "20", a year from 00 to 99, a month from 01 to 12 and a day from 00 to 28.
        return QStringLiteral("20%1%2%3")
            .arg(m_random.bounded(100), 2, 10, QLatin1Char('0'))
            .arg(1 + m_random.bounded(12), 2, 10, QLatin1Char('0'))
            .arg(m_random.bounded(29), 2, 10, QLatin1Char('0'));
    }

    quint32 Bounded(quint32 n) { return m_random.bounded(n); }

private:
    QRandomGenerator m_random;
};

TEST(AllWordsMatcher, AnswersAsTheDisplayFormsJoinedByBlanksWould)
{
    using K = Column_Kind;
    const QVector<Column_Kind> kinds{K::Text, K::Date, K::Note, K::Text};
    Random_Record random(20261212);
    // 4000 rounds, each with a date format from 0 to 4.
    for (int round = 0; round < 4000; ++round) {
        const int date_format = int(random.Bounded(5));
        QVector<QByteArray> values;
        QString joined;
        // A blank goes before each non-empty form, so no word can span two columns.
        const auto join = [&joined](const QString& shown) {
            if (!shown.isEmpty())
                joined += QLatin1Char(' ') + shown;
        };
        // Text columns are shown trimmed, with backquotes turned back into apostrophes.
        const auto as_text = [](const QString& value) { return value.trimmed().replace(QLatin1Char('`'), QLatin1Char('\'')); };

        const QString first = random.Text(6);
        values.append(first.toUtf8());
        join(as_text(first));

        const QString date = random.Date_Value();
        values.append(date.toUtf8());
        // Text from Date_Value is at most 6 characters, so only generated dates are shown through
        // INPUT_DATE.
        join(date.size() == 8 && date.at(0).isDigit() ? Module1::INPUT_DATE(date, date_format) : as_text(date));

        const QString note_text = random.Text(8);
        const QString rtf = QStringLiteral("{\\rtf1 ") + note_text + QLatin1Char('}');
        values.append(rtf.toUtf8().toBase64());
        // A note shows its RTF's plain text unchanged, keeping backquotes and blanks.
        join(Rtf::Plain_Text(rtf));

        const QString last = random.Text(6);
        values.append(last.toUtf8());
        join(as_text(last));

        const QString search = random.Text(4);
        // A search with no words never matches, so expected starts false for it.
        bool expected = !Search_Words(search).isEmpty();
        for (const QString& word : Search_Words(search))
            expected = expected && joined.contains(word, Qt::CaseInsensitive);
        ASSERT_EQ(matches(search, kinds, values, date_format), expected)
            << "round " << round << " search " << search.toStdString() << " in " << joined.toStdString();
    }
}

} // namespace
