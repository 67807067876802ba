#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One value as a column receives it: NULL, text, a whole number or a real
// number. A statement binds it as it is, and its SQL literal makes SQLite
// store the very same value, so a record written either way holds the same
// bytes.
class StoredValue
{
public:
    enum class Type { Null, Text, Integer, Real };

    StoredValue() = default;    // NULL
    static StoredValue FromText(const QString& text);
    static StoredValue FromInteger(qint64 value);
    // written is the number as SQLite reads it back to the same double; the
    // literal keeps it so that the statement shows the number as typed.
    static StoredValue FromReal(double value, const QString& written);

    Type ValueType() const { return m_type; }
    bool IsNull() const { return m_type == Type::Null; }
    QString StringValue() const { return m_text; }
    qint64 Int64Value() const { return m_integer; }
    double DoubleValue() const { return m_real; }

    // NULL, the number, or the text between apostrophes (any apostrophe in
    // it doubled, so the literal is always exactly one value).
    QString Literal() const;

private:
    Type m_type = Type::Null;
    QString m_text;
    qint64 m_integer = 0;
    double m_real = 0;
};

// Plain texts as values, for the statements that bind only text.
QVector<StoredValue> Text_Values(const QStringList& texts);
