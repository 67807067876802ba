#pragma once

// State that a module keeps for the run: the run state, the options, the
// registries, the windows made once. Each module puts its reset on one list
// from the file that holds the state, so that a test starts from the state
// of a fresh start without a list of modules kept by hand.
namespace Module_State {

using Reset = void (*)();

// Puts the state of every module on the list back as a fresh start has it.
// The order of the resets is not given: each must stand alone.
void Reset_All();

// Puts a module's reset on the list for the run: one object at namespace
// scope in the file that holds the state, so that the state and its reset
// are linked together or not at all.
class Joined
{
public:
    explicit Joined(Reset reset);
};

} // namespace Module_State
