/*
 * Keeps the hits of the last search and the position reached in them. Drop_Hit keeps that position
 * on the same next hit, and the reset joined to Module_State clears both when Reset_All runs.
 */
#include "fields/modSEARCH.h"

#include "fields/module_state.h"
#include "fields/state_events.h"

namespace modSEARCH {

int last_search_index = -1;
QVector<int> search_results;

void Reset_Search(bool clear_text)
{
    last_search_index = -1;
    search_results.clear();
    Q_EMIT Module1::Events().Search_Reset(clear_text);
}

void Drop_Hit(int record_id)
{
    const qsizetype at = search_results.indexOf(record_id);
    if (at < 0)
        return;
    search_results.removeAt(at);
    // A removed hit at or before the position moves every later hit down one, so the position
    // moves with them.
    if (at <= last_search_index)
        --last_search_index;
    Q_EMIT Module1::Events().Search_Hits(int(search_results.size()));
}

namespace {
const Module_State::Joined search_joined([] { Reset_Search(false); });
} // namespace

} // namespace modSEARCH
