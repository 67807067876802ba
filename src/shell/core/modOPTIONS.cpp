/*
 * Holds the program's options as run-wide variables, which stay zero or empty until Reset_Options
 * gives each its default; that reset is joined to module state. Set_SKIN fills the skin colours
 * and is called by the reset. The standard folders fall back to a folder under home when the
 * platform names none. Application_Path builds the settings folder from PGM_Name and makes it
 * private on every call.
 */
#include "shell/core/modOPTIONS.h"

#include "fields/module_state.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/private_files.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QStandardPaths>

namespace modOPTIONS {

bool optionCONFIRM_DELETE;
int optionCURRENCY;
QString optionDatabasePath;
QString optionLastDirectory;
QString optionWEBSITE;
int optionDATEFMT;
bool optionShowPassword;
QString optionAVERY;
bool optionLOCAL_HELP;
bool optionSELECTALL;
bool optionICON_VIEW;
int optionLockDown;
bool option_encrypt_exports;
bool optionSTOCK_INC;
int optionSTOCK_BY;
bool optionSTOCK_SHARES;
bool optionSTOCK_PRICE;
QString optionFONTReport;
int optionPrinterRez;
bool optionLASTNAME_FIRST;

QString optionFONTData;
int optionFONTDataSize;
QString optionFONTTitle;
std::array<int, 3> optionFONTTitleSize;
QString optionFONTInput;
int optionFONTInputSize;
int optionFONTReportSize;
QColor optionSKIN_BGCOLOR;
QColor optionSKIN_inp_LABEL;
QColor optionSKIN_LABEL;
QColor optionSKIN_BG_TEXT;
QColor optionSKIN_FG_TEXT;

bool Brand_New;
QString Stored_Database_Path;

namespace {
// Qt answers an empty path when the platform has no such location; the fallback then goes under
// home, so "Documents" gives <home>/Documents.
QString standardFolder(QStandardPaths::StandardLocation location, const QString& fallback)
{
    const QString path = QStandardPaths::writableLocation(location);
    return path.isEmpty() ? QDir::home().filePath(fallback) : path;
}
} // namespace

QString Documents_Folder() { return standardFolder(QStandardPaths::DocumentsLocation, QStringLiteral("Documents")); }
QString Pictures_Folder() { return standardFolder(QStandardPaths::PicturesLocation, QStringLiteral("Pictures")); }
QString Desktop_Folder() { return standardFolder(QStandardPaths::DesktopLocation, QStringLiteral("Desktop")); }

// Order matters: the title and input fonts copy the data font, so it is set first.
void Reset_Options()
{
    optionCONFIRM_DELETE = true;
    optionCURRENCY = 1;
    optionDatabasePath = Documents_Folder();
    optionLastDirectory = Pictures_Folder();
    optionWEBSITE = QStringLiteral("www.holdvex.org");
    optionDATEFMT = 0;
    optionShowPassword = false;
    optionAVERY = QStringLiteral("5160");
    optionLOCAL_HELP = false;
    optionSELECTALL = true;
    optionICON_VIEW = false;
    optionLockDown = 15;
    option_encrypt_exports = true;
    optionSTOCK_INC = false;
    optionSTOCK_BY = 2;
    optionSTOCK_SHARES = true;
    optionSTOCK_PRICE = false;
    optionFONTReport = QStringLiteral("Arial");
    optionPrinterRez = 1;
    optionLASTNAME_FIRST = false;

    optionFONTData = QStringLiteral("Arial");
    optionFONTDataSize = 18;
    optionFONTTitle = optionFONTData;
    optionFONTTitleSize = {28, 36, 72};
    optionFONTInput = optionFONTData;
    optionFONTInputSize = 16;
    optionFONTReportSize = 14;
    Set_SKIN();
    Brand_New = false;
    Stored_Database_Path.clear();
}

namespace {
const Module_State::Joined options_joined(&Reset_Options);
} // namespace

void Set_SKIN()
{
    // qobject_cast answers null for a plain QCoreApplication or no application, so a console run
    // or test gets fixed light grey instead of the palette's window colour.
    optionSKIN_BGCOLOR = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                             ? QGuiApplication::palette().color(QPalette::Window)
                             : QColor(0xEC, 0xEC, 0xEC);
    optionSKIN_inp_LABEL = QColor(QRgb(0x000000));
    optionSKIN_LABEL = QColor(QRgb(0x000077));
    optionSKIN_BG_TEXT = QColor(QRgb(0xFFFFFF));
    optionSKIN_FG_TEXT = QColor(QRgb(0x000000));
}

QString Application_Path()
{
    // Without a platform data location this is <home>/.local/share.
    const QString base = standardFolder(QStandardPaths::GenericDataLocation, QStringLiteral(".local/share"));
    QString name = PGM_Name;
    name.remove(QLatin1Char('\''));
    const QString path = QDir(base).filePath(name);
    // It holds the settings: its owner's only.
    App::Create_Private_Folder(path);
    return path;
}

} // namespace modOPTIONS
