#pragma once

#include "store/modDATABASE.h"

#include <QStringList>
#include <gtest/gtest.h>

// The rows a query answers on the open database, each row's columns joined
// by "|"; a query that fails fails the test.
inline QStringList Query_Rows(const QString& sql)
{
    QStringList rows;
    auto rs = modDATABASE::DB->SQLSelect(sql);
    EXPECT_TRUE(rs) << sql.toStdString() << ": " << modDATABASE::DB->ErrorMessage().toStdString();
    for (; rs && !rs->EOF_(); rs->MoveNext()) {
        QStringList cells;
        for (int c = 0; c < rs->FieldCount(); ++c)
            cells << rs->IdxField(c).StringValue();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}
