/*
 * Keeps the installed entry page in a pointer that never holds null, because a null host falls
 * back to the do-nothing page.
 */
#include "fields/controls/entry_page_host.h"

#include "fields/module_state.h"

namespace {
EntryPageHost g_none;
EntryPageHost* g_host = &g_none;
} // namespace

EntryPageHost& entryPage()
{
    return *g_host;
}

void Set_Entry_Page_Host(EntryPageHost* host)
{
    g_host = host ? host : &g_none;
}

namespace {
const Module_State::Joined entry_page_host_joined([] { Set_Entry_Page_Host(nullptr); });
} // namespace
