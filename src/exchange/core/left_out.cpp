#include "exchange/core/left_out.h"

#include "exchange/core/transfer_file.h"
#include "fields/one_line_text.h"
#include "fields/value_validators.h"

#include <QStringBuilder>

namespace modTOOLS {
namespace {

// The longest value a summary quotes whole.
constexpr qsizetype kQuotedLength = 60;

// Whether a value is quoted as it is: short, on one line, and with single
// blanks between its words only. Most values are, and a summary of a large
// file quotes one for each value it leaves out.
bool Quoted_As_Is(const QString& value)
{
    if (value.size() > kQuotedLength)
        return false;
    QChar before = u' ';
    for (const QChar c : value) {
        const bool kept = c == u' ' ? before != u' '
                                    : c.unicode() >= 0x20 && (c.unicode() < 0x7F || !(c.isSpace() || Module1::Breaks_One_Line(c)));
        if (!kept)
            return false;
        before = c;
    }
    return before != u' ' || value.isEmpty();
}

} // namespace

QString Short_Value(const QString& value)
{
    if (Quoted_As_Is(value))
        return value;
    QString shown = Module1::One_Line_Text(value).simplified();
    if (shown.size() > kQuotedLength)
        shown = shown.first(kQuotedLength - 1).trimmed() + QChar(0x2026);
    return shown;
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

QString Left_Out(const QString& record, const QString& what, const QString& why)
{
    const QString whole = QStringLiteral("the whole record");
    return record % u": " % (what.isEmpty() ? whole : what) % u" left out, " % why;
}

QString Size_Over_Limit(qsizetype bytes, const QString& where)
{
    return QStringLiteral("%L1 bytes %2 over the limit of %L3").arg(bytes).arg(where).arg(kLongestTransferValue);
}

QString Stored_Size_Over_Limit(const QString& value)
{
    return Size_Over_Limit(Utf8_Size(XML_Safe(value)), QStringLiteral("once stored,"));
}

QString Not_A(const QString& value, const QString& kind)
{
    return QStringLiteral("\"%1\" is not %2").arg(Short_Value(value), kind);
}

QString No_Column_For(const QString& value)
{
    return u'"' % Short_Value(value) % u"\" has no column to hold it";
}

} // namespace modTOOLS
