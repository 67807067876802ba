#pragma once

#include "store/modDATABASE.h"

#include <QString>
#include <QVector>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using Column_Values = QVector<std::pair<QString, QString>>;
// The same written as UTF-8 literals in a table of cases; nullptr is NULL.
using Literal_Values = std::vector<std::pair<const char*, const char*>>;

inline Column_Values Values_Of(const Literal_Values& literals)
{
    Column_Values values;
    for (const auto& [column, value] : literals)
        values.append({QString::fromLatin1(column), value ? QString::fromUtf8(value) : QString()});
    return values;
}

// Adds a record to a category table of the open database, its values bound
// as they are (a null text stores NULL), and answers its id.
inline int Add_Record(const QString& table, const Column_Values& values)
{
    QStringList columns;
    QStringList places;
    QVector<StoredValue> bound;
    for (const auto& [column, value] : values) {
        columns << column;
        places << QStringLiteral("?%1").arg(places.size() + 1);
        bound << (value.isNull() ? StoredValue() : StoredValue::FromText(value));
    }
    const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(','))
        + QStringLiteral(") VALUES (") + places.join(QLatin1Char(',')) + QLatin1Char(')');
    EXPECT_TRUE(modDATABASE::DB->SQLExecute(sql, bound)) << modDATABASE::DB->ErrorMessage().toStdString();
    auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("SELECT last_insert_rowid()"));
    return rs ? rs->IdxField(0).IntegerValue() : -1;
}

// How many rows the connection has changed since it opened: a read that
// writes nothing leaves it as it was.
inline int Total_Changes()
{
    auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("SELECT total_changes()"));
    return rs ? rs->IdxField(0).IntegerValue() : -1;
}
