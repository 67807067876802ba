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

namespace {
const Module_State::Joined search_joined([] { Reset_Search(false); });
} // namespace

} // namespace modSEARCH
