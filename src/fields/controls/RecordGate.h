#pragma once

#include "fields/seam.h"

// The one gate before the record shown on the record-entry page is left:
// for another record or a new one, another page, a command word, the stored
// data read or replaced whole (export, import, print, a new key or folder),
// or the end of the program. A changed record is saved on the way through;
// a save that is refused has shown why, and the record stays where it is.
class Record_Gate
{
public:
    // True when the shown record may be left: it is unchanged, or saved now.
    // Announced first, whatever the answer: what was under way for the
    // record shown gives way.
    static bool May_Leave();

    // How the shown record is saved: the record-entry page installs its own
    // while it exists. True when the record is stored as shown.
    static Seam<bool()>& Saver();
};
