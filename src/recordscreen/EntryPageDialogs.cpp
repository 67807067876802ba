/*
 * Each seam is a function-local static, so the first call creates it with a default that opens
 * nothing and every later call returns the same object. Install_Entry_Page_Dialogs swaps those
 * defaults for the Qt menu, the colour dialog, the photo window and the password check, and it has
 * to run before the page's controls need a real window.
 */
#include "recordscreen/EntryPageDialogs.h"

#include "fields/controls/winPHOTOS.h"
#include "fields/run_state.h"
#include "security/winPASS_GEN.h"

#include <QApplication>
#include <QColorDialog>
#include <QMenu>

namespace EntryPageDialogs {

Seam<QAction*(QMenu& menu, const QPoint& at)>& Context_Menu()
{
    static Seam<QAction*(QMenu&, const QPoint&)> seam([](QMenu&, const QPoint&) -> QAction* { return nullptr; });
    return seam;
}

Seam<QColor(const QColor& current, const QString& prompt)>& Colour_Chooser()
{
    static Seam<QColor(const QColor&, const QString&)> seam([](const QColor&, const QString&) { return QColor(); });
    return seam;
}

Seam<void()>& Photo_Viewer()
{
    static Seam<void()> seam([] {});
    return seam;
}

Seam<void()>& Password_Check()
{
    static Seam<void()> seam([] {});
    return seam;
}

void Install_Entry_Page_Dialogs()
{
    Context_Menu().Install([](QMenu& menu, const QPoint& at) { return menu.exec(at); });
    Colour_Chooser().Install([](const QColor& current, const QString& prompt) {
        // The active window becomes the dialog's parent; when the user cancels,
        // QColorDialog::getColor returns an invalid QColor, which is what callers of the seam
        // check for.
        return QColorDialog::getColor(current, QApplication::activeWindow(), prompt);
    });
    Photo_Viewer().Install([] { winPHOTOS::instance()->exec(); });
    Password_Check().Install([] { modCRYPTO::Show_Password_Check(Module1::Dialog_Answer); });
}

} // namespace EntryPageDialogs
