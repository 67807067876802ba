#pragma once

#include "fields/seam.h"

#include <QColor>
#include <QPoint>
#include <QString>

class QAction;
class QMenu;

// The windows that the record-entry page opens from its controls: context
// menus, the colour chooser, the full-size photo and the password check.
// Each waits for the user, so each is a seam: by default none opens (a
// menu chooses nothing, the chooser is cancelled); the program installs the
// platform's windows at start and tests install their own.
namespace EntryPageDialogs {

// Shows the menu at a screen point and answers the item chosen (the menu has
// triggered it), or none when the menu was dismissed.
Seam<QAction*(QMenu& menu, const QPoint& at)>& Context_Menu();

// Asks for a colour, starting from current; an invalid colour when cancelled.
Seam<QColor(const QColor& current, const QString& prompt)>& Colour_Chooser();

// Shows the photo of the page's photo well full size, modally.
Seam<void()>& Photo_Viewer();

// Shows the strength of the password in Module1::Dialog_Answer, read-only
// (Module1::Dialog_Setup is 1), modally.
Seam<void()>& Password_Check();

// Puts the platform's menu, colour chooser, photo viewer and password
// check behind the seams.
void Install_Entry_Page_Dialogs();

} // namespace EntryPageDialogs
