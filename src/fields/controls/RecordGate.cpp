#include "fields/controls/RecordGate.h"

#include "fields/state_events.h"

bool Record_Gate::May_Leave()
{
    Q_EMIT Module1::Events().Leaving_Record();
    return Saver()();
}

Seam<bool()>& Record_Gate::Saver()
{
    // Without the record-entry page there is no record to save.
    static Seam<bool()> seam([] { return true; });
    return seam;
}
