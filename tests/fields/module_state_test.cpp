#include "support/test_environment.h"

#include "fields/modSEARCH.h"
#include "fields/module_state.h"
#include "fields/run_state.h"
#include "shell/core/command_registry.h"
#include "shell/core/modOPTIONS.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// State of this test's own, joined as every module joins its state.
int g_own_state = 0;
const Module_State::Joined joined([] { g_own_state = 0; });

// One call puts back the state of every module that joined the list,
// wherever it lives, and whatever was changed in it.
TEST(ModuleState, OneCallPutsBackEveryJoinedModule)
{
    struct Case
    {
        const char* module;
        std::function<void()> change;
        std::function<bool()> fresh;
    };
    const Case cases[] = {
        {"joined here", [] { g_own_state = 7; }, [] { return g_own_state == 0; }},
        {"run state",
         [] {
             Module1::Record_ID = {12, 3};
             Module1::current_table = QStringLiteral("CONTACTS");
         },
         [] { return Module1::Record_ID == std::array<int, 2>{0, 0} && Module1::current_table.isEmpty(); }},
        {"options", [] { modOPTIONS::optionLockDown = 99; }, [] { return modOPTIONS::optionLockDown == 15; }},
        {"search state",
         [] {
             modSEARCH::last_search_index = 4;
             modSEARCH::search_results = {1, 2};
         },
         [] { return modSEARCH::last_search_index == -1 && modSEARCH::search_results.isEmpty(); }},
        {"command words", [] { Command_Registry::Register(QStringLiteral("GO"), [] {}); },
         [] { return !Command_Registry::Has(QStringLiteral("GO")); }},
    };
    for (const Case& c : cases)
        c.change();

    Module_State::Reset_All();

    for (const Case& c : cases)
        EXPECT_TRUE(c.fresh()) << c.module;
}

} // namespace
