#pragma once

#include "navigation/RecordListModel.h"
#include "navigation/RecordListView.h"

// Gives the record list count rows without columns of their own, for the
// records 1 to count, as a load of a category without list columns would.
inline void Fill_Record_List(RecordListView& list, int count)
{
    modDATABASE::List_Rows rows;
    for (int id = 1; id <= count; ++id)
        rows.ids.append(id);
    list.Rows().Load({}, std::move(rows), list.font(), list.width());
}
