#include "fields/module_state.h"

#include <vector>

namespace Module_State {

namespace {

// Modules join while the program's statics are made, before main and in no
// order that this file controls: the list is made on first use and never
// ended.
std::vector<Reset>& joined()
{
    static auto* const resets = new std::vector<Reset>;
    return *resets;
}

} // namespace

Joined::Joined(Reset reset)
{
    joined().push_back(reset);
}

void Reset_All()
{
    for (Reset reset : joined())
        reset();
}

} // namespace Module_State
