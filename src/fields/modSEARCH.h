#pragma once

#include <QVector>

// The all-words search of the open category.
namespace modSEARCH {

extern int last_search_index;
extern QVector<int> search_results;   // record ids of the hits

// Forgets the last search; with clear_text also empties the search text.
void Reset_Search(bool clear_text);

// Forgets the hit of a record that is gone; the next hit stays the next.
void Drop_Hit(int record_id);

} // namespace modSEARCH
