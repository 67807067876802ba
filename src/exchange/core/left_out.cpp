#include "exchange/core/left_out.h"

#include "exchange/core/transfer_file.h"
#include "fields/one_line_text.h"
#include "fields/value_validators.h"

namespace modTOOLS {
namespace {

// The longest value a summary quotes whole.
constexpr qsizetype kQuotedLength = 60;

} // namespace

QString Short_Value(const QString& value)
{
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
    return QStringLiteral("%1: %2 left out, %3").arg(record, what.isEmpty() ? QStringLiteral("the whole record") : what, why);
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
    return QStringLiteral("\"%1\" has no column to hold it").arg(Short_Value(value));
}

} // namespace modTOOLS
