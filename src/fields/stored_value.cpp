/*
 * Builds StoredValue in its four kinds and writes each as an SQL literal. Every factory fills
 * m_text, so Literal() reads only it: the text between quotes for Text, and the number's own
 * digits for Integer and Real.
 */
#include "fields/stored_value.h"

StoredValue StoredValue::FromText(const QString& text)
{
    StoredValue value;
    value.m_type = Type::Text;
    value.m_text = text;
    return value;
}

StoredValue StoredValue::FromInteger(qint64 integer)
{
    StoredValue value;
    value.m_type = Type::Integer;
    value.m_integer = integer;
    value.m_text = QString::number(integer);
    return value;
}

StoredValue StoredValue::FromReal(double real, const QString& written)
{
    StoredValue value;
    value.m_type = Type::Real;
    value.m_real = real;
    value.m_text = written;
    return value;
}

QString StoredValue::Literal() const
{
    switch (m_type) {
    case Type::Null:
        return QStringLiteral("NULL");
    case Type::Text:
        // An apostrophe inside the quotes is doubled, so it's becomes 'it''s' and the literal
        // stays one value.
        return QLatin1Char('\'') + QString(m_text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    case Type::Integer:
    case Type::Real:
        return m_text;
    }
    return QString();
}

QVector<StoredValue> Text_Values(const QStringList& texts)
{
    QVector<StoredValue> values;
    values.reserve(texts.size());
    for (const QString& text : texts)
        values.append(StoredValue::FromText(text));
    return values;
}
