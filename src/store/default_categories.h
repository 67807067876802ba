#pragma once

#include "store/DB_info_record.h"

#include <QString>
#include <QVector>

namespace modDATABASE {

// One layout row as the default tables list it.
struct LayoutRow
{
    const char* field;   // "*" for a section heading
    const char* label;
    int x, y, w, tab;
    FieldType::Code inp;
    int sort, col, rpt, ro, list;
};

// The default form of one category table.
struct DefaultCategory
{
    QString table;
    QString description;
    QString key;
    QVector<DB_info_record> rows;   // in call order, head rows first
};

// The 33 categories in creation order.
const QVector<DefaultCategory>& Default_Categories();

// The descriptor a layout row gives (a heading row as Add_Label makes it).
DB_info_record Layout_Descriptor(const LayoutRow& row);

} // namespace modDATABASE
