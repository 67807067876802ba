/*
 * Hands out the run's one State_Events, made on the first call.
 */
#include "fields/state_events.h"

namespace Module1 {

State_Events& Events()
{
    static State_Events events;
    return events;
}

} // namespace Module1
