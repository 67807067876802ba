#include "exchange/core/left_out.h"

#include "exchange/core/transfer_file.h"
#include "fields/one_line_text.h"
#include "fields/value_validators.h"

#include <QStringBuilder>
#include <QTextBoundaryFinder>

namespace modTOOLS {
namespace {

// The most characters of a quote, as the user sees them (an ellipsis
// included); the most UTF-16 units it takes; and the most units of one
// character: a letter under hundreds of marks is drawn as a column
// through the lines above it.
constexpr qsizetype kQuotedLength = 60;
constexpr qsizetype kQuotedUnits = 4 * kQuotedLength;
constexpr qsizetype kLongestCharacter = 32;

// Whether a value is quoted as it is: short, on one line, with single
// blanks between its words only, and without marks to stack. Most values
// are, and a summary of a large file quotes one for each value it leaves out.
bool Quoted_As_Is(const QString& value)
{
    if (value.size() > kQuotedLength)
        return false;
    QChar before = u' ';
    for (const QChar c : value) {
        const bool kept = c == u' ' ? before != u' '
                                    : c.unicode() >= 0x20
                && (c.unicode() < 0x7F || !(c.isSpace() || c.isMark() || Module1::Breaks_One_Line(c)));
        if (!kept)
            return false;
        before = c;
    }
    return before != u' ' || value.isEmpty();
}

// The start of a value as a line shows it (One_Line_Text, then single
// blanks only, none at either end), made only until it is longer than
// room: the rest of the value is never shown.
QString One_Line_Start(const QString& value, qsizetype room)
{
    QString line;
    bool blank = false;
    for (qsizetype i = 0; i < value.size() && line.size() <= room; ++i) {
        const QChar c = value[i];
        if (c.isSpace() || Module1::Separates_Words(c)) {
            blank = !line.isEmpty();
        } else if (!Module1::Breaks_One_Line(c)) {
            if (blank)
                line += u' ';
            blank = false;
            line += c;
        }
    }
    return line;
}

// The field of the record for a column (any case); none when the record
// has none.
const Transfer_Field* Field_Of(const Transfer_Record& record, const QString& column)
{
    for (const Transfer_Field& field : record.fields)
        if (field.name.trimmed().compare(column, Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}

// The lists of a record's sub-rows as their editors name them: the list,
// the column that names a row, and a row's noun by its yes/no column (or,
// when that is neither, without a guess).
struct Sub_List
{
    const char* table;
    const char* title;
    const char* naming;
    const char* yes_no;
    const char* yes;
    const char* no;
    const char* either;
};
const Sub_List kSubLists[] = {
    {"ZREF_INFO_RX", "medications", "DESCRIPTION", "", "medication", "medication", "medication"},
    {"ZREF_INFO_CONTACTS", "emergency contacts and healthcare providers", "NAME", "IS_DOCTOR", "healthcare provider",
     "emergency contact", "emergency contact or healthcare provider"},
    {"ZREF_INFO_MED_CONDITIONS", "medical conditions and allergies", "DESCRIPTION", "IS_ALLERGY", "allergy",
     "medical condition", "medical condition or allergy"},
    {"ZREF_INFO_401K", "transactions", "DT_TRANS", "", "transaction", "transaction", "transaction"},
};

const Sub_List* Sub_List_Of(const QString& table)
{
    for (const Sub_List& list : kSubLists)
        if (table.trimmed().compare(QLatin1String(list.table), Qt::CaseInsensitive) == 0)
            return &list;
    return nullptr;
}

} // namespace

QString Short_Value(const QString& value)
{
    if (Quoted_As_Is(value))
        return value;
    const QString shown = One_Line_Start(value, kQuotedUnits);
    // Counted and cut by the characters the user sees: a cut inside one
    // would leave half of it (an emoji, a letter and its accent, a flag).
    // A start longer than kQuotedUnits was cut where it was made, so its
    // last character is never taken whole.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, shown);
    qsizetype kept = 0;   // the end of the last character before an ellipsis
    for (qsizetype seen = 0;; ++seen) {
        const qsizetype start = characters.position();
        const qsizetype end = characters.toNextBoundary();
        if (end < 0)
            return shown;
        if (seen == kQuotedLength || end > kQuotedUnits || end - start > kLongestCharacter)
            break;
        if (seen < kQuotedLength - 1 && end < kQuotedUnits)
            kept = end;
    }
    return shown.first(kept).trimmed() + QChar(0x2026);
}

QString Caret_Shown(QString text)
{
    return text.replace(u'^', QChar(0x02C6));
}

QString Short_Body_Value(const QString& value)
{
    return Caret_Shown(Short_Value(value));
}

QString Column_Label(const Field_Labels& labels, const QString& column)
{
    const QString label = labels.value(column.trimmed().toUpper());
    if (!label.isEmpty())
        return Short_Value(label);
    return Short_Value(Module1::Title_Case_Words(QString(column).replace(QLatin1Char('_'), QLatin1Char(' '))));
}

QString Contact_Record(const QString& name)
{
    const QString shown = Short_Value(name);
    return shown.isEmpty() ? QStringLiteral("A contact without a name") : QStringLiteral("Contact \"%1\"").arg(shown);
}

QString Recipe_Record(const QString& title)
{
    return QStringLiteral("Recipe \"%1\"").arg(Short_Value(title));
}

QString Category_Record(const QString& category, const QString& shown)
{
    const QString name = Short_Value(shown);
    const QString of = Short_Value(category);
    return name.isEmpty() ? QStringLiteral("A %1 record without a name").arg(of)
                          : QStringLiteral("%1 record \"%2\"").arg(of, name);
}

QString Record_Name(const Transfer_Record& record, const Record_Naming& naming)
{
    for (const Transfer_Field& field : record.fields)
        if (field.name.trimmed().toUpper() == naming.column)
            return Category_Record(naming.title, Module1::INPUT_TEXT(field.value, naming.kind));
    return Category_Record(naming.title, QString());
}

QString Row_Name(const Transfer_Record& row, const QString& table)
{
    const Sub_List* list = Sub_List_Of(table);
    if (!list)
        return QStringLiteral("a row of ") + Short_Value(table);
    const Transfer_Field* yes_no = *list->yes_no ? Field_Of(row, QLatin1String(list->yes_no)) : nullptr;
    const std::optional<QString> spelled = Yes_No_Spelling(yes_no ? yes_no->value : QString());
    const QString noun = QLatin1String(!spelled ? list->either : *spelled == QLatin1String("True") ? list->yes : list->no);
    const Transfer_Field* naming = Field_Of(row, QLatin1String(list->naming));
    const QString shown = naming ? Short_Value(Module1::INPUT_TEXT(naming->value, FieldType::Code(naming->kind))) : QString();
    if (!shown.isEmpty())
        return QStringLiteral("%1 \"%2\"").arg(noun, shown);
    return (QStringView(u"aeiou").contains(noun.front()) ? QStringLiteral("an ") : QStringLiteral("a ")) + noun
        + QStringLiteral(" without a name");
}

QString List_Title(const QString& table)
{
    const Sub_List* list = Sub_List_Of(table);
    return list ? QString::fromLatin1(list->title) : Short_Value(table);
}

std::optional<QString> Yes_No_Spelling(const QString& given)
{
    static const struct
    {
        const char* spelling;
        const char* stored;
    } kSpellings[] = {{"", "False"},     {"1", "True"},    {"true", "True"}, {"yes", "True"},
                      {"0", "False"},    {"false", "False"}, {"no", "False"}};
    const QString value = given.trimmed();
    for (const auto& known : kSpellings)
        if (value.compare(QLatin1String(known.spelling), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(known.stored);
    return std::nullopt;
}

QString Of_Row(const QString& what, const QString& row)
{
    return row.isEmpty() ? what : what % u" of " % row;
}

QString Of_Record(const QString& record, const QString& what)
{
    return record % u": " % what;
}

QString Left_Out(const QString& record, const QString& what, const QString& why)
{
    const QString whole = QStringLiteral("the whole record");
    return Of_Record(record, what.isEmpty() ? whole : what) % u" left out, " % why;
}

QString Size_Over_Limit(qsizetype bytes, const QString& where)
{
    return QStringLiteral("%L1 bytes %2 over the limit of %L3").arg(bytes).arg(where).arg(kLongestTransferValue);
}

QString Stored_Size_Over_Limit(const QString& value)
{
    return Size_Over_Limit(Escaped_Utf8_Size(value), QStringLiteral("once stored,"));
}

QString Not_A(const QString& value, const QString& kind)
{
    return QStringLiteral("\"%1\" is not %2").arg(Short_Value(value), kind);
}

QString No_Column_For(const QString& value)
{
    return u'"' % Short_Value(value) % u"\" has no column to hold it";
}

QString File_Ends_Inside(qint64 first_line)
{
    return QStringLiteral("the file ends inside it, begun on line %L1").arg(first_line);
}

QString Lines_Of_The_File(qint64 first, qint64 last)
{
    return first == last ? QStringLiteral("line %L1 of the file").arg(first)
                         : QStringLiteral("lines %L1 to %L2 of the file").arg(first).arg(last);
}

QString Lines_Not_Understood(qint64 first, qint64 last)
{
    const QString lines = Lines_Of_The_File(first, last);
    return lines.at(0).toUpper() + lines.mid(1) + QStringLiteral(" not understood");
}

} // namespace modTOOLS
