#include "fields/controls/RecordGate.h"

bool Record_Gate::May_Leave()
{
    return Saver()();
}

Seam<bool()>& Record_Gate::Saver()
{
    // Without the record-entry page there is no record to save.
    static Seam<bool()> seam([] { return true; });
    return seam;
}
