/*
 * Holds a shared save hook whose default answers true without saving.
 */
#include "fields/controls/PageHost.h"

Seam<bool()>& Page_Host::Save_Changed_Record()
{
    static Seam<bool()> seam([] { return true; });
    return seam;
}
