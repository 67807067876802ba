#pragma once

#include "fields/seam.h"

#include <QString>

// The questions of the database-location sequence. The platform dialogs
// are installed at start; tests install scripted answers. Without them
// every question is cancelled.
namespace modDATABASE {

struct LocationQuestion
{
    QString message;
    QString explanation;
    QString action_caption;
    QString cancel_caption;
    bool cancel_shown = false;
    QString alternate_caption;
    bool alternate_shown = false;
};

enum class LocationButton { Action, Cancel, Alternate };

struct FolderRequest
{
    QString title;
    QString prompt;
    QString action_caption;
    QString start_in;
};

Seam<LocationButton(const LocationQuestion&)>& Location_Question();
// The chosen folder, or the empty text when the chooser was cancelled.
Seam<QString(const FolderRequest&)>& Folder_Chooser();

} // namespace modDATABASE
