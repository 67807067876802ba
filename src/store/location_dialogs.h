#pragma once

#include <QString>
#include <functional>

// The questions of the database-location sequence. The platform dialogs
// are installed at start; tests install scripted answers.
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

struct LocationDialogs
{
    std::function<LocationButton(const LocationQuestion&)> ask;
    // The chosen folder, or the empty text when the chooser was cancelled.
    std::function<QString(const FolderRequest&)> choose_folder;
};

void Set_Location_Dialogs(LocationDialogs dialogs);

} // namespace modDATABASE
