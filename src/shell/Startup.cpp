#include "shell/Startup.h"

#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "shell/core/App.h"
#include "fields/controls/photo_field.h"
#include "security/PasswordDialogs.h"
#include "shell/PlatformDialogs.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/version.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QApplication>
#include <QFileInfo>

namespace App {

bool Initialize_App()
{
    Module1::OSXVersion();
    if (Quit_Requested())
        return false;

    const QString path = modDATABASE::Path_to_Database();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        bool cancelled = false;
        modOPTIONS::optionDatabasePath = modDATABASE::MOVE_DATABASE(cancelled);
        if (cancelled) {
            Quit(0);
            return false;
        }
    }
    if (modDATABASE::Path_to_Database().isEmpty())
        return true;
    if (!modDATABASE::DB_Connect())
        return false;
    modDATABASE::Update_STOCK_Values();
    modDATABASE::Update_Menu_Descriptions();
    return true;
}

int Run(QApplication& app)
{
    Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION));
    QApplication::setApplicationName(PGM_Name);
    Module1::Debug(QStringLiteral("!!!"));
    Module1::Set_Number_Separators();
    Module1::reload_category_screen = true;
    Module1::reload_favorites = true;
    Module1::Image_Extensions = Module1::Get_FileType_Info(1);
    modOPTIONS::Set_Defaults();
    modDATABASE::Db_Path_String = modOPTIONS::Stored_Database_Path;
    // Stored photos are decoded long before any is chosen anew.
    Module1::Allow_Large_Pictures();
    Install_Platform_Dialogs();
    modCRYPTO::Install_Password_Dialogs();

    Initialize_App();
    // The main window is not part of the program yet: nothing more to show.
    (void)app;
    Close_Down();
    return Quit_Status();
}

void Close_Down()
{
    if (modDATABASE::DB)
        modDATABASE::DB->Close();
    modDATABASE::DB_IS_CONNECTED = false;
    modOPTIONS::Config_Save();
}

} // namespace App
