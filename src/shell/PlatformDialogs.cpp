/*
 * Supplies the Qt dialogs that answer the hooks of the lower layers. Each Install call hands a
 * function to a hook that other code calls when it needs a question answered, a file or folder
 * chosen, a printer picked or a busy window shown. The functions here build a dialog, run it with
 * exec, and turn the outcome into the small result the hook expects: an enum choice, or a path
 * that is empty when the user cancels. Install_Platform_Dialogs fills all these hooks in one call,
 * including Install_Print_Dialog and Install_Exchange.
 */
#include "shell/PlatformDialogs.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/transfer_import.h"
#include "fields/controls/photo_field.h"
#include "fields/controls/winMsgBOX.h"
#include "fields/messages.h"
#include "fields/picture_drawing.h"
#include "shell/BusyDialog.h"
#include "shell/PrintDialog.h"
#include "shell/UpdateCheck.h"
#include "shell/core/FileTypes.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/long_work.h"
#include "shell/core/modOPTIONS.h"
#include "store/location_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace App {

namespace {

// The cancel and alternate buttons exist only when the question asks for them. Any outcome other
// than a click on one of those two, such as the action button or a box closed another way, is
// reported as Action.
modDATABASE::LocationButton askLocation(const modDATABASE::LocationQuestion& q)
{
    QMessageBox box;
    // The note icon: the program's own information picture, as in its message box.
    box.setIconPixmap(QPixmap::fromImage(Module1::Drawable_Picture(Pictures::msg_info())));
    box.setText(q.message);
    box.setInformativeText(q.explanation);
    QPushButton* action = box.addButton(q.action_caption, QMessageBox::AcceptRole);
    QPushButton* cancel = q.cancel_shown ? box.addButton(q.cancel_caption, QMessageBox::RejectRole) : nullptr;
    QPushButton* alternate = q.alternate_shown ? box.addButton(q.alternate_caption, QMessageBox::ActionRole) : nullptr;
    box.setDefaultButton(action);
    box.exec();
    if (cancel && box.clickedButton() == cancel)
        return modDATABASE::LocationButton::Cancel;
    if (alternate && box.clickedButton() == alternate)
        return modDATABASE::LocationButton::Alternate;
    return modDATABASE::LocationButton::Action;
}

// The update check's dialog is a sheet of the window in front (the main
// window), so the rest of the program waits for the answer.
modUPDATE::Update_Button askUpdate(const modUPDATE::Update_Dialog& d)
{
    // The answer is Alternate only when the alternate button was shown and clicked; every other
    // outcome is Action.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(d.icon == modUPDATE::Dialog_Icon::Caution ? QMessageBox::Warning : QMessageBox::Information);
    box.setText(d.message);
    box.setInformativeText(d.explanation);
    QPushButton* action = box.addButton(d.action_caption, QMessageBox::AcceptRole);
    QPushButton* alternate = d.alternate_shown ? box.addButton(d.alternate_caption, QMessageBox::ActionRole) : nullptr;
    box.setDefaultButton(action);
    box.exec();
    return alternate && box.clickedButton() == alternate ? modUPDATE::Update_Button::Alternate
                                                         : modUPDATE::Update_Button::Action;
}

QString chooseFolder(const modDATABASE::FolderRequest& request)
{
    // Returns the first selected path, or an empty string when the dialog is cancelled or nothing
    // is selected. The prompt is shown as the Look In label.
    QFileDialog chooser(nullptr, request.title, request.start_in);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    chooser.setLabelText(QFileDialog::Accept, request.action_caption);
    chooser.setLabelText(QFileDialog::LookIn, request.prompt);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return QString();
    return chooser.selectedFiles().constFirst();
}

QString choosePicture(const QString& title, const QString& folder, const QStringList& type_names)
{
    QList<FileTypes::FileType> types;
    // The types keep the order of FileTypes1::Types(), not the order of type_names, and a name
    // with no matching type adds nothing.
    for (const FileTypes::FileType& type : FileTypes1::Types()) {
        if (type_names.contains(type.name))
            types << type;
    }
    QFileDialog dialog(nullptr, title, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // One filter for all the types together, with every extension of each:
    // the platform's own filters would offer one type at a time and miss some.
    dialog.setNameFilter(FileTypes::Dialog_Filter(types));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The file of an import, among the files of its type; the extension in
// capitals counts too, as the import takes it.
QString chooseImportFile(const QString& type_name, const QString& extension)
{
    // Both cases of the extension are listed, so "abc" gives abc and ABC. The dialog opens on the
    // desktop folder and returns an empty string if cancelled.
    const FileTypes::FileType type{type_name, {extension, extension.toUpper()}, QString(), QString()};
    QFileDialog dialog(nullptr, QString(), modOPTIONS::Desktop_Folder());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(type.Dialog_Filter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Connects the transfer-file importer and this file chooser to their hooks in modTOOLS.
void Install_Exchange()
{
    modTOOLS::Importer().Install(modTOOLS::Import_Transfer_File);
    modTOOLS::Choose_Import_File().Install(chooseImportFile);
}

void Install_Platform_Dialogs()
{
    // Every message goes to the shared winMsgBOX instance, with its flags passed through and its
    // result returned unchanged.
    Module1::Message_Presenter().Install(
        [](const Module1::Message& message, int flags) { return winMsgBOX::instance()->myMsgbox(message, flags); });
    modDATABASE::Location_Question().Install(askLocation);
    modDATABASE::Folder_Chooser().Install(chooseFolder);
    Module1::Photo_File_Chooser().Install(choosePicture);
    modUPDATE::Update_Question().Install(askUpdate);
    // A downloaded file is opened through a file URL by whatever the desktop associates with it.
    modUPDATE::Open_Downloaded_File().Install(
        [](const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); });
    Install_Print_Dialog();
    Install_Exchange();
    Long_Work::Busy_Window().Install(Busy_Dialog::Show);
}

} // namespace App
