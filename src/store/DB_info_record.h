/*
 * One field's descriptor as plain public data: its name, type and label, its place and width on a
 * layout, tab and read-only flags, input type, orders and list_id. A default-made record holds
 * zeros, empty texts, false and FieldType::Text.
 */
#pragma once

#include "fields/field_types.h"

#include <QString>

// The descriptor of one field: a column, a layout row or both.
class DB_info_record
{
public:
    DB_info_record() = default;
    DB_info_record(const QString& field_name, const QString& field_type, const QString& field_label,
                   int xpos, int ypos, int width, bool tabstop, FieldType::Code inp_type, int sort_order,
                   int column_order, int rpt_col, bool read_only, int list_id);

    int column_order = 0;
    QString field_label;
    QString field_name;
    QString field_type;
    FieldType::Code inp_type = FieldType::Text;
    int list_id = 0;
    bool read_only = false;
    int rpt_col = 0;
    int sort_order = 0;
    bool tabstop = false;
    int width = 0;
    int xpos = 0;
    int ypos = 0;
};
